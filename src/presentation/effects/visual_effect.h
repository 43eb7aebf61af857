#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/board/field_view.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace sevenfold {

class EffectVariate;
class EffectColorize;
class MessageLabel;

/// The motion kinds of the visual effects: where an effect plays, how it travels from a source to a target, and
/// when it ends.
enum class EffectBehavior : uint8_t {
    OneShot = 0,
    OneShotBounded = 1,
    OneShotOriented = 2,
    OneShotTarget = 3,
    RiseToTarget = 4,
    SlidingOnce = 5,
    SlidingCycle = 6,
    ThrowToTarget = 7,
    MiddlePoint = 8,
    ZigzagToTarget = 9,
    CurveToTarget = 10,
    MoveToTarget = 11,
    FallToTarget = 12,
};

/// A pooled particle effect with its motion: the producer adds one of the kinds below to each instance it makes,
/// plays it and reuses it once it no longer plays. It counts as playing from `Play` until `Stop`, which every kind
/// but `SlidingCycle` reaches by itself. Positions are world points.
class VisualEffect : public engine::Component, public IVisualEffect {
public:
    /// Finds the effect's particle systems, and deactivates the effect until it is played.
    virtual void Initialize();
    virtual void Play(glm::vec3 pos) = 0;
    virtual void Play(glm::vec3 pos, glm::vec3 dst) = 0;
    virtual float delayStart() const { return 0; }
    virtual void Play(const engine::Transform* anchor, glm::vec3 dst);

    bool isPlaying() const override { return m_isPlaying; }
    void Stop() override;
    void SetVariation(int variant);
    void SetOverlay(uint32_t argb);

    /// A handle for the rules to keep and wait on; it shares nothing, since the driver keeps the effect for good.
    std::shared_ptr<IVisualEffect> handle() { return {std::shared_ptr<void>(), static_cast<IVisualEffect*>(this)}; }

    /// Whether any of the effect's particle systems still plays.
    bool ParticlesPlaying() const;
    engine::ParticleSystem* particles() const { return m_particles; }
    /// Runs the effect's particles on by `seconds` without frames passing (for contact sheets).
    void Simulate(float seconds);

protected:
    /// Places the effect, activates it (its particles start) and marks it playing.
    void ShowAt(glm::vec3 pos);

    engine::ParticleSystem* m_particles = nullptr;
    std::vector<engine::ParticleSystem*> m_systems;
    EffectVariate* m_variate = nullptr;
    EffectColorize* m_overlay = nullptr;
    std::vector<MessageLabel*> m_labels;
    bool m_labelsFound = false;
    bool m_isPlaying = false;
};

/// Creates the motion component of a kind on an effect object.
VisualEffect& AddEffectMotion(engine::Object& object, EffectBehavior behavior);

}  // namespace sevenfold

#pragma once

#include <vector>

#include "engine/maths/color.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace sevenfold {

/// Chooses an effect's look by a number the caller passes (whose turn, which round, a dice's worth): the picture
/// `Frames[variant]` and the colour `Colors[variant]` of the particle system on its object, the last entry for
/// variants past the end. Set on the effect's asset.
class EffectVariate final : public engine::Component {
public:
    std::vector<int> Frames;
    std::vector<engine::Color> Colors;
    int Variant = 0;

    void SetVariant(int variant);
    void Validate();
    void Awake() override;
    static void Register();

private:
    engine::ParticleSystem* m_emitter = nullptr;
    int m_variant = -1;
};

/// Gives the particle system on its object a start colour from the caller (a piece's tint); alpha stays 1. With
/// `lighten`, the colour is mixed that far toward white, so that a dark tint still reads as its colour.
class EffectColorize final : public engine::Component {
public:
    engine::Color Overlay = engine::Color::White();
    float lighten = 0;

    void SetColor(engine::Color color);
    void Awake() override;
    static void Register();

private:
    engine::ParticleSystem* m_emitter = nullptr;
    engine::Color m_color = engine::Color::Clear();
};

/// Pulls the particles of the system on its object toward a target over their lives, so that they arrive as they
/// die: sideways evenly, upwards late.
class ParticlesToTarget final : public engine::Component {
public:
    engine::Object* m_Target = nullptr;

    void Start() override;
    void LateUpdate() override;
    void Remap(const engine::CopyMap& map) override;
    static void Register();

private:
    engine::ParticleSystem* m_ps = nullptr;
};

}  // namespace sevenfold

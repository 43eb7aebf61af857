#pragma once

#include <glm/vec3.hpp>

#include "presentation/effects/visual_effect.h"

namespace sevenfold {

// The thirteen motion kinds. One-shot kinds end once their particles have; moving kinds travel from a source to a
// target and end on their own clock. Every moving kind's `Play(pos)` is `Play(pos, pos)`, except `FallToTarget`.

/// Plays where it is shown.
class EffectShot final : public VisualEffect {
public:
    void Play(glm::vec3 pos) override { ShowAt(pos); }
    void Play(glm::vec3 pos, glm::vec3) override { ShowAt(pos); }
    void Update() override;
};

/// Plays where it is shown, kept inside the screen's width so that a message near an edge stays whole.
class EffectShotBounded final : public VisualEffect {
public:
    void Initialize() override;
    void Play(glm::vec3 pos) override;
    void Play(glm::vec3 pos, glm::vec3) override { Play(pos); }
    void Update() override;

private:
    float m_bound = 2147483648.0f;
};

/// Plays at the source with its x axis turned toward the target.
class EffectShotOriented final : public VisualEffect {
public:
    void Play(glm::vec3 pos) override { ShowAt(pos); }
    void Play(glm::vec3 src, glm::vec3 dst) override;
    void Update() override;
};

/// Plays on the target.
class EffectShotAtTarget final : public VisualEffect {
public:
    void Play(glm::vec3 pos) override { ShowAt(pos); }
    void Play(glm::vec3, glm::vec3 dst) override { ShowAt(dst); }
    void Update() override;
};

/// A line effect spanning source and target: at their midpoint, turned along them.
class EffectShotMiddlePoint final : public VisualEffect {
public:
    void Play(glm::vec3 pos) override { ShowAt(pos); }
    void Play(glm::vec3 src, glm::vec3 dst) override;
    void Update() override;
};

/// Waits 0.2 s, rises to the target in 0.3 s and rests there until 1.2 s after its start: the skill charges.
class RiseToTarget final : public VisualEffect {
public:
    static constexpr float WAIT = 0.2f;
    static constexpr float FLIGHT = 0.3f;
    static constexpr float END = 1.0f;
    void Play(glm::vec3 pos) override { Play(pos, pos); }
    void Play(glm::vec3 src, glm::vec3 dst) override;
    float delayStart() const override { return WAIT; }
    void Update() override;

private:
    glm::vec3 m_src{0}, m_dst{0};
    float m_time = 0;
    float m_wait = 0;
};

/// The hint hand: waits 0.3 s, slides onto the target in an eighth of a second and ends with its particles.
class SlidingOnce final : public VisualEffect {
public:
    static constexpr float WAIT = 0.3f;
    static constexpr float SLIDE = 0.125f;
    void Play(glm::vec3 pos) override { Play(pos, pos); }
    void Play(glm::vec3 src, glm::vec3 dst) override;
    float delayStart() const override { return WAIT; }
    void Update() override;

private:
    glm::vec3 m_src{0}, m_dst{0};
    float m_time = 0;
    float m_wait = 0;
};

/// The tutorial's swap hand: slides from source to target and back every π seconds until its owner stops it.
class SlidingCycle final : public VisualEffect {
public:
    void Play(glm::vec3 pos) override { Play(pos, pos); }
    void Play(glm::vec3 src, glm::vec3 dst) override;
    void Update() override;

private:
    glm::vec3 m_src{0}, m_dst{0};
    float m_time = 0;
};

/// A thrown object: an arc with a spin, swelling in flight and landing at its own size.
class ThrowToTarget final : public VisualEffect {
public:
    static constexpr float freeze = 0.075f;
    static constexpr float planeZ = -3.0f;
    void Play(glm::vec3 pos) override { Play(pos, pos); }
    void Play(glm::vec3 src, glm::vec3 dst) override;
    void Update() override;

private:
    glm::vec3 m_src{0}, m_dst{0};
    float m_time = 0;
    float m_scale = 1;
    float m_duration = 0;
    float m_angleSrc = 20;
    float m_angleDst = 0;
    float m_scaleSrc = 0.8f;
    float m_scaleMax = 1.5f;
    float m_scaleRatio = 0;
    float m_scalePeriod = 0;
};

/// An object dropped from a character's anchor, falling faster and spinning ever quicker.
class FallToTarget final : public VisualEffect {
public:
    static constexpr float freeze = 0.075f;
    static constexpr float planeZ = -3.0f;
    void Play(glm::vec3) override {}
    void Play(glm::vec3, glm::vec3) override {}
    void Play(const engine::Transform* anchor, glm::vec3 dst) override;
    void Update() override;

private:
    glm::vec3 m_src{0}, m_dst{0};
    float m_time = 0;
    float m_scale = 1;
    float m_duration = 0;
    float m_rotate = 0;
};

/// An electric trail jagging toward its target for half a second.
class ZigzagToTarget final : public VisualEffect {
public:
    static constexpr float timelife = 0.5f;
    void Play(glm::vec3 pos) override { Play(pos, pos); }
    void Play(glm::vec3 src, glm::vec3 dst) override;
    void Update() override;

private:
    glm::vec3 m_src{0}, m_dst{0}, m_pos{0};
    float m_time = 0;
    bool m_goal = false;
};

/// A wavy trail that reaches its target in steps and rests there until half a second has passed.
class CurveToTarget final : public VisualEffect {
public:
    static constexpr float timelife = 0.5f;
    /// The trail advances one step per frame at this rate, whatever the display's refresh rate.
    static constexpr float STEP_RATE = 60.0f;
    void Play(glm::vec3 pos) override { Play(pos, pos); }
    void Play(glm::vec3 src, glm::vec3 dst) override;
    void Update() override;

private:
    glm::vec3 m_src{0}, m_dst{0};
    float m_time = 0;
    float m_step = 0;
    int m_goal = 0;
};

/// A projectile flying straight at 12 units a second along its longer axis.
class MoveToTarget final : public VisualEffect {
public:
    static constexpr float speed = 12.0f;
    void Play(glm::vec3 pos) override { Play(pos, pos); }
    void Play(glm::vec3 src, glm::vec3 dst) override;
    void Update() override;

private:
    glm::vec3 m_src{0}, m_dst{0};
    float m_time = 0;
    float m_duration = 0;
};

}  // namespace sevenfold

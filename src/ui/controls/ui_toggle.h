#pragma once

#include <array>

#include "engine/canvas/image.h"
#include "engine/scene/component.h"

namespace sevenfold {

/// A two-look switch in the scene: child 0 is the off look, child 1 the on look, optionally cross-faded over 0.25 s.
class UIToggle final : public engine::Component {
public:
    static constexpr float FADE_TIME = 0.25f;

    bool m_crossfade = false;

    void SetState(bool state);
    bool state() const { return m_state; }
    void Validate();

    void Awake() override;
    void OnEnable() override { Validate(); }
    void OnDisable() override { StopRoutine(m_fade); }
    static void Register();

private:
    engine::Routine CrossFade();
    void FindImages();
    engine::Object* Child(size_t i) const;

    bool m_state = false;
    std::array<engine::SpriteImage*, 2> m_Images{};
    engine::RoutineHandle m_fade;
};

}  // namespace sevenfold

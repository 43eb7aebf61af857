#pragma once

#include "engine/scene/component.h"

namespace sevenfold {

/// Flies its object in from a start object to its laid-out place each time it is enabled: across at an even speed,
/// up or down with a slight overshoot.
class UITrajectory final : public engine::Component {
public:
    static constexpr float BACK = 1.70158f;

    engine::Object* m_startPos = nullptr;
    float m_duration = 0.25f;

    /// The back-overshooting ease-out.
    static float EaseOutBack(float k);

    void OnEnable() override;
    void Remap(const engine::CopyMap& map) override;
    static void Register();

private:
    engine::Routine Fly();
};

}  // namespace sevenfold

/*
 * Moves the object to its start object's x and y, keeping its own z, then eases its local position
 * to zero over the duration.
 */
#include "ui/decoration/ui_trajectory.h"

#include "engine/maths/maths.h"
#include "engine/scene/component_types.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace sevenfold {

float UITrajectory::EaseOutBack(float k) {
    const float t = k - 1;
    // Gives 0 at k = 0 and 1 at k = 1, but about 1.088 at k = 0.5, which carries y past its goal
    // before it returns.
    return 1 + (BACK + 1) * t * t * t + BACK * t * t;
}

void UITrajectory::OnEnable() {
    if (m_startPos) StartRoutine(Fly());
}

engine::Routine UITrajectory::Fly() {
    const glm::vec3 start = m_startPos->transform().position();
    const glm::vec3 own = transform().position();
    transform().position({start.x, start.y, own.z});
    co_await engine::NextFrame();
    const glm::vec3 offset = transform().local_position();
    float t = 0;
    for (;;) {
        t += scene().delta_time();
        // Leaving before the division means a duration of 0 goes straight to the end position.
        if (t >= m_duration) break;
        const float k = engine::Clamp01(t / m_duration);
        transform().local_position({(1 - k) * offset.x, (1 - EaseOutBack(k)) * offset.y, offset.z});
        co_await engine::NextFrame();
    }
    // The resting place is the parent's origin, so the layout has to position the parent.
    transform().local_position(glm::vec3(0));
}

void UITrajectory::Remap(const engine::CopyMap& map) { map.Remap(m_startPos); }

void UITrajectory::Register() {
    engine::ComponentTypes::Register<UITrajectory>("UITrajectory")
        .Reference("start", &UITrajectory::m_startPos)
        .Property("duration", &UITrajectory::m_duration);
}

}  // namespace sevenfold

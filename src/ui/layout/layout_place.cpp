/*
 * Reports layout changes through a routine delayed by a frame, and gives the rectangle's centre in
 * world space.
 */
#include "ui/layout/layout_place.h"

#include "engine/scene/component_types.h"
#include "engine/scene/object.h"

namespace sevenfold {

glm::vec2 LayoutPlace::GetWorldCenterPos() const {
    const auto* rect = GetComponent<engine::RectTransform>();
    const glm::vec2 centre = rect ? rect->rect().center() : glm::vec2(0);
    const glm::vec3 world = transform().TransformPoint({centre.x, centre.y, 0});
    return {world.x, world.y};
}

void LayoutPlace::NotifyChande() {
    // Each change cancels the waiting routine and starts another, so a burst yields one call. An
    // inactive object is left with none.
    StopRoutine(m_pending);
    if (object().active_in_hierarchy()) m_pending = StartRoutine(Notify());
}

engine::Routine LayoutPlace::Notify() {
    co_await engine::NextFrame();
    // The object may have been switched off during the wait.
    if (object().active_in_hierarchy() && handlerChange) handlerChange(*this);
}

void LayoutPlace::Register() { engine::ComponentTypes::Register<LayoutPlace>("LayoutPlace"); }

}  // namespace sevenfold

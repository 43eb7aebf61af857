/*
 * Scales a rectangle by the ratio of its anchor span to its width, whenever it is enabled or
 * resized.
 */
#include "ui/layout/content_size_scaler.h"

#include "engine/scene/component_types.h"

namespace sevenfold {

void ContentSizeScaler::SetDirty() {
    if (!is_active_and_enabled()) return;
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->Drive(this);
    const float delta = rect->size_delta().x;
    const float width = rect->rect().width();
    // The span is width minus delta: width 500 with delta 100 gives 0.8, drawn 400 wide. Without
    // an excess the scale returns to one.
    if (delta > 0 && width > 0) {
        const float scale = 1 - delta / width;
        transform().local_scale({scale, scale, scale});
    } else {
        transform().local_scale(glm::vec3(1));
    }
}

void ContentSizeScaler::OnDisable() {
    // Releases the rectangle only if this component still drives it.
    if (auto* rect = GetComponent<engine::RectTransform>(); rect && rect->driven_by() == this) rect->Drive(nullptr);
}

void ContentSizeScaler::Register() { engine::ComponentTypes::Register<ContentSizeScaler>("ContentSizeScaler"); }

}  // namespace sevenfold

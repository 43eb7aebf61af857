/*
 * Sets the local scale of a drawn object once, at start, from its bounds and the main camera's
 * size. An axis not chosen keeps its scale, and without a graphic or camera nothing changes.
 */
#include "ui/layout/screen_fitter.h"

#include "engine/canvas/graphic.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"

namespace sevenfold {

void ScreenFitter::Start() {
    const auto* graphic = GetComponent<engine::Graphic>();
    const auto* camera = engine::OrthographicCamera::main();
    if (!graphic || !camera) return;
    const float h = camera->orthographic_size;
    const float a = scene().screen().aspect();
    const engine::Rect bounds = graphic->WorldBounds();
    glm::vec3 scale = transform().local_scale();
    // The bounds are the drawn size at the current scale; the fit is for a scale of one.
    const glm::vec3 lossy = transform().lossy_scale();
    // Dividing by the world scale undoes what is already applied: bounds 10 wide at scale 2 give a
    // half width of 2.5. A zero scale is replaced by one to avoid dividing by zero.
    const float halfWidth = bounds.width() * 0.5f / (lossy.x != 0 ? lossy.x : 1);
    const float halfHeight = bounds.height() * 0.5f / (lossy.y != 0 ? lossy.y : 1);
    if (fitX && halfWidth > 0) scale.x = 2 * (h * a) / halfWidth;
    if (fitY && halfHeight > 0) scale.y = 2 * h / halfHeight;
    transform().local_scale(scale);
}

void ScreenFitter::Register() {
    engine::ComponentTypes::Register<ScreenFitter>("ScreenFitter")
        .Property("fit-x", &ScreenFitter::fitX)
        .Property("fit-y", &ScreenFitter::fitY);
}

}  // namespace sevenfold

/*
 * Sets an object's height position and horizontal scale from the camera's aspect, each time the
 * component is enabled. A change of aspect while it stays enabled has no effect until the next
 * enabling.
 */
#include "ui/layout/aspect_ratio_scaler.h"

#include "engine/maths/maths.h"
#include "engine/scene/component_types.h"
#include "engine/scene/copy_map.h"

namespace sevenfold {

void AspectRatioScaler::OnEnable() {
    const auto* camera = m_camera ? m_camera : engine::OrthographicCamera::main();
    if (!camera) return;
    // The two ratios must differ, as their difference is the divisor. With the defaults, aspect
    // 0.6 gives 0.5, cubed to 0.125: y becomes 99.375 and the x scale 549.375. The cube keeps the
    // change small near the base ratio.
    float t = engine::Clamp01((camera->aspect() - baseRatio) / (maxRatio - baseRatio));
    t = t * t * t;
    glm::vec3 position = transform().local_position();
    position.y = engine::LerpUnclamped(basePosY, maxPosY, t);
    transform().local_position(position);
    glm::vec3 scale = transform().local_scale();
    scale.x = engine::LerpUnclamped(baseWidth, maxWidth, t);
    transform().local_scale(scale);
}

void AspectRatioScaler::Remap(const engine::CopyMap& map) { map.Remap(m_camera); }

void AspectRatioScaler::Register() {
    engine::ComponentTypes::Register<AspectRatioScaler>("AspectRatioScaler")
        .Property("base-ratio", &AspectRatioScaler::baseRatio)
        .Property("base-width", &AspectRatioScaler::baseWidth)
        .Property("base-y", &AspectRatioScaler::basePosY)
        .Property("max-ratio", &AspectRatioScaler::maxRatio)
        .Property("max-width", &AspectRatioScaler::maxWidth)
        .Property("max-y", &AspectRatioScaler::maxPosY)
        .Reference<engine::OrthographicCamera>("camera", &AspectRatioScaler::m_camera);
}

}  // namespace sevenfold

/*
 * Sets an object's world z once at start, keeping x and y; with no main camera, the camera mode
 * leaves it unmoved.
 */
#include "ui/layout/ui_plane_z.h"

#include "engine/scene/camera.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object.h"

namespace sevenfold {

void UIPlaneZ::Start() {
    glm::vec3 position = transform().position();
    if (m_fromCamera) {
        const auto* camera = engine::OrthographicCamera::main();
        if (!camera) return;
        // A camera at z 100 with m_planeZ 30 puts the object at 70.
        position.z = camera->transform().position().z - m_planeZ;
    } else {
        position.z = m_planeZ;
    }
    transform().position(position);
}

void UIPlaneZ::Register() {
    engine::ComponentTypes::Register<UIPlaneZ>("UIPlaneZ")
        .Property("plane-z", &UIPlaneZ::m_planeZ)
        .Property("from-camera", &UIPlaneZ::m_fromCamera);
}

}  // namespace sevenfold

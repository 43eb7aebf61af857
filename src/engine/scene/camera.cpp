/*
 * Converts between screen pixels and world units and passes the main camera's view to the draw
 * list. Enabling a camera makes it the main one through a shared pointer, which Draw checks so
 * that other cameras write nothing.
 */
#include "engine/scene/camera.h"

#include "engine/render/draw_list.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
OrthographicCamera* g_main = nullptr;
}

OrthographicCamera* OrthographicCamera::main() { return g_main; }

void OrthographicCamera::OnEnable() { g_main = this; }

void OrthographicCamera::OnDisable() {
    // A later camera may have taken over and must stay. No earlier camera is put back, so there
    // may be none.
    if (g_main == this) g_main = nullptr;
}

float OrthographicCamera::aspect() const { return scene().screen().aspect(); }

glm::vec3 OrthographicCamera::ScreenToWorld(glm::vec2 pixel, float z) const {
    const Screen& screen = scene().screen();
    // With size 7.2 and a height of 1440, a pixel is 0.01 units. A screen without height maps
    // every pixel to the camera's centre.
    const float units_per_pixel = screen.height > 0 ? 2.0f * orthographic_size / float(screen.height) : 0.0f;
    const glm::vec3 center = transform().position();
    return {center.x + (pixel.x - float(screen.width) * 0.5f) * units_per_pixel,
            center.y + (pixel.y - float(screen.height) * 0.5f) * units_per_pixel, z};
}

glm::vec2 OrthographicCamera::WorldToScreen(const glm::vec3& point) const {
    const Screen& screen = scene().screen();
    const float pixels_per_unit = float(screen.height) / (2.0f * orthographic_size);
    const glm::vec3 center = transform().position();
    return {float(screen.width) * 0.5f + (point.x - center.x) * pixels_per_unit,
            float(screen.height) * 0.5f + (point.y - center.y) * pixels_per_unit};
}

void OrthographicCamera::Draw(DrawList& list) {
    if (g_main != this) return;
    const glm::vec3 center = transform().position();
    list.camera.center = {center.x, center.y};
    list.camera.half_height = orthographic_size;
    list.background = background.vec4();
}

void OrthographicCamera::Register() {
    ComponentTypes::Register<OrthographicCamera>("Camera")
        .Property("size", &OrthographicCamera::orthographic_size)
        .Property("background", &OrthographicCamera::background);
}

}  // namespace engine

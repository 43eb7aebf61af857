#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/maths/color.h"
#include "engine/scene/component.h"

namespace engine {

/// The camera that the world is seen through: orthographic, looking down the z axis from its object's x and y,
/// `orthographic_size` world units from the centre to the top edge of the picture. The last one enabled is the main
/// camera; drawing hands its view to the renderer.
class OrthographicCamera : public Component {
public:
    static constexpr float DEFAULT_SIZE = 7.2f;

    static OrthographicCamera* main();

    float orthographic_size = DEFAULT_SIZE;
    Color background = Color::Black();

    /// Width over height of the picture.
    float aspect() const;
    /// A point of the screen (pixels, origin bottom left) in the world at depth `z`.
    glm::vec3 ScreenToWorld(glm::vec2 pixel, float z = 0) const;
    glm::vec2 WorldToScreen(const glm::vec3& point) const;

    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

    static void Register();
};

}  // namespace engine

#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// An axis-aligned rectangle by its lower-left corner and size.
struct Rect {
    glm::vec2 position{0};
    glm::vec2 size{0};

    glm::vec2 min() const { return position; }
    glm::vec2 max() const { return position + size; }
    glm::vec2 center() const { return position + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    /// Edges count as inside.
    bool Contains(glm::vec2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x <= position.x + size.x &&
               point.y <= position.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine

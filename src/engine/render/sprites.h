#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace engine {

/// A sprite baked from assets/PATH.svg: where it lies on its atlas page and how large it was drawn.
struct Sprite {
    TextureId texture = WHITE_TEXTURE;
    glm::vec4 uv{0, 1, 1, 0};  // u left, v bottom, u right, v top
    glm::vec2 size{0};         // in the SVG's own units: pixels of the 720-wide interface
    glm::vec2 pixels{0};       // on the atlas page
};

/// Finds sprites by resource path ("UI/Splash/logo"). Each atlas index is read once, when one of its sprites is
/// first asked for; its page is loaded by the renderer when first drawn.
class Sprites {
public:
    /// None, with an error line, when no sprite has that path.
    static std::optional<Sprite> Find(std::string_view path);
    /// The sprite's own pixels, cut from its page, for what is not drawn by the renderer (the window's icon).
    static std::optional<Image> Pixels(std::string_view path);
};

}  // namespace engine

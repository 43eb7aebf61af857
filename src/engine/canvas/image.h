#pragma once

#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_element.h"
#include "engine/render/sprites.h"

namespace engine {

/// Shows a sprite in its rectangle: stretched to fill it, sliced in nine so that its border keeps its size, or
/// filled part way (a bar or a dial). Without a sprite it is a plain block of its colour. Outside a canvas it is
/// the sprite at 100 of its pixels to a world unit, as the board's pieces are.
class SpriteImage : public Graphic, public LayoutContent {
public:
    enum class Kind : uint8_t { Simple, Sliced, Filled };
    enum class Fill : uint8_t { Horizontal, Vertical, Radial };

    static constexpr float PIXELS_PER_UNIT = 100;

    /// Shows the sprite at `path`, looked up when first drawn; the empty path shows no sprite.
    void sprite(std::string_view path);
    void sprite(const std::optional<Sprite>& sprite, std::string path = {});
    const std::optional<Sprite>& sprite() const;
    const std::string& sprite_path() const { return m_sprite_path; }

    Kind kind() const { return m_kind; }
    void kind(Kind kind);
    /// The border of a sliced sprite in its own pixels: left, bottom, right, top.
    void border(const glm::vec4& border);
    float fill_amount() const { return m_fill_amount; }
    void fill_amount(float amount);
    void fill(Fill fill, bool from_end = false);
    /// Keeps the sprite's shape inside the rectangle.
    void preserve_aspect(bool preserve);

    glm::vec2 PreferredContentSize(float width) const override;

    static void Register();

protected:
    void Populate(std::vector<CanvasVertex>& vertices) override;
    TextureId texture() const override { return sprite() ? m_sprite->texture : WHITE_TEXTURE; }
    glm::vec2 natural_size() const override;

private:
    void PopulateSimple(const Rect& rect, std::vector<CanvasVertex>& vertices) const;
    void PopulateSliced(const Rect& rect, std::vector<CanvasVertex>& vertices) const;
    void PopulateFilled(const Rect& rect, std::vector<CanvasVertex>& vertices) const;
    void AddQuad(std::vector<CanvasVertex>& vertices, glm::vec2 lo, glm::vec2 hi, glm::vec4 uv) const;
    glm::vec4 uv() const { return sprite() ? m_sprite->uv : glm::vec4(0, 1, 1, 0); }

    mutable std::optional<Sprite> m_sprite;
    mutable bool m_sprite_found = true;
    std::string m_sprite_path;
    Kind m_kind = Kind::Simple;
    glm::vec4 m_border{0};
    Fill m_fill = Fill::Horizontal;
    bool m_fill_from_end = false;
    float m_fill_amount = 1;
    bool m_preserve_aspect = false;
};

}  // namespace engine

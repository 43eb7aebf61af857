#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string_view>

#include "engine/render/draw_list.h"

struct hb_font_t;

namespace engine {

/// A typeface with its glyphs as a signed distance field in one texture, so that a glyph stays crisp at any size
/// and its outline and shadow come from the same texels. The glyphs come from the page baked with the game
/// (tools/bake-font); one missing there is rendered into the page the first time it is asked for, which takes
/// milliseconds. Metrics are in ems (multiply by the font size).
class Font {
public:
    struct Glyph {
        glm::vec2 min{0};  // the glyph's texture quad relative to its pen position, y up, in ems
        glm::vec2 max{0};
        glm::vec4 uv{0};  // u left, v bottom, u right, v top
        bool empty = true;
    };

    /// The game's typeface, League Spartan Black. None (with an error line) when its resource is missing.
    static Font* Default();
    /// A font from a baked OpenType or TrueType resource, kept for the rest of the run.
    static Font* Get(std::string_view resource_path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const Glyph& glyph(uint32_t glyph_index);
    TextureId texture() const { return m_texture; }
    hb_font_t* shaper() const;

    float ascender() const { return m_ascender; }
    float line_height() const { return m_ascender - m_descender; }
    /// Distance-field units per em: an outline of w ems lies `w * distance_per_em()` below the glyph's edge value.
    float distance_per_em() const;
    /// HarfBuzz positions come in these units; divide by them for ems.
    int units_per_em() const;

private:
    struct Impl;
    explicit Font(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
    TextureId m_texture = WHITE_TEXTURE;
    float m_ascender = 0;
    float m_descender = 0;
};

}  // namespace engine

#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

struct hb_buffer_t;

namespace engine {

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVerticalAlign : uint8_t { Top, Middle, Bottom };

/// How a text is laid out. Sizes are in the layout's units (the canvas uses its reference pixels).
struct TextStyle {
    Font* font = nullptr;  // none: the game's typeface
    float size = 24;
    float line_spacing = 1;  // a multiple of the font's line height
    TextAlign align = TextAlign::Left;
    TextVerticalAlign vertical = TextVerticalAlign::Top;
    bool wrap = false;  // break lines at spaces to fit the box's width
    // With `wrap`: a word that fits no line even at the smallest size is broken where the line ends (names and other
    // texts that players type, which need not have spaces).
    bool break_words = false;
    bool shrink = false;  // make the size smaller, down to `min_size`, until the text fits the box
    float min_size = 10;
    bool color_tags = false;  // <color=#RRGGBB> ... </color> (and #RRGGBBAA) colour what they enclose
};

/// A text shaped and broken into lines inside a box, ready to be drawn by a `TextRun`. Coordinates have their
/// origin at the box's top-left corner and y growing downwards. A layout keeps its storage, so building it again
/// with a text of similar length allocates nothing.
class TextLayout {
public:
    struct Glyph {
        glm::vec2 min;  // top left of the glyph's texture quad
        glm::vec2 max;  // bottom right
        glm::vec4 uv;   // u left, v bottom, u right, v top
        glm::vec4 color{1};
        bool tinted = false;  // `color` comes from a colour tag and replaces the run's fill
        float line_top = 0;   // where the glyph's line starts and ends, for fills that run down each line
        float line_bottom = 0;
    };

    /// Lays out `text`; a box side of 0 is unbounded. False when there is no font to lay it out with.
    bool Build(std::string_view text, const TextStyle& style, glm::vec2 box);
    /// The size that `text` takes, lines wrapped at `width` when the style wraps and `width` is above 0.
    static glm::vec2 Measure(std::string_view text, const TextStyle& style, float width = 0);

    std::span<const Glyph> glyphs() const { return m_glyphs; }
    const Font* font() const { return m_font; }
    /// The size used, smaller than the style's when the text was shrunk to fit.
    float size() const { return m_size; }
    /// Width of the widest line and height of all lines.
    glm::vec2 extent() const { return m_extent; }
    int line_count() const { return static_cast<int>(m_lines.size()); }

    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;

private:
    struct Shaped {
        uint32_t glyph;
        uint32_t cluster;  // byte of the plain text that the glyph shows
        float advance;     // ems
        glm::vec2 offset;  // ems
        bool space;
        bool paragraph_end;  // a line must end after this one
    };
    struct Span {
        uint32_t begin;
        uint32_t end;
        glm::vec4 color;
    };
    struct Line {
        uint32_t begin;
        uint32_t end;
        float width;  // ems
    };

    void Parse(std::string_view text, bool tags);
    void Shape();
    void BreakLines(float size, float width, bool break_words = false);
    void ShrinkToFit(const TextStyle& style, glm::vec2 box, bool break_words);
    bool Fits(float size, glm::vec2 box) const;
    void Emit(const TextStyle& style, glm::vec2 box);

    Font* m_font = nullptr;
    hb_buffer_t* m_buffer = nullptr;
    std::string m_plain;
    std::vector<Span> m_spans;
    std::vector<Shaped> m_shaped;
    std::vector<Line> m_lines;
    std::vector<Glyph> m_glyphs;
    float m_size = 0;
    float m_line_height = 1;  // ems
    glm::vec2 m_extent{0};
};

}  // namespace engine

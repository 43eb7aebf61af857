/*
 * Turns a string into placed glyph quads for a box, with colour tags, wrapping, shrinking and
 * alignment. Build() runs the steps in order: Parse() splits text from colour spans, Shape()
 * measures glyphs in ems, BreakLines() divides them into lines for one size, and Emit() places
 * them in pixels. Because shaping does not depend on the size, the search for a fitting size
 * repeats only the line breaking. Each step reads what the previous ones left in the members, so
 * they cannot be reordered.
 */
#include "engine/text/text_layout.h"

#include <hb.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {

namespace {

constexpr std::string_view OPEN_TAG = "<color=#";
constexpr std::string_view CLOSE_TAG = "</color>";
// Each step halves the range of sizes, so 12 leave 1/4096 of it: between 10 and 50 the result is
// within about 0.01.
constexpr int SHRINK_STEPS = 12;
constexpr float BYTE = 255;

// "RRGGBB" or "RRGGBBAA" as a colour; none for anything else.
std::optional<glm::vec4> ParseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    uint32_t value = 0;
    // Parsing stops at the first character that is not a hex digit, so the end must have been
    // reached for the whole string to count.
    if (std::from_chars(hex.data(), hex.data() + hex.size(), value, 16).ptr != hex.data() + hex.size()) {
        return std::nullopt;
    }
    // Six digits get full alpha: FF8000 becomes FF8000FF.
    if (hex.size() == 6) {
        value = value << 8 | 0xFF;
    }
    return glm::vec4(float(value >> 24 & 0xFF), float(value >> 16 & 0xFF), float(value >> 8 & 0xFF),
                     float(value & 0xFF)) /
           BYTE;
}

}  // namespace

TextLayout::TextLayout() : m_buffer(hb_buffer_create()) {}

TextLayout::~TextLayout() {
    if (m_buffer != nullptr) {
        hb_buffer_destroy(m_buffer);
    }
}

TextLayout::TextLayout(TextLayout&& other) noexcept { *this = std::move(other); }

// Swapping hands the old buffer to `other`, whose destructor frees it, so neither is leaked nor
// freed twice. A new member must be added here too, or a move would lose it.
TextLayout& TextLayout::operator=(TextLayout&& other) noexcept {
    std::swap(m_font, other.m_font);
    std::swap(m_buffer, other.m_buffer);
    std::swap(m_plain, other.m_plain);
    std::swap(m_spans, other.m_spans);
    std::swap(m_shaped, other.m_shaped);
    std::swap(m_lines, other.m_lines);
    std::swap(m_glyphs, other.m_glyphs);
    std::swap(m_size, other.m_size);
    std::swap(m_line_height, other.m_line_height);
    std::swap(m_extent, other.m_extent);
    return *this;
}

// Takes the colour tags out of the text. A tag that is not well formed stays as text, and an unclosed one colours
// to the end.
void TextLayout::Parse(std::string_view text, bool tags) {
    m_plain.clear();
    m_spans.clear();
    if (!tags) {
        m_plain.assign(text);
        return;
    }
    // Open spans are those whose end is still the largest value.
    constexpr uint32_t OPEN = UINT32_MAX;
    size_t at = 0;
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with(OPEN_TAG)) {
            const size_t close = rest.find('>');
            if (close != std::string_view::npos) {
                if (auto color = ParseHex(rest.substr(OPEN_TAG.size(), close - OPEN_TAG.size()))) {
                    // Span bounds are byte offsets into the plain text:
                    // "a<color=#FF0000>b</color>c" gives "abc" and the span 1 to 2.
                    m_spans.push_back({static_cast<uint32_t>(m_plain.size()), OPEN, *color});
                    at += close + 1;
                    continue;
                }
            }
        } else if (rest.starts_with(CLOSE_TAG)) {
            // Searching backwards closes the span opened last, so tags nest.
            auto open = std::find_if(m_spans.rbegin(), m_spans.rend(), [](const Span& s) { return s.end == OPEN; });
            if (open != m_spans.rend()) {
                open->end = static_cast<uint32_t>(m_plain.size());
            }
            // A closing tag is taken out even when no span is open.
            at += CLOSE_TAG.size();
            continue;
        }
        // A malformed opening tag also arrives here and is copied character by character.
        m_plain.push_back(text[at]);
        ++at;
    }
}

// Shapes each paragraph once, in ems, so that lines can be broken at any size without shaping again.
void TextLayout::Shape() {
    m_shaped.clear();
    const float units = static_cast<float>(m_font->units_per_em());
    size_t start = 0;
    // The `<=` gives an empty text one pass, and so one line. After a final newline the extra pass
    // adds nothing: "a\n" has one line, "a\n\n" has two.
    while (start <= m_plain.size()) {
        size_t end = m_plain.find('\n', start);
        if (end == std::string::npos) {
            end = m_plain.size();
        }
        hb_buffer_clear_contents(m_buffer);
        // The paragraph is passed as a range of the whole text, so clusters are byte offsets into
        // m_plain. The space test below and the colour spans in Emit() depend on that.
        hb_buffer_add_utf8(m_buffer, m_plain.data(), static_cast<int>(m_plain.size()), static_cast<unsigned>(start),
                           static_cast<int>(end - start));
        hb_buffer_guess_segment_properties(m_buffer);
        hb_shape(m_font->shaper(), m_buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(m_buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(m_buffer, nullptr);
        const size_t first = m_shaped.size();
        for (unsigned i = 0; i < count; ++i) {
            m_shaped.push_back({.glyph = infos[i].codepoint,
                                .cluster = infos[i].cluster,
                                .advance = float(positions[i].x_advance) / units,
                                .offset = glm::vec2(positions[i].x_offset, positions[i].y_offset) / units,
                                .space = m_plain[infos[i].cluster] == ' ',
                                .paragraph_end = false});
        }
        // Every paragraph ends in a flagged entry, which makes BreakLines() close its last line.
        if (m_shaped.size() > first) {
            m_shaped.back().paragraph_end = true;
        } else if (end < m_plain.size() || start == 0) {
            // An empty paragraph still takes a line.
            m_shaped.push_back({.glyph = 0,
                                .cluster = static_cast<uint32_t>(start),
                                .advance = 0,
                                .offset = {},
                                .space = true,
                                .paragraph_end = true});
        }
        start = end + 1;
    }
}

// Greedy breaking at spaces; a word wider than the line stays whole on a line of its own, unless `break_words`
// breaks it where the line is full. Spaces at a line's end take no width.
void TextLayout::BreakLines(float size, float width, bool break_words) {
    m_lines.clear();
    // Advances are in ems, so the width is too: 300 pixels at size 50 allow 6. A width of zero or
    // less means no limit.
    const float limit = width > 0 ? width / size : INFINITY;
    uint32_t begin = 0;
    float pen = 0;         // up to the last glyph taken
    float line_width = 0;  // up to the end of the last word taken
    bool can_break = false;
    uint32_t break_at = 0;  // the first of the spaces after which the line may end
    float break_width = 0;
    for (uint32_t i = 0; i < m_shaped.size(); ++i) {
        const Shaped& shaped = m_shaped[i];
        // Spaces never cause a break, so they may hang over the edge. With advances of 1 and a
        // limit of 5, "aaa bb" overflows at the last b: the line "aaa" is stored with width 3, and
        // the next starts at the first b.
        if (!shaped.space && pen + shaped.advance > limit && can_break) {
            m_lines.push_back({begin, break_at, break_width});
            begin = break_at;
            // The spaces at the break belong to neither line. The glyphs taken since then are
            // measured again, as they now open the new line.
            while (begin < i && m_shaped[begin].space) {
                ++begin;
            }
            pen = 0;
            for (uint32_t k = begin; k < i; ++k) {
                pen += m_shaped[k].advance;
            }
            line_width = pen;
            can_break = false;
        } else if (break_words && !shaped.space && pen + shaped.advance > limit && i > begin) {
            // Requiring i > begin puts at least one glyph on each line, so a glyph wider than the
            // limit cannot produce empty lines.
            m_lines.push_back({begin, i, line_width});
            begin = i;
            pen = 0;
            line_width = 0;
        }
        // Only the first space of a run marks the break, so the stored width excludes the whole
        // run. Spaces that open a line offer no break.
        if (shaped.space && i > begin && !m_shaped[i - 1].space) {
            break_at = i;
            break_width = line_width;
            can_break = true;
        }
        pen += shaped.advance;
        if (!shaped.space) {
            line_width = pen;
        }
        if (shaped.paragraph_end) {
            // Line ranges exclude their end, hence i + 1 to include the paragraph's last glyph.
            m_lines.push_back({begin, i + 1, line_width});
            begin = i + 1;
            pen = 0;
            line_width = 0;
            can_break = false;
        }
    }
}

// Judges the lines that BreakLines() made last, so it must have run for this same size. There has
// to be at least one line, which Shape() ensures even for empty text. A box side of zero or less
// sets no limit.
bool TextLayout::Fits(float size, glm::vec2 box) const {
    const float widest = std::max_element(m_lines.begin(), m_lines.end(), [](const Line& a, const Line& b) {
                             return a.width < b.width;
                         })->width;
    const bool width_fits = box.x <= 0 || widest * size <= box.x;
    const bool height_fits = box.y <= 0 || float(m_lines.size()) * m_line_height * size <= box.y;
    return width_fits && height_fits;
}

bool TextLayout::Build(std::string_view text, const TextStyle& style, glm::vec2 box) {
    // Old results go first, so a build that stops early leaves no glyphs or extent from the
    // previous text.
    m_glyphs.clear();
    m_lines.clear();
    m_extent = {0, 0};
    m_font = style.font != nullptr ? style.font : Font::Default();
    // A missing font is the only case that returns false.
    if (m_font == nullptr) {
        return false;
    }
    m_line_height = m_font->line_height() * style.line_spacing;
    // Written as a negation so that NaN is caught as well.
    if (!(style.size > 0)) {
        m_size = 0;
        return true;  // nothing to see at no size
    }
    Parse(text, style.color_tags);
    Shape();

    const float wrap_width = style.wrap ? box.x : 0;
    m_size = style.size;
    BreakLines(m_size, wrap_width);
    // Whole words at a smaller size are preferred to broken words. Only if the text still does not
    // fit are words broken, and the search then starts again from the full size.
    if (style.shrink && !Fits(m_size, box)) ShrinkToFit(style, box, false);
    if (style.wrap && style.break_words && !Fits(m_size, box)) {
        if (style.shrink) {
            ShrinkToFit(style, box, true);
        } else {
            BreakLines(m_size, wrap_width, true);
        }
    }
    Emit(style, box);
    return true;
}

void TextLayout::ShrinkToFit(const TextStyle& style, glm::vec2 box, bool break_words) {
    const float wrap_width = style.wrap ? box.x : 0;
    // A minimum above the wanted size is lowered to it, so shrinking never enlarges the text.
    float low = std::min(style.min_size, style.size);
    float high = style.size;
    BreakLines(high, wrap_width, break_words);
    if (Fits(high, box)) {
        m_size = high;
        return;
    }
    // `high` is a size known not to fit; `low` is the largest that did, or the minimum, which is
    // untested. Between 20 and 60, if 40 fits, 50 is tried next.
    for (int step = 0; step < SHRINK_STEPS; ++step) {
        const float middle = (low + high) / 2;
        BreakLines(middle, wrap_width, break_words);
        (Fits(middle, box) ? low : high) = middle;
    }
    // If no tried size fitted, this ends at the minimum and the text may overflow the box.
    m_size = low;
    // The lines may still be those of the last size tried, so they are broken again for the chosen
    // one.
    BreakLines(m_size, wrap_width, break_words);
}

void TextLayout::Emit(const TextStyle& style, glm::vec2 box) {
    const float size = m_size;
    const float line_height = m_line_height * size;
    float widest = 0;
    for (const Line& line : m_lines) {
        widest = std::max(widest, line.width * size);
    }
    m_extent = {widest, line_height * float(m_lines.size())};
    float top = 0;
    if (box.y > 0 && style.vertical != TextVerticalAlign::Top) {
        // Text taller than the box gets a negative top: 140 pixels in a box of 100 start at -20
        // for Middle and at -40 for Bottom.
        top = (box.y - m_extent.y) * (style.vertical == TextVerticalAlign::Middle ? 0.5F : 1.0F);
    }
    // Without a box width, lines are aligned against the widest one.
    const float align_box = box.x > 0 ? box.x : widest;
    // Lines of more than one line-height keep the glyphs in the middle of their room.
    const float lead = (line_height - m_font->line_height() * size) / 2;
    for (const Line& line : m_lines) {
        float pen = 0;
        if (style.align != TextAlign::Left) {
            pen = (align_box - line.width * size) * (style.align == TextAlign::Center ? 0.5F : 1.0F);
        }
        // With a font line height of 1 em, spacing 1.5, size 40 and ascender 0.8, the first line
        // is 60 high with a lead of 10, so its baseline lies 42 below the top.
        const float baseline = top + lead + m_font->ascender() * size;
        for (uint32_t i = line.begin; i < line.end; ++i) {
            const Shaped& shaped = m_shaped[i];
            // May render the glyph into the font's page if it has not been asked for before.
            const Font::Glyph& glyph = m_font->glyph(shaped.glyph);
            // The space test also hides the entry of an empty paragraph, whose glyph 0 would
            // otherwise draw the font's missing-glyph shape.
            if (!glyph.empty && !shaped.space) {
                // Glyph bounds run upwards from the baseline and the layout runs downwards, so the
                // glyph's max.y gives the upper edge.
                Glyph placed{.min = {pen + (shaped.offset.x + glyph.min.x) * size,
                                     baseline - (shaped.offset.y + glyph.max.y) * size},
                             .max = {pen + (shaped.offset.x + glyph.max.x) * size,
                                     baseline - (shaped.offset.y + glyph.min.y) * size},
                             .uv = glyph.uv,
                             .line_top = top,
                             .line_bottom = top + line_height};
                // The innermost span wins: it was opened last.
                for (auto span = m_spans.rbegin(); span != m_spans.rend(); ++span) {
                    // A ligature has one cluster, so it takes a single colour even if a span ends
                    // inside it.
                    if (shaped.cluster >= span->begin && shaped.cluster < span->end) {
                        placed.color = span->color;
                        placed.tinted = true;
                        break;
                    }
                }
                m_glyphs.push_back(placed);
            }
            // Blank glyphs advance the pen too, or words would run together.
            pen += shaped.advance * size;
        }
        top += line_height;
    }
}

glm::vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
    // Kept per thread so that repeated measuring reuses its buffers. The height of 0 leaves the
    // text unbounded downwards, so a shrinking style reacts to the width alone.
    thread_local TextLayout scratch;
    if (!scratch.Build(text, style, {width, 0})) {
        return {0, 0};
    }
    return scratch.extent();
}

}  // namespace engine

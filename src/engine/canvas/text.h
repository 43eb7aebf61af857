#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_element.h"
#include "engine/text/text_layout.h"

namespace engine {

/// A text in its rectangle, in the game's typeface unless told otherwise: aligned, wrapped at spaces, shrunk to fit
/// when asked, with a fill that may run from one colour at the top of each line to another at its foot, an outline
/// and a shadow. Colour tags (<color=#RRGGBB>…</color>) colour parts of it only where `color_tags` is set, since
/// most texts show values that must be shown as they are. It is laid out again only when it or its rectangle changes.
class Text : public Graphic, public LayoutContent {
public:
    Text() = default;
    Text(const Text& other);
    Text& operator=(const Text&) = delete;

    const std::string& text() const { return m_text; }
    void text(std::string_view text);

    const TextStyle& style() const { return m_style; }
    /// Changes the layout settings; the text is laid out again.
    TextStyle& edit_style();

    Color color_bottom() const { return m_color_bottom.value_or(m_color); }
    void color_bottom(const Color& color);
    Color outline_color;
    /// Widths as fractions of the font size; 0 draws none.
    float outline = 0;
    Color shadow_color = Color::Black().WithAlpha(0.5f);
    float shadow = 0;
    /// Characters shown from the start, for typing effects; negative shows all.
    int visible_characters = -1;
    glm::vec2 PreferredContentSize(float width) const override;

    static void Register();

protected:
    void Populate(std::vector<CanvasVertex>& vertices) override;
    void DrawExtra(DrawList& list, float alpha) override;
    /// Outside a canvas a text takes the room it needs, centred on its object, in layout units scaled by the
    /// object's scale.
    glm::vec2 natural_size() const override;

private:
    void Relayout();

    std::string m_text;
    TextStyle m_style;
    std::optional<Color> m_color_bottom;
    TextLayout m_layout;
    glm::vec2 m_layout_box{-1};
    bool m_layout_dirty = true;
    mutable std::optional<glm::vec2> m_natural;
};

}  // namespace engine

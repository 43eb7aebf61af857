/*
 * Holds a string with its style and hands the renderer a laid-out run of glyphs. Changes to the
 * text or style only mark things stale; the layout is rebuilt in DrawExtra, when the text is next
 * drawn, and the natural size when it is next asked for. The layout also depends on the
 * rectangle's size, which Relayout compares with the size it last built for. Colours, outline and
 * shadow are read at each draw and need no rebuild.
 */
#include "engine/canvas/text.h"

#include <array>

#include "engine/scene/component_types.h"
#include "engine/scene/object.h"

namespace engine {

// Written out by hand to leave out the layout and the cached natural size, which the copy builds
// for itself. A new field that should survive copying has to be added to this list.
Text::Text(const Text& other)
    : Graphic(other),
      outline_color(other.outline_color),
      outline(other.outline),
      shadow_color(other.shadow_color),
      shadow(other.shadow),
      visible_characters(other.visible_characters),
      m_text(other.m_text),
      m_style(other.m_style),
      m_color_bottom(other.m_color_bottom) {}

void Text::text(std::string_view text) {
    // Setting the same text again, as code that runs each frame may do, costs a comparison and no
    // new layout.
    if (text == m_text) return;
    m_text.assign(text);
    m_layout_dirty = true;
    m_natural.reset();
}

// Marks everything stale before the caller has changed anything, as later writes through the
// reference can't be seen. Ask for the style anew for each change: a reference kept past the next
// draw would alter the style without a rebuild.
TextStyle& Text::edit_style() {
    m_layout_dirty = true;
    m_natural.reset();
    return m_style;
}

glm::vec2 Text::natural_size() const {
    // Measured at width 0, that is without wrapping to a width, so it does not depend on the
    // rectangle and stays valid until the text or style changes.
    if (!m_natural) m_natural = PreferredContentSize(0);
    return *m_natural;
}

void Text::color_bottom(const Color& color) { m_color_bottom = color; }

void Text::Relayout() {
    const glm::vec2 box = rect().size;
    // A change of position needs no rebuild, only a change of size does, because the run gets its
    // origin separately at each draw.
    if (!m_layout_dirty && box == m_layout_box) return;
    m_layout.Build(m_text, m_style, box);
    m_layout_box = box;
    m_layout_dirty = false;
}

glm::vec2 Text::PreferredContentSize(float width) const {
    // Without wrapping the width is passed as 0, so the answer is the same whatever width a layout
    // group offers. Nothing is cached here: each call measures the whole text.
    return TextLayout::Measure(m_text, m_style, m_style.wrap ? width : 0.0f);
}

// A text's glyphs are drawn by the renderer from the layout, so it has no quads of its own.
void Text::Populate(std::vector<CanvasVertex>&) {}

void Text::DrawExtra(DrawList& list, float alpha) {
    // Returns before the layout is touched, so an empty text stays marked stale until it has
    // something to draw.
    if (m_text.empty()) return;
    // Must come before the run is filled in, as the run points at m_layout and would otherwise
    // show the old text or box.
    Relayout();
    const Rect area = rect();
    const Transform& transform = object().transform();
    // Takes the colour by value, so the component's own colours keep their alpha. An alpha of 0.5
    // drawn at 0.5 comes out as 0.25.
    auto faded = [alpha](Color color) {
        color.a *= alpha;
        return color.vec4();
    };
    TextRun run;
    // The run refers to this component's layout and does not hold the glyphs itself, so the layout
    // has to outlive the run's use.
    run.layout = &m_layout;
    // The top-left corner: y points up in the rectangle, so the top is max().y.
    run.origin = transform.TransformPoint({area.min().x, area.max().y, 0});
    // A single factor for the whole run, taken from the x scale.
    run.scale = transform.lossy_scale().x;
    run.color = faded(m_color);
    run.color_bottom = faded(color_bottom());
    run.outline_color = faded(outline_color);
    run.outline = outline;
    run.shadow_color = faded(shadow_color);
    run.shadow = shadow;
    run.visible_glyphs = visible_characters;
    list.Add(run);
}

void Text::Register() {
    // Wraps a setter for one style field so that it goes through edit_style, which marks the
    // layout stale. That happens before the value is parsed, so a value that is refused also costs
    // a rebuild.
    auto style = [](auto set) {
        return [set](Text& text, std::string_view value) { return set(text.edit_style(), value); };
    };
    // For colours that are plain public fields; the two with setter methods are registered
    // separately below.
    auto color = [](Color Text::*field) {
        return [field](Text& text, std::string_view value) {
            auto parsed = property_text::ColorValue(value);
            if (parsed) text.*field = *parsed;
            return parsed.has_value();
        };
    };
    ComponentTypes::Register<Text>("Text")
        .Property("text",
                  [](Text& text, std::string_view value) {
                      // Takes any string, the empty one included, so it can't fail.
                      text.text(value);
                      return true;
                  })
        .Property("color",
                  [](Text& text, std::string_view value) {
                      auto parsed = property_text::ColorValue(value);
                      if (parsed) text.color(*parsed);
                      return parsed.has_value();
                  })
        .Property("color-bottom",
                  [](Text& text, std::string_view value) {
                      auto parsed = property_text::ColorValue(value);
                      if (parsed) text.color_bottom(*parsed);
                      return parsed.has_value();
                  })
        .Property("outline-color", color(&Text::outline_color))
        .Property("shadow-color", color(&Text::shadow_color))
        .Property("outline", &Text::outline)
        .Property("shadow", &Text::shadow)
        .Property("size", style([](TextStyle& s, std::string_view v) {
                      auto parsed = property_text::Float(v);
                      if (parsed) s.size = *parsed;
                      return parsed.has_value();
                  }))
        .Property("min-size", style([](TextStyle& s, std::string_view v) {
                      auto parsed = property_text::Float(v);
                      if (parsed) s.min_size = *parsed;
                      return parsed.has_value();
                  }))
        .Property("line-spacing", style([](TextStyle& s, std::string_view v) {
                      auto parsed = property_text::Float(v);
                      if (parsed) s.line_spacing = *parsed;
                      return parsed.has_value();
                  }))
        .Property("wrap", style([](TextStyle& s, std::string_view v) {
                      auto parsed = property_text::Bool(v);
                      if (parsed) s.wrap = *parsed;
                      return parsed.has_value();
                  }))
        .Property("break-words", style([](TextStyle& s, std::string_view v) {
                      auto parsed = property_text::Bool(v);
                      if (parsed) s.break_words = *parsed;
                      return parsed.has_value();
                  }))
        .Property("shrink", style([](TextStyle& s, std::string_view v) {
                      auto parsed = property_text::Bool(v);
                      if (parsed) s.shrink = *parsed;
                      return parsed.has_value();
                  }))
        .Property("color-tags", style([](TextStyle& s, std::string_view v) {
                      auto parsed = property_text::Bool(v);
                      if (parsed) s.color_tags = *parsed;
                      return parsed.has_value();
                  }))
        .Property("align", style([](TextStyle& s, std::string_view v) {
                      constexpr std::array<std::pair<std::string_view, TextAlign>, 3> ALIGNS{{
                          {"left", TextAlign::Left},
                          {"center", TextAlign::Center},
                          {"right", TextAlign::Right},
                      }};
                      // Names must match exactly, case included. An unknown one leaves the
                      // alignment as it was and reports failure.
                      for (const auto& [name, align] : ALIGNS) {
                          if (v == name) {
                              s.align = align;
                              return true;
                          }
                      }
                      return false;
                  }))
        .Property("valign", style([](TextStyle& s, std::string_view v) {
                      constexpr std::array<std::pair<std::string_view, TextVerticalAlign>, 3> ALIGNS{{
                          {"top", TextVerticalAlign::Top},
                          {"middle", TextVerticalAlign::Middle},
                          {"bottom", TextVerticalAlign::Bottom},
                      }};
                      // Same rule as for align, with a table of its own because the vertical
                      // values are another enum.
                      for (const auto& [name, align] : ALIGNS) {
                          if (v == name) {
                              s.vertical = align;
                              return true;
                          }
                      }
                      return false;
                  }));
}

}  // namespace engine

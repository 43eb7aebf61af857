/*
 * Draws a sprite as a plain quad, a nine-slice or a partly filled shape. Setters store their value
 * and mark the mesh dirty, and Populate later picks the builder for the current kind. A sprite
 * given by path is looked up on first use through sprite(), so code that reads m_sprite directly
 * must call that first. Register maps text properties onto the same setters, and these report
 * whether the text was accepted.
 */
#include "engine/canvas/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/maths/maths.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene_file.h"

namespace engine {

void SpriteImage::sprite(std::string_view path) {
    // Setting the same path again keeps the sprite already found and the mesh built from it.
    if (path == m_sprite_path) return;
    m_sprite.reset();
    // An empty path counts as already looked up, so the image simply has no sprite.
    m_sprite_found = path.empty();
    m_sprite_path = std::string(path);
    SetVerticesDirty();
}

void SpriteImage::sprite(const std::optional<Sprite>& sprite, std::string path) {
    m_sprite = sprite;
    // The given sprite is taken as it is, even when empty; the path is stored but not looked up.
    m_sprite_found = true;
    m_sprite_path = std::move(path);
    SetVerticesDirty();
}

const std::optional<Sprite>& SpriteImage::sprite() const {
    if (!m_sprite_found) {
        // Set before the lookup, so a path that finds nothing is not searched for again on every
        // call.
        m_sprite_found = true;
        m_sprite = Sprites::Find(m_sprite_path);
    }
    return m_sprite;
}

void SpriteImage::kind(Kind kind) {
    m_kind = kind;
    SetVerticesDirty();
}

void SpriteImage::border(const glm::vec4& border) {
    m_border = border;
    SetVerticesDirty();
}

void SpriteImage::fill_amount(float amount) {
    // Clamping comes before the comparison, so going from 1 to 1.2 changes nothing and costs no
    // rebuild.
    amount = Clamp01(amount);
    if (amount == m_fill_amount) return;
    m_fill_amount = amount;
    SetVerticesDirty();
}

void SpriteImage::fill(Fill fill, bool from_end) {
    m_fill = fill;
    m_fill_from_end = from_end;
    SetVerticesDirty();
}

void SpriteImage::preserve_aspect(bool preserve) {
    m_preserve_aspect = preserve;
    SetVerticesDirty();
}

// The call to sprite() does the pending lookup, which makes the direct read of m_sprite valid. The
// offered width plays no part.
glm::vec2 SpriteImage::PreferredContentSize(float) const { return sprite() ? m_sprite->size : glm::vec2(0); }

glm::vec2 SpriteImage::natural_size() const { return sprite() ? m_sprite->size / PIXELS_PER_UNIT : glm::vec2(1); }

// Corners go lower left, lower right, upper right, upper left, the order that mesh modifiers rely
// on. In uv, x and y are the low corner, z and w the high one.
void SpriteImage::AddQuad(std::vector<CanvasVertex>& vertices, glm::vec2 lo, glm::vec2 hi, glm::vec4 uv) const {
    vertices.push_back({{lo.x, lo.y}, {uv.x, uv.y}, m_color});
    vertices.push_back({{hi.x, lo.y}, {uv.z, uv.y}, m_color});
    vertices.push_back({{hi.x, hi.y}, {uv.z, uv.w}, m_color});
    vertices.push_back({{lo.x, hi.y}, {uv.x, uv.w}, m_color});
}

void SpriteImage::Populate(std::vector<CanvasVertex>& vertices) {
    Rect area = rect();
    if (m_preserve_aspect && sprite() && m_sprite->size.x > 0 && m_sprite->size.y > 0) {
        // The smaller ratio fits the whole sprite inside: a 50x50 sprite in 200x100 scales by 2 to
        // 100x100, centred with 50 free on either side.
        const float scale = std::min(area.size.x / m_sprite->size.x, area.size.y / m_sprite->size.y);
        const glm::vec2 size = m_sprite->size * scale;
        area = {area.center() - size * 0.5f, size};
    }
    switch (m_kind) {
        case Kind::Simple: PopulateSimple(area, vertices); break;
        case Kind::Sliced: PopulateSliced(area, vertices); break;
        case Kind::Filled: PopulateFilled(area, vertices); break;
    }
}

void SpriteImage::PopulateSimple(const Rect& area, std::vector<CanvasVertex>& vertices) const {
    AddQuad(vertices, area.min(), area.max(), uv());
}

// Nine quads: the corners keep their size, the edges stretch one way, the middle both. When the rectangle is smaller
// than the two borders together, they shrink in proportion.
void SpriteImage::PopulateSliced(const Rect& area, std::vector<CanvasVertex>& vertices) const {
    // The texture cuts below divide by the sprite's size, so without a usable one the image is a
    // single quad.
    if (!sprite() || m_sprite->size.x <= 0 || m_sprite->size.y <= 0) {
        PopulateSimple(area, vertices);
        return;
    }
    // The border holds left, bottom, right and top, in sprite pixels.
    glm::vec2 lo_border{m_border.x, m_border.y};
    glm::vec2 hi_border{m_border.z, m_border.w};
    for (int axis = 0; axis < 2; ++axis) {
        const float total = lo_border[axis] + hi_border[axis];
        if (total > area.size[axis] && total > 0) {
            // Borders of 30 and 30 in a width of 40 shrink by 2/3 to 20 each, which leaves the
            // middle column with no width.
            const float shrink = area.size[axis] / total;
            lo_border[axis] *= shrink;
            hi_border[axis] *= shrink;
        }
    }
    const glm::vec4 full = uv();
    const glm::vec2 uv_lo{full.x, full.y};
    const glm::vec2 uv_span{full.z - full.x, full.w - full.y};
    const glm::vec2 size = m_sprite->size;
    const std::array<float, 4> xs{area.min().x, area.min().x + lo_border.x, area.max().x - hi_border.x, area.max().x};
    const std::array<float, 4> ys{area.min().y, area.min().y + lo_border.y, area.max().y - hi_border.y, area.max().y};
    // The texture cuts use the full borders, not the shrunken ones, so a squeezed corner still
    // shows all of its picture. A left border of 30 on a sprite 120 wide cuts at 0.25.
    const std::array<float, 4> us{0, m_border.x / size.x, 1 - m_border.z / size.x, 1};
    const std::array<float, 4> vs{0, m_border.y / size.y, 1 - m_border.w / size.y, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Drops cells without area, such as the outer ones where a border is 0.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            // The cuts are fractions of the sprite, mapped here into the part of the texture that
            // the sprite occupies.
            const glm::vec4 part{uv_lo.x + uv_span.x * us[column], uv_lo.y + uv_span.y * vs[row],
                                 uv_lo.x + uv_span.x * us[column + 1], uv_lo.y + uv_span.y * vs[row + 1]};
            AddQuad(vertices, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, part);
        }
    }
}

void SpriteImage::PopulateFilled(const Rect& area, std::vector<CanvasVertex>& vertices) const {
    if (m_fill_amount <= 0) return;
    const glm::vec4 full = uv();
    if (m_fill != Fill::Radial) {
        const int axis = m_fill == Fill::Horizontal ? 0 : 1;
        glm::vec2 lo = area.min();
        glm::vec2 hi = area.max();
        glm::vec4 part = full;
        // Rectangle and texture are cut by the same fraction, so the picture is uncovered rather
        // than squashed: 0.25 of a width of 200 draws 50 units with the first quarter of the
        // texture.
        const float cut = area.size[axis] * m_fill_amount;
        // uv holds u left, v bottom, u right, v top: the axis's low and high are at [axis] and [axis + 2].
        if (!m_fill_from_end) {
            hi[axis] = lo[axis] + cut;
            part[axis + 2] = full[axis] + (full[axis + 2] - full[axis]) * m_fill_amount;
        } else {
            // From the end, the high side stays fixed and the low side moves.
            lo[axis] = hi[axis] - cut;
            part[axis] = full[axis + 2] - (full[axis + 2] - full[axis]) * m_fill_amount;
        }
        AddQuad(vertices, lo, hi, part);
        return;
    }
    // A dial from the top, clockwise (anticlockwise from the end): eight triangles from the centre to the edge,
    // each a quad with a repeated corner, the last one cut at the fill's angle.
    constexpr int SECTORS = 8;
    const glm::vec2 center = area.center();
    const glm::vec2 half = area.size * 0.5f;
    auto edge = [&](float turn) {
        const float angle = turn * 2.0f * PI;
        const glm::vec2 direction{std::sin(angle) * (m_fill_from_end ? -1.0f : 1.0f), std::cos(angle)};
        const float reach = std::max(std::abs(direction.x), std::abs(direction.y));
        // Dividing by the larger component pushes the direction out to a square, and half
        // stretches that to the rectangle. Turn 0 gives the middle of the top edge; turn 0.125
        // gives (1, 1), the upper right corner. With eight sectors every corner falls on a sector
        // boundary, so the outline stays straight.
        return center + direction / reach * half;
    };
    auto vertex = [&](glm::vec2 point) {
        // The lower bound avoids a division by zero when the area has no width or height.
        const glm::vec2 t = (point - area.min()) / glm::max(area.size, glm::vec2(1e-6f));
        return CanvasVertex{point, {full.x + (full.z - full.x) * t.x, full.y + (full.w - full.y) * t.y}, m_color};
    };
    for (int sector = 0; sector < SECTORS; ++sector) {
        const float from = float(sector) / SECTORS;
        // A fill of 0.3 draws sectors 0 and 1 whole, up to 0.25, then a third from 0.25 to 0.3,
        // and stops at the fourth, which starts at 0.375.
        if (from >= m_fill_amount) break;
        const float to = std::min(float(sector + 1) / SECTORS, m_fill_amount);
        const CanvasVertex middle = vertex(center);
        vertices.push_back(middle);
        vertices.push_back(vertex(edge(from)));
        vertices.push_back(vertex(edge(to)));
        // Repeating the centre completes the group of four that DrawQuads expects.
        vertices.push_back(middle);
    }
}

void SpriteImage::Register() {
    ComponentTypes::Register<SpriteImage>("Image")
        .Property("sprite",
                  [](SpriteImage& image, std::string_view path) {
                      image.sprite(path);
                      // The path is stored even when the resource does not exist; the result only
                      // reports it.
                      return path.empty() || SceneFile::ResourceExists(path);
                  })
        .Property("color",
                  [](SpriteImage& image, std::string_view text) {
                      auto value = property_text::ColorValue(text);
                      if (value) image.color(*value);
                      return value.has_value();
                  })
        .Property("sliced",
                  [](SpriteImage& image, std::string_view text) {
                      auto value = property_text::Vec4(text);
                      if (value) {
                          // Giving a border also switches the kind, so of "sliced" and "fill" the
                          // one applied last decides how the image is drawn.
                          image.kind(Kind::Sliced);
                          image.border(*value);
                      }
                      return value.has_value();
                  })
        .Property("fill",
                  [](SpriteImage& image, std::string_view text) {
                      constexpr std::array<std::pair<std::string_view, Fill>, 3> FILLS{{
                          {"horizontal", Fill::Horizontal},
                          {"vertical", Fill::Vertical},
                          {"radial", Fill::Radial},
                      }};
                      for (const auto& [name, fill] : FILLS) {
                          if (text == name) {
                              image.kind(Kind::Filled);
                              // Passing the current direction flag back lets "fill" and
                              // "fill-from-end" come in either order.
                              image.fill(fill, image.m_fill_from_end);
                              return true;
                          }
                      }
                      return false;
                  })
        .Property("fill-from-end",
                  [](SpriteImage& image, std::string_view text) {
                      auto value = property_text::Bool(text);
                      if (value) image.fill(image.m_fill, *value);
                      return value.has_value();
                  })
        .Property("fill-amount",
                  [](SpriteImage& image, std::string_view text) {
                      auto value = property_text::Float(text);
                      // Sets the amount without touching the kind, so it shows only once the image
                      // is a filled one.
                      if (value) image.fill_amount(*value);
                      return value.has_value();
                  })
        .Property("additive",
                  [](SpriteImage& image, std::string_view text) {
                      auto value = property_text::Bool(text);
                      // Blend and shading are read at each draw and are not part of the mesh, so
                      // no rebuild is requested.
                      if (value) image.blend = *value ? Blend::Additive : Blend::Normal;
                      return value.has_value();
                  })
        .Property("shading",
                  [](SpriteImage& image, std::string_view text) {
                      constexpr std::array<std::pair<std::string_view, Shading>, 3> SHADINGS{{
                          {"plain", Shading::Plain},
                          {"sheen", Shading::Sheen},
                          {"glow", Shading::Glow},
                      }};
                      for (const auto& [name, shading] : SHADINGS) {
                          if (text == name) {
                              image.shading = shading;
                              return true;
                          }
                      }
                      return false;
                  })
        .Property("preserve-aspect", [](SpriteImage& image, std::string_view text) {
            auto value = property_text::Bool(text);
            if (value) image.preserve_aspect(*value);
            return value.has_value();
        });
}

}  // namespace engine

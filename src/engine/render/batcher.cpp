/*
 * Flattens a draw list, in one pass and in the order added, into shared vertex and index arrays
 * and a list of batches. Build keeps a stack of clips and one of opacities, and whatever is added
 * takes the top of both. Quads and text get their batch from Open, which extends the newest one if
 * it can, while each mesh drawn gets a batch of its own. Opacity is baked into vertex colours and
 * mesh tints, so a change of opacity never ends a batch, but a change of clip does.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <cmath>

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/text/text_layout.h"

namespace engine {

namespace {

constexpr float BYTE = 255;

// Premultiplied RGBA bytes in memory order, as the vertex format reads them.
uint32_t Pack(glm::vec4 color, float opacity) {
    // Opacity scales alpha before the colour is multiplied by it, so the result stays
    // premultiplied. Colour (1, 0.5, 0, 0.5) at opacity 0.5 has alpha 0.25 and gives the bytes 64,
    // 32, 0, 64.
    const float alpha = std::clamp(color.a * opacity, 0.0F, 1.0F);
    const auto byte = [](float value) {
        return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0F, 1.0F) * BYTE));
    };
    // Red goes in the lowest bits, so it comes first in memory on a little-endian machine.
    return byte(color.r * alpha) | byte(color.g * alpha) << 8 | byte(color.b * alpha) << 16 | byte(alpha) << 24;
}

// A graphic's width over its height, from one of its quads: the map from its second coordinates (spread over the
// whole graphic) to the world, solved on the quad's first triangle, stretches by the width along u and by the
// height along v. 1 when the quad spans no area of them.
float GraphicShape(const Quad& quad) {
    constexpr float DEGENERATE = 1e-8F;
    const auto corner = [&](size_t i) { return glm::vec2(quad.corners[i].position - quad.corners[0].position); };
    const auto coordinate = [&](size_t i) { return quad.corners[i].uv2 - quad.corners[0].uv2; };
    const glm::mat2 coordinates(coordinate(1), coordinate(2));
    // Without this test a quad whose second coordinates are all equal, as they are by default,
    // would have its matrix inverted with a determinant of zero.
    if (std::abs(glm::determinant(coordinates)) < DEGENERATE) {
        return 1;
    }
    // The columns are the world vectors for one whole unit of u and of v. A quad 2 wide and 2 high
    // that covers the left half of its graphic has second coordinates 0 to 0.5 across and 0 to 1
    // up; the columns become (4, 0) and (0, 2), and the ratio is 2.
    const glm::mat2 world = glm::mat2(corner(1), corner(2)) * glm::inverse(coordinates);
    const float height = glm::length(world[1]);
    return height > 0 ? glm::length(world[0]) / height : 1;
}

}  // namespace

glm::mat4 ViewProjection(const Camera& camera, float aspect) {
    // With a half height of 7.2 and an aspect of 0.5 the half width is 3.6, so a point 3.6 to the
    // right of the centre lands on x = 1.
    const float half_width = camera.half_height * aspect;
    glm::mat4 matrix(1);
    matrix[0][0] = 1 / half_width;
    matrix[1][1] = 1 / camera.half_height;
    // Depth is scaled without a change of sign: near goes to -1 and far to 1.
    matrix[2][2] = 2 / (camera.far - camera.near);
    matrix[3][0] = -camera.center.x / half_width;
    matrix[3][1] = -camera.center.y / camera.half_height;
    matrix[3][2] = -(camera.far + camera.near) / (camera.far - camera.near);
    return matrix;
}

void Batcher::Build(const DrawList& list, float aspect, BatchedFrame& frame) {
    frame.Clear();
    m_view_projection = ViewProjection(list.camera, aspect);
    frame.view_projection = m_view_projection;
    frame.background = list.background;
    frame.time = float(std::fmod(list.time, SHADING_TIME_WRAP));
    m_clips.clear();
    // The bottom entries, no clip and full opacity, stay for the whole build, so back() can be
    // read at any time. The pops below leave them in place even when there are more pops than
    // pushes.
    m_clips.push_back({.clipped = false, .min = {}, .max = {}});
    m_opacities.clear();
    m_opacities.push_back(1);

    for (const DrawList::Command& command : list.commands()) {
        switch (command.kind) {
            case DrawList::Kind::Quad: AddQuad(list.quad(command.index), frame); break;
            case DrawList::Kind::Text: AddText(list.text(command.index), frame); break;
            case DrawList::Kind::Mesh: {
                const MeshDraw& draw = list.mesh(command.index);
                if (draw.mesh == nullptr) {
                    break;
                }
                // A hull takes the unlit program whatever its material. Opacity goes into the
                // tint's alpha alone, as the tint is not premultiplied here. The joints are only a
                // view, so the drawer's matrices must outlive the batch.
                Batch batch{
                    .program = draw.material == Material::Toon && draw.hull == 0 ? Program::Toon : Program::Unlit,
                    .clipped = m_clips.back().clipped,
                    .clip = ClipInDevice(),
                    .mesh = draw.mesh,
                    .transform = draw.transform,
                    .tint = draw.tint * glm::vec4(1, 1, 1, m_opacities.back()),
                    .hull = draw.hull,
                    .hull_shade = draw.hull_shade,
                    .depth = draw.depth,
                    .decal = draw.decal,
                    .joints = draw.joints,
                    .mesh_first = draw.first_index,
                    .mesh_count = draw.index_count,
                    .shadow = draw.shadow};
                frame.batches.push_back(batch);
                break;
            }
            case DrawList::Kind::PushClip: {
                const DrawList::Clip& clip = list.clip(command.index);
                ClipState next{.clipped = true, .min = clip.min, .max = clip.max};
                // The stored clip is already cut by all the enclosing ones, so the top entry is
                // enough and a pop restores the outer clip. (2, 1) to (6, 3) inside (0, 0) to (4,
                // 4) leaves (2, 1) to (4, 3). Rectangles that do not meet leave a min above its
                // max.
                if (m_clips.back().clipped) {
                    next.min = glm::max(next.min, m_clips.back().min);
                    next.max = glm::min(next.max, m_clips.back().max);
                }
                m_clips.push_back(next);
                break;
            }
            case DrawList::Kind::PopClip:
                if (m_clips.size() > 1) {
                    m_clips.pop_back();
                }
                break;
            case DrawList::Kind::PushOpacity:
                m_opacities.push_back(m_opacities.back() * list.opacity(command.index));
                break;
            case DrawList::Kind::PopOpacity:
                if (m_opacities.size() > 1) {
                    m_opacities.pop_back();
                }
                break;
        }
    }
}

glm::vec4 Batcher::ClipInDevice() const {
    const ClipState& clip = m_clips.back();
    if (!clip.clipped) {
        return {-1, -1, 1, 1};
    }
    // Two corners are enough because the projection only scales and shifts: the rectangle stays
    // axis-aligned and w stays 1, so no division is needed.
    const glm::vec4 low = m_view_projection * glm::vec4(clip.min, 0, 1);
    const glm::vec4 high = m_view_projection * glm::vec4(clip.max, 0, 1);
    return {low.x, low.y, high.x, high.y};
}

Batch& Batcher::Open(FlatMode mode, TextureId texture, BatchedFrame& frame) {
    const bool clipped = m_clips.back().clipped;
    const glm::vec4 clip = ClipInDevice();
    const bool glyph = mode == FlatMode::Glyph;
    // Only the newest batch may grow: joining an older one would break the painter's order and the
    // unbroken index range. A quad of page 3, text of font page 7 and another quad of page 3 share
    // one batch; a quad of page 4 then starts a new one. Clips are compared by value, so a push
    // and pop with nothing drawn between them split nothing.
    if (!frame.batches.empty()) {
        Batch& last = frame.batches.back();
        TextureId& slot = glyph ? last.glyphs : last.texture;
        if (last.mesh == nullptr && (slot == UNUSED_TEXTURE || slot == texture) && last.clipped == clipped &&
            (!clipped || last.clip == clip)) {
            slot = texture;
            return last;
        }
    }
    // The reference returned points into the vector, so it holds only until the next batch is
    // added.
    frame.batches.push_back({.program = Program::Flat,
                             .texture = glyph ? UNUSED_TEXTURE : texture,
                             .glyphs = glyph ? texture : UNUSED_TEXTURE,
                             .clipped = clipped,
                             .clip = clip,
                             .first_index = static_cast<uint32_t>(frame.indices.size())});
    return frame.batches.back();
}

void Batcher::AddQuad(const Quad& quad, BatchedFrame& frame) {
    // Tested before Open, so that a quad that cannot be seen neither starts a batch nor takes a
    // texture slot.
    if (m_clips.back().clipped &&
        (m_clips.back().min.x >= m_clips.back().max.x || m_clips.back().min.y >= m_clips.back().max.y)) {
        return;  // clipped away entirely
    }
    const FlatMode mode = quad.blend == Blend::Additive ? FlatMode::AdditiveSprite : FlatMode::Sprite;
    Batch& batch = Open(mode, quad.texture, frame);
    const float outline = quad.shading == Shading::Sheen ? GraphicShape(quad) : 0.0F;
    // Indices count from the start of the frame's vertices, not the batch's, so the base must be
    // read before the corners are added.
    const auto base = static_cast<uint32_t>(frame.vertices.size());
    for (const QuadVertex& corner : quad.corners) {
        frame.vertices.push_back({.x = corner.position.x,
                                  .y = corner.position.y,
                                  .z = corner.position.z,
                                  .u = corner.uv.x,
                                  .v = corner.uv.y,
                                  .u2 = corner.uv2.x,
                                  .v2 = corner.uv2.y,
                                  .color = Pack(corner.color, m_opacities.back()),
                                  .outline_color = 0,
                                  .outline = outline,
                                  .mode = float(mode),
                                  .shading = float(quad.shading)});
    }
    for (const uint32_t index : {0U, 1U, 2U, 0U, 2U, 3U}) {
        frame.indices.push_back(base + index);
    }
    batch.index_count += 6;
}

// Each glyph is one quad; the run's shadows go first, so that no shadow falls on a neighbouring letter.
void Batcher::AddText(const TextRun& run, BatchedFrame& frame) {
    const TextLayout* layout = run.layout;
    if (layout == nullptr || layout->font() == nullptr || layout->glyphs().empty()) {
        return;
    }
    const Font& font = *layout->font();
    const float opacity = m_opacities.back();
    // From a fraction of the font size to the units of the glyph texture's distances.
    const float outline = run.outline * font.distance_per_em();
    const size_t count = run.visible_glyphs < 0 ? layout->glyphs().size()
                                                : std::min(layout->glyphs().size(), size_t(run.visible_glyphs));
    Batch& batch = Open(FlatMode::Glyph, font.texture(), frame);
    // Adds vertices and indices but no batches, so `batch` stays valid through both passes.
    // `shift` is in layout units, where y grows downwards.
    const auto emit = [&](glm::vec2 shift, bool shadow) {
        for (size_t i = 0; i < count; ++i) {
            const TextLayout::Glyph& glyph = layout->glyphs()[i];
            const float height = glyph.line_bottom - glyph.line_top;
            const auto fill = [&](float y) {
                if (shadow) {
                    return run.shadow_color;
                }
                if (glyph.tinted) {
                    return glyph.color;
                }
                // The gradient follows the line and not the glyph, so letters of different heights
                // match. In a line from 10 to 30, a corner at 25 is 0.75 of the way to the bottom
                // colour. A line of no height takes the top colour.
                const float along = height > 0 ? std::clamp((y - glyph.line_top) / height, 0.0F, 1.0F) : 0.0F;
                return run.color + (run.color_bottom - run.color) * along;
            };
            // In the shadow pass the edge has the shadow's colour too, so the shadow takes the
            // shape of the outlined letter in one colour.
            const uint32_t edge = Pack(shadow ? run.shadow_color : run.outline_color, opacity);
            // The larger y comes first because y is flipped below, which makes this the bottom
            // left corner in the world, the same order as a quad's.
            const glm::vec2 corners[4] = {{glyph.min.x, glyph.max.y},
                                          {glyph.max.x, glyph.max.y},
                                          {glyph.max.x, glyph.min.y},
                                          {glyph.min.x, glyph.min.y}};
            const glm::vec2 uvs[4] = {
                {glyph.uv.x, glyph.uv.y}, {glyph.uv.z, glyph.uv.y}, {glyph.uv.z, glyph.uv.w}, {glyph.uv.x, glyph.uv.w}};
            const auto base = static_cast<uint32_t>(frame.vertices.size());
            for (int c = 0; c < 4; ++c) {
                // The shift moves only the position; the fill is still taken at the unshifted
                // corner.
                const glm::vec2 local = corners[c] + shift;
                frame.vertices.push_back({.x = run.origin.x + local.x * run.scale,
                                          .y = run.origin.y - local.y * run.scale,
                                          .z = run.origin.z,
                                          .u = uvs[c].x,
                                          .v = uvs[c].y,
                                          .u2 = 0,
                                          .v2 = 0,
                                          .color = Pack(fill(corners[c].y), opacity),
                                          .outline_color = edge,
                                          .outline = outline,
                                          .mode = float(FlatMode::Glyph),
                                          .shading = float(Shading::Plain)});
            }
            for (const uint32_t index : {0U, 1U, 2U, 0U, 2U, 3U}) {
                frame.indices.push_back(base + index);
            }
            batch.index_count += 6;
        }
    };
    // A positive shadow falls below the text: 0.1 at a layout size of 40 moves it down by 4 layout
    // units, before the run's scale.
    if (run.shadow != 0 && run.shadow_color.a > 0) {
        emit({0, run.shadow * layout->size()}, true);
    }
    emit({0, 0}, false);
}

}  // namespace engine

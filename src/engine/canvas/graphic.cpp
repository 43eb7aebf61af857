/*
 * Keeps a cached mesh for a canvas element and emits it every frame. Draw rebuilds the mesh when
 * it is marked dirty or the rectangle has changed, letting Populate make the quads and the
 * object's modifiers alter them. Vertices stay in local space, so moving the object needs no
 * rebuild, and opacity and clip from the canvas are applied only while drawing.
 */
#include "engine/canvas/graphic.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"

namespace engine {

// Leaves out the cached rectangle pointer, the mesh and the canvas state, which belong to the
// source's object; the copy starts dirty and makes its own.
Graphic::Graphic(const Graphic& other)
    : Component(other), Tinted(other), blend(other.blend), shading(other.shading), m_color(other.m_color) {}

void Graphic::color(const Color& color) {
    if (color == m_color) return;
    m_color = color;
    m_dirty = true;
}

RectTransform* Graphic::rect_transform() const {
    // The lookup is repeated only after the object's set of components has changed.
    if (m_rect_version != object().component_version()) {
        m_rect = object().GetComponent<RectTransform>();
        m_rect_version = object().component_version();
    }
    return m_rect;
}

Rect Graphic::rect() const {
    if (const RectTransform* rect = rect_transform()) return rect->rect();
    const glm::vec2 size = natural_size();
    return {-size * 0.5f, size};
}

Rect Graphic::WorldBounds() const {
    const Rect local = rect();
    const Transform& transform = object().transform();
    glm::vec2 lo(std::numeric_limits<float>::max());
    glm::vec2 hi(std::numeric_limits<float>::lowest());
    for (glm::vec2 corner :
         {local.min(), local.max(), glm::vec2(local.min().x, local.max().y), glm::vec2(local.max().x, local.min().y)}) {
        const glm::vec3 world = transform.TransformPoint({corner, 0});
        lo = glm::min(lo, glm::vec2(world));
        hi = glm::max(hi, glm::vec2(world));
    }
    return {lo, hi - lo};
}

void Graphic::Remap(const CopyMap&) {
    m_rect = nullptr;
    // This value matches no ordinary component version, so the next rect_transform call looks the
    // pointer up again.
    m_rect_version = ~0u;
    m_dirty = true;
}

void Graphic::Rebuild() {
    m_vertices.clear();
    m_built_rect = rect();
    Populate(m_vertices);
    Object& owner = object();
    for (size_t i = 0; i < owner.component_count(); ++i) {
        Component& component = owner.component(i);
        if (!component.is_active_and_enabled()) continue;
        if (auto* modifier = dynamic_cast<MeshModifier*>(&component)) modifier->ModifyMesh(m_vertices);
    }
    // Cleared last, so SetVerticesDirty called from inside Populate or a modifier does not cause
    // another build.
    m_dirty = false;
}

void Graphic::Draw(DrawList& list) {
    const float alpha = m_color.a * m_inherited_alpha;
    // An invisible graphic skips the rebuild too; its dirty flag stays set until it shows again.
    if (alpha <= 0.0f) return;
    if (m_dirty || rect() != m_built_rect) Rebuild();
    if (m_clip) {
        // Cull what lies wholly outside the mask; the rest is clipped by the renderer.
        const Rect bounds = WorldBounds();
        if (bounds.max().x < m_clip->min().x || bounds.max().y < m_clip->min().y || bounds.min().x > m_clip->max().x ||
            bounds.min().y > m_clip->max().y) {
            return;
        }
        list.PushClip(m_clip->min(), m_clip->max());
    }
    // Only the inherited opacity is passed, as the vertices carry the graphic's own: 0.5 under a
    // group at 0.5 draws at 0.25.
    DrawQuads(list, m_inherited_alpha);
    DrawExtra(list, m_inherited_alpha);
    if (m_clip) list.PopClip();
}

void Graphic::DrawQuads(DrawList& list, float alpha) {
    const glm::mat4& world = object().transform().local_to_world();
    const TextureId image = texture();
    // Four vertices make a quad, and an incomplete group at the end is ignored.
    for (size_t at = 0; at + 3 < m_vertices.size(); at += 4) {
        Quad quad;
        quad.texture = image;
        quad.blend = blend;
        quad.shading = shading;
        for (size_t corner = 0; corner < 4; ++corner) {
            const CanvasVertex& vertex = m_vertices[at + corner];
            Color color = vertex.color;
            color.a *= alpha;
            quad.corners[corner] = {glm::vec3(world * glm::vec4(vertex.position, 0, 1)), vertex.uv, color.vec4(),
                                    vertex.uv2};
        }
        list.Add(quad);
    }
}

void Graphic::DrawExtra(DrawList&, float) {}

}  // namespace engine

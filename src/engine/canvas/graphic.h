#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <vector>

#include "engine/animation/tinted.h"
#include "engine/canvas/rect.h"
#include "engine/maths/color.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

/// One corner of a graphic's mesh, in the graphic's local space. `uv2` is a second set of texture coordinates that
/// the graphic's `shading` reads; a graphic leaves it at 0 and mesh modifiers fill it.
struct CanvasVertex {
    glm::vec2 position{0};
    glm::vec2 uv{0};
    Color color;
    glm::vec2 uv2{0};
};

/// Changes a graphic's vertices after the graphic has made them (a typing effect, a gradient). Put on the graphic's
/// object; modifiers run in the order of the object's components, whenever the graphic makes its mesh, so a modifier
/// whose effect changes calls the graphic's `SetVerticesDirty`.
class MeshModifier {
public:
    virtual ~MeshModifier() = default;
    /// `vertices` holds quads, four corners each, lower left first and counter-clockwise.
    virtual void ModifyMesh(std::vector<CanvasVertex>& vertices) = 0;
};

/// Something a canvas draws: it makes its quads in local space from its rectangle (`Populate`) when it has changed,
/// and each frame the scene draws them in the world with the opacity of its groups and the clip of its masks.
class Graphic : public Component, public Tinted {
public:
    Graphic() = default;
    Graphic(const Graphic& other);
    Graphic& operator=(const Graphic&) = delete;

    /// How the graphic's quads meet what is below them: glows add.
    Blend blend = Blend::Normal;
    /// What its fragments add to their texels: a sheen, a glow.
    Shading shading = Shading::Plain;

    const Color& color() const { return m_color; }
    void color(const Color& color);
    Color tint() const override { return m_color; }
    void tint(const Color& color) override { this->color(color); }

    /// The rectangle to fill: the object's canvas rectangle, or a graphic's own size outside a canvas.
    Rect rect() const;
    RectTransform* rect_transform() const;

    /// The world rectangle that the graphic covers, as of now.
    Rect WorldBounds() const;

    /// Makes the mesh again before the next draw.
    void SetVerticesDirty() { m_dirty = true; }

    /// Set by the canvas's layout: the product of the opacities of the groups above, and the world rectangle of the
    /// masks above, if any.
    void SetCanvasState(float alpha, const std::optional<Rect>& clip) {
        m_inherited_alpha = alpha;
        m_clip = clip;
    }

    void OnEnable() override { m_dirty = true; }
    void Draw(DrawList& list) override;
    void Remap(const CopyMap& map) override;

protected:
    /// Appends this graphic's quads, local space, four corners each, lower left first and counter-clockwise.
    virtual void Populate(std::vector<CanvasVertex>& vertices) = 0;
    virtual TextureId texture() const { return WHITE_TEXTURE; }
    /// A graphic without a canvas rectangle fills this, centred on its object.
    virtual glm::vec2 natural_size() const { return {1, 1}; }

    /// Emits what is not quads (text runs); quads are emitted by the base.
    virtual void DrawExtra(DrawList& list, float alpha);
    /// Draws the cached quads with their alpha multiplied by `alpha`.
    void DrawQuads(DrawList& list, float alpha);

    Color m_color;

private:
    void Rebuild();

    mutable RectTransform* m_rect = nullptr;
    mutable uint32_t m_rect_version = ~0u;
    std::vector<CanvasVertex> m_vertices;
    Rect m_built_rect;
    float m_inherited_alpha = 1;
    std::optional<Rect> m_clip;
    bool m_dirty = true;
};

}  // namespace engine

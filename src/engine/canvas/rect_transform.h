#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <optional>

#include "engine/canvas/rect.h"
#include "engine/scene/component.h"

namespace engine {

class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutContent;
class LayoutElement;
class LayoutGroup;
class RectMask;

/// The rectangle of a canvas element, placed against its parent's rectangle: `anchor_min` and `anchor_max` mark, as
/// fractions of the parent's size, the corners that the element's corners follow; `size_delta` is how much larger
/// than that span the element is; `anchored_position` is where its `pivot` sits relative to the anchors' reference
/// point. The canvas's layout step turns these into the object's local position and the rectangle's size, once a
/// frame, after the late updates; between layouts the last result holds. Moving the object's transform in x or y
/// (a clip, a scroll, a tween) moves its anchored position with it, as if the anchored position had been set.
///
/// A parent's layout group may drive the element's anchors, position and size; a component may register itself as
/// driving some of them (`Drive`) so that others know.
class RectTransform final : public Component {
public:
    glm::vec2 anchor_min() const { return m_anchor_min; }
    void anchor_min(glm::vec2 value);
    glm::vec2 anchor_max() const { return m_anchor_max; }
    void anchor_max(glm::vec2 value);
    glm::vec2 pivot() const { return m_pivot; }
    void pivot(glm::vec2 value);
    glm::vec2 anchored_position() const { return m_anchored_position; }
    void anchored_position(glm::vec2 value);
    glm::vec2 size_delta() const { return m_size_delta; }
    void size_delta(glm::vec2 value);

    /// The lower-left and upper-right corners relative to the anchors, as the rectangle's offsets.
    glm::vec2 offset_min() const;
    void offset_min(glm::vec2 value);
    glm::vec2 offset_max() const;
    void offset_max(glm::vec2 value);
    /// Sets the size along one axis (0 for x, 1 for y) whatever the anchors.
    void SetSize(int axis, float size);

    /// The rectangle in the object's local space, the pivot at the origin, as of the last layout.
    const Rect& rect() const { return m_rect; }
    /// The rectangle's corners in the world, lower left first and counter-clockwise.
    void WorldCorners(glm::vec3 (&corners)[4]) const;

    /// Places the element against a parent rectangle (in the parent's local space): sets the rectangle and the
    /// object's local x and y. Tells the object's components when the size changed.
    void Place(const Rect& parent);
    /// The rectangle as the last layout left it, without placing: for the canvas, which sizes itself.
    void SetRect(const Rect& rect);

    /// The component that has said it sets this rectangle's size (none when nothing has), so that others leave it.
    Component* driven_by() const { return m_driven_by; }
    void Drive(Component* by) { m_driven_by = by; }

    /// The components of the element that layout and drawing ask for, found once each time the object's components
    /// change: looking them up every frame would cost more than the layout itself.
    struct Parts {
        static constexpr size_t MOST_GRAPHICS = 4;
        LayoutGroup* group = nullptr;
        LayoutContent* content = nullptr;
        LayoutElement* element = nullptr;
        ContentSizeFitter* fitter = nullptr;
        CanvasGroup* fade = nullptr;
        RectMask* mask = nullptr;
        std::array<Graphic*, MOST_GRAPHICS> graphics{};
        size_t graphic_count = 0;
    };
    const Parts& parts() const;

    void Remap(const CopyMap& map) override;
    static void Register();

private:
    void SizeChanged();

    glm::vec2 m_anchor_min{0.5f};
    glm::vec2 m_anchor_max{0.5f};
    glm::vec2 m_pivot{0.5f};
    glm::vec2 m_anchored_position{0};
    glm::vec2 m_size_delta{100};
    Rect m_rect{{-50, -50}, {100, 100}};
    Component* m_driven_by = nullptr;
    std::optional<glm::vec2> m_placed;  // the local x and y that the last layout wrote
    mutable Parts m_parts;
    mutable uint32_t m_parts_version = ~0u;
};

/// Told when the rectangle of its object changed size in a layout.
class RectListener {
public:
    virtual ~RectListener() = default;
    virtual void OnRectSizeChanged() = 0;
};

}  // namespace engine

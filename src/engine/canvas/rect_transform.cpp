/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle.
 * The setters and the properties only store values; Place works out the result against the
 * parent's rectangle, and SetRect tells listeners on the same object when the size changed. Place
 * also remembers the position it wrote, so that a move of the transform made in between is carried
 * into the anchored position. Separately, parts() caches the components that layout looks for,
 * keyed by the object's component version.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/layout_group.h"
#include "engine/scene/component_types.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"

namespace engine {

void RectTransform::anchor_min(glm::vec2 value) { m_anchor_min = value; }
void RectTransform::anchor_max(glm::vec2 value) { m_anchor_max = value; }
void RectTransform::pivot(glm::vec2 value) { m_pivot = value; }
void RectTransform::anchored_position(glm::vec2 value) { m_anchored_position = value; }
void RectTransform::size_delta(glm::vec2 value) { m_size_delta = value; }

// With a parent span s: the element's size is s·(max − min) + size_delta, and its pivot sits at anchored_position
// from the anchors' point at pivot's fraction between them. The offsets are the corners relative to the anchors.
glm::vec2 RectTransform::offset_min() const { return m_anchored_position - m_size_delta * m_pivot; }

// Moves the lower-left corner and keeps the upper-right one. With size delta 100, position 0 and
// pivot 0.5 the offset is -50; setting -70 shifts by -20, so the size becomes 120 and the position
// -10, and the upper offset stays -10 + 60 = 50.
void RectTransform::offset_min(glm::vec2 value) {
    const glm::vec2 shift = value - offset_min();
    m_size_delta -= shift;
    m_anchored_position += shift * (glm::vec2(1) - m_pivot);
}

glm::vec2 RectTransform::offset_max() const { return m_anchored_position + m_size_delta * (glm::vec2(1) - m_pivot); }

// The mirror case: the upper-right corner moves and the lower-left stays, so the position takes
// the pivot's share of the shift, not the remainder.
void RectTransform::offset_max(glm::vec2 value) {
    const glm::vec2 shift = value - offset_max();
    m_size_delta += shift;
    m_anchored_position += shift * m_pivot;
}

void RectTransform::SetSize(int axis, float size) {
    // The parent's span is only known at layout; the last rectangle tells it.
    const float span_part = m_rect.size[axis] - m_size_delta[axis];
    // Just after a layout, a stretched element 380 wide with a size delta of -20 has a span of
    // 400, so asking for 300 stores -100. The rectangle itself changes at the next Place.
    m_size_delta[axis] = size - span_part;
}

void RectTransform::WorldCorners(glm::vec3 (&corners)[4]) const {
    const Transform& transform = object().transform();
    const glm::vec2 lo = m_rect.min();
    const glm::vec2 hi = m_rect.max();
    corners[0] = transform.TransformPoint({lo.x, lo.y, 0});
    corners[1] = transform.TransformPoint({hi.x, lo.y, 0});
    corners[2] = transform.TransformPoint({hi.x, hi.y, 0});
    corners[3] = transform.TransformPoint({lo.x, hi.y, 0});
}

void RectTransform::Place(const Rect& parent) {
    Transform& transform = object().transform();
    const glm::vec3 position = transform.local_position();
    // Has to come before the new position is worked out, or the move would be overwritten. Placed
    // at x 10 and found at 25, the element gains 15 in anchored position. On the first Place
    // nothing is remembered, so the transform's earlier x and y are simply replaced.
    if (m_placed && (position.x != m_placed->x || position.y != m_placed->y)) {
        m_anchored_position += glm::vec2(position) - *m_placed;
    }
    const glm::vec2 span = parent.size * (m_anchor_max - m_anchor_min);
    const glm::vec2 size = span + m_size_delta;
    // A parent from -200 with width 400, anchors 0 and 1, size delta -20 and pivot 0.5 gives a
    // size of 380 and an anchor point of -200 + 400 · 0.5 = 0, so the rectangle runs from -190 to
    // 190.
    const glm::vec2 anchor_point =
        parent.position + parent.size * (m_anchor_min + (m_anchor_max - m_anchor_min) * m_pivot);
    const glm::vec2 local = anchor_point + m_anchored_position;
    // z is not layout's to set and is passed through.
    if (position.x != local.x || position.y != local.y) transform.local_position({local.x, local.y, position.z});
    // Holds the very values written, since the check at the top compares floats exactly.
    m_placed = local;
    SetRect({-size * m_pivot, size});
}

void RectTransform::SetRect(const Rect& rect) {
    if (rect == m_rect) return;
    const bool resized = rect.size != m_rect.size;
    // Stored before the listeners run, so that they read the new rectangle. A change of position
    // alone, as from a new pivot, is stored without telling them.
    m_rect = rect;
    if (resized) SizeChanged();
}

void RectTransform::SizeChanged() {
    Object& owner = object();
    for (size_t i = 0; i < owner.component_count(); ++i) {
        // RectListener is not a Component, so only a dynamic cast can find it. A listener that is
        // disabled at this moment misses the change.
        auto* listener = dynamic_cast<RectListener*>(&owner.component(i));
        if (listener && owner.component(i).is_active_and_enabled()) listener->OnRectSizeChanged();
    }
}

// A copied rectangle carries pointers into the source object. The driver is translated through the
// map, and the parts are marked stale so that the next parts() looks them up on the copy.
void RectTransform::Remap(const CopyMap& map) {
    map.Remap(m_driven_by);
    m_parts_version = ~0u;
}

const RectTransform::Parts& RectTransform::parts() const {
    const Object& owner = object();
    if (m_parts_version == owner.component_version()) return m_parts;
    // Starts from empty so that no pointer to a removed component survives.
    m_parts = {};
    for (size_t i = 0; i < owner.component_count(); ++i) {
        Component& component = owner.component(i);
        if (component.Is<RectTransform>()) continue;
        // One component may fill several places: a SpriteImage is both a graphic and the content.
        // Graphics beyond MOST_GRAPHICS are left out; of the other kinds the first found is kept.
        // Disabled components are listed too, so users of the parts check for that themselves.
        if (auto* graphic = dynamic_cast<Graphic*>(&component);
            graphic && m_parts.graphic_count < Parts::MOST_GRAPHICS) {
            m_parts.graphics[m_parts.graphic_count++] = graphic;
        }
        if (!m_parts.group) m_parts.group = dynamic_cast<LayoutGroup*>(&component);
        if (!m_parts.content) m_parts.content = dynamic_cast<LayoutContent*>(&component);
        if (!m_parts.element && component.Is<LayoutElement>())
            m_parts.element = static_cast<LayoutElement*>(&component);
        if (!m_parts.fitter && component.Is<ContentSizeFitter>()) {
            m_parts.fitter = static_cast<ContentSizeFitter*>(&component);
        }
        if (!m_parts.fade && component.Is<CanvasGroup>()) m_parts.fade = static_cast<CanvasGroup*>(&component);
        if (!m_parts.mask && component.Is<RectMask>()) m_parts.mask = static_cast<RectMask*>(&component);
    }
    m_parts_version = owner.component_version();
    return m_parts;
}

void RectTransform::Register() {
    // Makes a setter for one field; text that does not parse leaves the field unchanged and
    // reports failure.
    auto vec2 = [](glm::vec2 RectTransform::*field) {
        return [field](RectTransform& rect, std::string_view text) {
            auto value = property_text::Vec2(text);
            if (value) rect.*field = *value;
            return value.has_value();
        };
    };
    ComponentTypes::Register<RectTransform>("Rect")
        .Property("anchor-min", vec2(&RectTransform::m_anchor_min))
        .Property("anchor-max", vec2(&RectTransform::m_anchor_max))
        .Property("anchors",
                  [](RectTransform& rect, std::string_view text) {
                      auto value = property_text::Vec4(text);
                      if (value) {
                          // Order in the text: min x, min y, max x, max y.
                          rect.m_anchor_min = {value->x, value->y};
                          rect.m_anchor_max = {value->z, value->w};
                      }
                      return value.has_value();
                  })
        .Property("pivot", vec2(&RectTransform::m_pivot))
        .Property("position", vec2(&RectTransform::m_anchored_position))
        .Property("size", vec2(&RectTransform::m_size_delta))
        .Property("stretch",
                  // Fills the parent, inset by "left bottom right top".
                  [](RectTransform& rect, std::string_view text) {
                      auto value = property_text::Vec4(text);
                      if (value) {
                          rect.m_anchor_min = {0, 0};
                          rect.m_anchor_max = {1, 1};
                          // The position below is worked out for a centred pivot; another pivot
                          // set afterwards would shift the edges.
                          rect.m_pivot = {0.5f, 0.5f};
                          // "10 20 30 40" gives a size delta of -40, -60 and a position of -10,
                          // -10. In a parent 400 wide the element is 360 wide with its centre at
                          // 190, so it runs from 10 to 370.
                          rect.m_size_delta = {-value->x - value->z, -value->y - value->w};
                          rect.m_anchored_position = {(value->x - value->z) * 0.5f, (value->y - value->w) * 0.5f};
                      }
                      return value.has_value();
                  });
}

}  // namespace engine

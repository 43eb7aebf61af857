/*
 * Measures and places the children of rows, columns and grids. Measuring climbs the tree:
 * PreferredSizeOf asks a child's layout element, nested group or content, and a nested row or
 * column asks the same of its own children. Arranging reaches one level down: Arrange writes
 * anchors, size and position into each child's RectTransform, and the child's rectangle follows
 * when it is next placed. Both walk the children through ForEachChild, so they agree on who takes
 * part. Places are worked out from the top left with y down, and PlaceChild alone turns them to y
 * up.
 */
#include "engine/canvas/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/layout_element.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

// Children that a group arranges: active, with a rectangle, not set to be left alone.
bool TakesPart(Object& child) {
    if (!child.active_self()) return false;
    const RectTransform* rect = child.GetComponent<RectTransform>();
    if (!rect) return false;
    const LayoutElement* element = rect->parts().element;
    return !(element && element->ignore_layout);
}

// Puts a child's rectangle at `position` (its top-left corner, from the group's top-left corner, y down) with `size`.
void PlaceChild(RectTransform& rect, glm::vec2 position, glm::vec2 size) {
    // With both anchors on the parent's top-left corner the span between them is zero, so
    // size_delta is the whole size.
    rect.anchor_min({0, 1});
    rect.anchor_max({0, 1});
    rect.size_delta(size);
    const glm::vec2 pivot = rect.pivot();
    // The anchored position belongs to the pivot, and y turns upward here. Position 10, 20 with
    // size 100, 40 and a centred pivot gives x = 10 + 50 = 60 and y = -20 - 40 · 0.5 = -40.
    rect.anchored_position({position.x + size.x * pivot.x, -position.y - size.y * (1 - pivot.y)});
}

}  // namespace

// Defined here and not in the header, so it can only be instantiated in this file. The rectangle
// can be dereferenced unchecked because TakesPart has already found one.
template <class Visit>
void LayoutGroup::ForEachChild(Visit visit) const {
    Object& owner = object();
    for (size_t i = 0; i < owner.child_count(); ++i) {
        Object& child = owner.child(i);
        if (TakesPart(child)) visit(child, *child.GetComponent<RectTransform>());
    }
}

glm::vec2 PreferredSizeOf(Object& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) return glm::vec2(0);
    const RectTransform::Parts& parts = rect->parts();
    glm::vec2 size{-1};
    const LayoutElement* element = parts.element;
    if (element) size = {element->preferred_width, element->preferred_height};
    // With both sizes set the content is not measured, which for a nested group spares a walk
    // through its children.
    if (size.x >= 0 && size.y >= 0) return size;
    glm::vec2 content{0};
    // A group comes before content on the same object. A disabled group is passed over, and the
    // content or the rectangle answers instead.
    if (parts.group && parts.group->is_active_and_enabled()) {
        content = parts.group->PreferredSize();
    } else if (parts.content) {
        // The width is the one the last placement left, as the width about to be given is not
        // known yet. It decides where a wrapping text breaks, and so its height.
        content = parts.content->PreferredContentSize(rect->rect().size.x);
    } else {
        content = rect->rect().size;
    }
    // Only an axis still negative is filled in: a preferred width of 80 with a height of -1 keeps
    // the 80 and takes the content's height.
    if (size.x < 0) size.x = content.x;
    if (size.y < 0) size.y = content.y;
    if (element) size = glm::max(size, glm::vec2(element->min_width, element->min_height));
    return size;
}

// Adds up along the axis and takes the largest across it. A row of 40 x 20 and 60 x 30 with
// spacing 10 and padding 5 all round wants 40 + 60 + 10 + 10 = 120 by 30 + 10 = 40. Without
// children it is the padding alone.
glm::vec2 LinearLayoutGroup::PreferredSize() const {
    glm::vec2 size{0};
    int count = 0;
    ForEachChild([&](Object& child, RectTransform& rect) {
        const bool controls[2] = {control_width, control_height};
        const glm::vec2 preferred = PreferredSizeOf(child);
        glm::vec2 used;
        for (int axis = 0; axis < 2; ++axis) used[axis] = controls[axis] ? preferred[axis] : rect.rect().size[axis];
        size[m_axis] += used[m_axis];
        size[1 - m_axis] = std::max(size[1 - m_axis], used[1 - m_axis]);
        ++count;
    });
    if (count > 1) size[m_axis] += spacing * float(count - 1);
    return size + glm::vec2(padding_left() + padding_right(), padding_top() + padding_bottom());
}

void LinearLayoutGroup::Arrange(glm::vec2 size) {
    const bool controls[2] = {control_width, control_height};
    const bool expands[2] = {expand_width, expand_height};
    const glm::vec2 inner = size - glm::vec2(padding_left() + padding_right(), padding_top() + padding_bottom());
    // First the sizes, then the free space shared out, then the places.
    struct Entry {
        RectTransform* rect;
        glm::vec2 size;
        float flexible;
    };
    // One buffer per thread, shared by all rows and columns to save an allocation per call.
    // Nothing called while it is in use may run Arrange on another of them, as that would clear it
    // midway.
    thread_local std::vector<Entry> entries;
    entries.clear();
    float used = 0;
    float flexible_total = 0;
    ForEachChild([&](Object& child, RectTransform& rect) {
        const glm::vec2 preferred = PreferredSizeOf(child);
        // An axis that the group does not control keeps the child's current size.
        Entry entry{&rect, rect.rect().size, 0};
        for (int axis = 0; axis < 2; ++axis) {
            if (controls[axis]) entry.size[axis] = preferred[axis];
        }
        const LayoutElement* element = rect.parts().element;
        entry.flexible = element && element->flexible(m_axis) > 0 ? element->flexible(m_axis) : 0.0f;
        // Expanding gives a weight of 1 to children that have none, so they share with the
        // flexible ones instead of being left out.
        if (expands[m_axis] && entry.flexible == 0) entry.flexible = 1;
        // Across the axis there is nobody to share with, so the child takes the full inner size,
        // even where that is less than it prefers.
        if (expands[1 - m_axis] && controls[1 - m_axis]) entry.size[1 - m_axis] = inner[1 - m_axis];
        used += entry.size[m_axis];
        flexible_total += entry.flexible;
        entries.push_back(entry);
    });
    // Also keeps the unsigned size() - 1 below from wrapping round.
    if (entries.empty()) return;
    used += spacing * float(entries.size() - 1);
    float free = inner[m_axis] - used;
    // Shares by weight. Inner 300 with children of 100 and 50 and spacing 10 leaves 140; weights 1
    // and 3 add 35 and 105, giving 135 + 10 + 155 = 300.
    if (free > 0 && flexible_total > 0 && controls[m_axis]) {
        for (Entry& entry : entries) entry.size[m_axis] += free * entry.flexible / flexible_total;
        // The children now fill the axis, so the alignment below has nothing left to shift.
        free = 0;
    }
    const float alignment[2] = {child_alignment.x, child_alignment.y};
    // When the children need more than there is, they start at the padding and run over the far
    // end, whatever the alignment.
    float cursor = (m_axis == 0 ? padding_left() : padding_top()) + std::max(free, 0.0f) * alignment[m_axis];
    for (Entry& entry : entries) {
        glm::vec2 position;
        position[m_axis] = cursor;
        const float cross_free = inner[1 - m_axis] - entry.size[1 - m_axis];
        position[1 - m_axis] = (m_axis == 0 ? padding_top() : padding_left()) + cross_free * alignment[1 - m_axis];
        PlaceChild(*entry.rect, position, entry.size);
        cursor += entry.size[m_axis] + spacing;
    }
}

int GridLayoutGroup::ColumnsFor(float width) const {
    if (columns > 0) return columns;
    const float inner = width - padding_left() - padding_right();
    // n cells need n widths but only n - 1 gaps, hence one spacing added to the inner width. Cells
    // of 100 with spacing 10 in 320 give 330 / 110 = 3; in 319 they give 2. At least 1, because
    // callers divide by the result.
    return std::max(1, int(std::floor((inner + cell_spacing.x) / (cell_size.x + cell_spacing.x))));
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    int count = 0;
    ForEachChild([&](Object&, RectTransform&) { ++count; });
    // The height depends on how many cells fit across, so the width of the last Arrange is used.
    // Before the first one there is none, and a grid without set columns measures as a single
    // column.
    const int per_row = ColumnsFor(m_last_width > 0 ? m_last_width : cell_size.x * float(std::max(columns, 1)));
    // Rounds up: 7 children at 3 to a row give (7 + 2) / 3 = 3 rows, and no children give 0.
    const int rows = (count + per_row - 1) / per_row;
    const int across = std::min(count, per_row);
    glm::vec2 size{cell_size.x * float(across) + cell_spacing.x * float(std::max(across - 1, 0)),
                   cell_size.y * float(rows) + cell_spacing.y * float(std::max(rows - 1, 0))};
    return size + glm::vec2(padding_left() + padding_right(), padding_top() + padding_bottom());
}

void GridLayoutGroup::Arrange(glm::vec2 size) {
    // Kept for PreferredSize, which is not told a width.
    m_last_width = size.x;
    const int per_row = ColumnsFor(size.x);
    int count = 0;
    ForEachChild([&](Object&, RectTransform&) { ++count; });
    const int across = std::min(count, per_row);
    const float used = cell_size.x * float(across) + cell_spacing.x * float(std::max(across - 1, 0));
    const float inner = size.x - padding_left() - padding_right();
    // The block of columns is aligned as a whole, so a last row that is not full still starts
    // under the first column.
    const float start = padding_left() + std::max(inner - used, 0.0f) * child_alignment.x;
    int index = 0;
    ForEachChild([&](Object&, RectTransform& rect) {
        const int row = index / per_row;
        const int column = index % per_row;
        PlaceChild(rect,
                   {start + float(column) * (cell_size.x + cell_spacing.x),
                    padding_top() + float(row) * (cell_size.y + cell_spacing.y)},
                   cell_size);
        ++index;
    });
}

namespace {
// A template so that the setters take the concrete group type. Returns the registration for the
// caller to chain its own properties onto.
template <class Group>
ComponentTypes::Registration<Group>& GroupProperties(ComponentTypes::Registration<Group>& registration) {
    return registration.Property("padding", &LayoutGroup::padding)
        .Property("spacing", &LayoutGroup::spacing)
        .Property("align", [](Group& group, std::string_view text) {
            auto value = property_text::Vec2(text);
            // Text that does not parse leaves the alignment as it was and reports failure.
            if (value) group.child_alignment = {value->x, value->y};
            return value.has_value();
        });
}
}  // namespace

namespace {
template <class Group>
void RegisterLinear(const char* name) {
    auto registration = ComponentTypes::Register<Group>(name);
    GroupProperties(registration)
        .Property("control-width", &LinearLayoutGroup::control_width)
        .Property("control-height", &LinearLayoutGroup::control_height)
        .Property("expand-width", &LinearLayoutGroup::expand_width)
        .Property("expand-height", &LinearLayoutGroup::expand_height);
}
}  // namespace

// Row and column are types of their own because each constructor fixes the axis, which has no
// property.
void LinearLayoutGroup::Register() {
    RegisterLinear<RowLayout>("Row");
    RegisterLinear<ColumnLayout>("Column");
}

void GridLayoutGroup::Register() {
    auto grid = ComponentTypes::Register<GridLayoutGroup>("Grid");
    GroupProperties(grid)
        .Property("cell-size", &GridLayoutGroup::cell_size)
        .Property("cell-spacing", &GridLayoutGroup::cell_spacing)
        .Property("columns", &GridLayoutGroup::columns);
}

}  // namespace engine

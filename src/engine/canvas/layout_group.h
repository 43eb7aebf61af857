#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/component.h"

namespace engine {

class Object;

/// Where content sits inside a larger rectangle: 0, 0.5 or 1 of the free space along each axis, from the left and
/// from the top.
struct Alignment {
    float x = 0;
    float y = 0;
};

/// Arranges the children of its object that take part in layout (active, with a rectangle, not ignoring layout)
/// in a row, a column or a grid, inside its rectangle less the padding. The canvas's layout step calls it before it
/// lays out the children, and asks it for the preferred size of its content.
class LayoutGroup : public Component {
public:
    /// Left, bottom, right, top.
    glm::vec4 padding{0};
    float spacing = 0;
    Alignment child_alignment;

    /// The size the content would like, padding included.
    virtual glm::vec2 PreferredSize() const = 0;
    /// Sets the anchors, positions and sizes of the children within `size`, the group's own rectangle.
    virtual void Arrange(glm::vec2 size) = 0;

    float padding_left() const { return padding.x; }
    float padding_bottom() const { return padding.y; }
    float padding_right() const { return padding.z; }
    float padding_top() const { return padding.w; }

protected:
    template <class Visit>
    void ForEachChild(Visit visit) const;
};

/// A row (`axis` 0) or a column (`axis` 1) of the children, in child order from the left or from the top.
class LinearLayoutGroup : public LayoutGroup {
public:
    explicit LinearLayoutGroup(int axis = 0) : m_axis(axis) {}

    /// The group sets the children's sizes to their preferred sizes along each axis.
    bool control_width = true;
    bool control_height = true;
    /// Free space is shared out to the children along each axis.
    bool expand_width = false;
    bool expand_height = false;

    int axis() const { return m_axis; }
    glm::vec2 PreferredSize() const override;
    void Arrange(glm::vec2 size) override;

    static void Register();

private:
    int m_axis;
};

/// A row of the children, from the left.
class RowLayout : public LinearLayoutGroup {
public:
    RowLayout() : LinearLayoutGroup(0) {}
};

/// A column of the children, from the top.
class ColumnLayout : public LinearLayoutGroup {
public:
    ColumnLayout() : LinearLayoutGroup(1) {}
};

/// Cells of one size in rows from the top left, `columns` to a row when it is above 0, else as many as fit.
class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cell_size{100};
    glm::vec2 cell_spacing{0};
    int columns = 0;

    /// Cells a row would hold at `width`.
    int ColumnsFor(float width) const;
    glm::vec2 PreferredSize() const override;
    void Arrange(glm::vec2 size) override;

    static void Register();

private:
    mutable float m_last_width = 0;
};

/// The preferred size of an element for layout: a layout element's setting, else its group's content, else its
/// text or image, else its rectangle's size.
glm::vec2 PreferredSizeOf(Object& object);

}  // namespace engine

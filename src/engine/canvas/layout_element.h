#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace engine {

/// Content that knows the size it would like: a text, an image.
class LayoutContent {
public:
    virtual ~LayoutContent() = default;
    /// The size the content would like, lines broken at `width` where it wraps and `width` is above 0.
    virtual glm::vec2 PreferredContentSize(float width) const = 0;
};

/// Sizes that a layout group gives an element, where the element's content would say otherwise. A negative value
/// leaves the size to the content.
class LayoutElement final : public Component {
public:
    float min_width = -1;
    float min_height = -1;
    float preferred_width = -1;
    float preferred_height = -1;
    float flexible_width = -1;
    float flexible_height = -1;
    /// Layout groups leave the element where it is.
    bool ignore_layout = false;

    float preferred(int axis) const { return axis == 0 ? preferred_width : preferred_height; }
    void preferred(int axis, float value) { (axis == 0 ? preferred_width : preferred_height) = value; }
    float flexible(int axis) const { return axis == 0 ? flexible_width : flexible_height; }

    static void Register();
};

/// Sizes its own rectangle to its content's preferred size, along the axes chosen.
class ContentSizeFitter final : public Component {
public:
    bool fit_width = false;
    bool fit_height = false;

    static void Register();
};

}  // namespace engine

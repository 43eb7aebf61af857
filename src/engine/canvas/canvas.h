#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace engine {

class RectTransform;

/// How a canvas fits the screen: its reference resolution is scaled to the screen's width, its height, or a blend
/// of the two (`match` 0 matches the width, 1 the height, on a logarithmic scale between).
class CanvasScaler final : public Component {
public:
    // A portrait picture of 1:2 that shows 7.2 world units across: one reference pixel is a hundredth of a world
    // unit, as the sprites are drawn.
    static constexpr glm::vec2 DEFAULT_REFERENCE{720, 1440};

    glm::vec2 reference_resolution = DEFAULT_REFERENCE;
    float match = 1;

    /// Screen pixels per canvas unit for a screen of `screen` pixels.
    float ScaleFactor(glm::vec2 screen) const;

    static void Register();
};

/// The root of an interface: it covers the main camera's view on a plane at depth `plane_z`, one canvas unit being
/// one reference pixel of its scaler, and lays out every canvas element below it once a frame, after the late
/// updates: rectangles, layout groups, size fitters, opacity of groups and clipping by masks. Elements of one canvas
/// draw in hierarchy order. A canvas below another canvas is only an element of it.
class Canvas final : public Component {
public:
    static constexpr float DEFAULT_PLANE_Z = 10;

    float plane_z = DEFAULT_PLANE_Z;

    /// The canvas's size in its own units, as of the last layout.
    glm::vec2 size() const;

    /// Gives the canvas a rectangle that fills its parent when it has none.
    void Awake() override;
    void Layout() override;

    static void Register();

private:
    float m_world_per_unit = 1;
};

}  // namespace engine

#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

#include "engine/render/shape_builder.h"

namespace engine {

/// A flat outline in the plane of a paint projection, in either winding.
using Polygon = std::vector<glm::vec2>;

/// Flat shapes painted onto a solid and clipped to its surface: faces, stripes and badges. A shape is projected
/// along a direction onto the solid's triangles that face it (or onto all of them, `through`), so that it follows
/// the surface exactly and never pokes out of it.
namespace paint {

/// An oval of half extents `size` turned by `degrees`, squared by `squareness` like an ellipsoid.
Polygon Oval(glm::vec2 centre, glm::vec2 size, float degrees, float squareness, int segments);
/// The part of `polygon` inside the convex counter-clockwise `window`.
Polygon Clip(const Polygon& polygon, const Polygon& window);
/// The part of `polygon` on the left of the line from `a` to `b`.
Polygon Cut(const Polygon& polygon, glm::vec2 a, glm::vec2 b);
/// The polygon wound counter-clockwise.
Polygon CounterClockwise(Polygon polygon);
/// A stroke along the Bezier curve through `path`, its half width a Bezier curve through `widths`, as quads.
std::vector<Polygon> Stroke(const std::vector<glm::vec2>& path, const std::vector<float>& widths, bool sharp);

struct Layer {
    glm::vec4 top{1};
    glm::vec4 bottom{1};
    glm::vec4 finish{0, 0, 0, 0};
    bool through = false;
};

/// Paints `polygon` (convex or not, as long as it is star-shaped enough to clip well against triangles) onto
/// `host`, seen through `view` (host space to the paint plane, the plane's x and y in the first two rows).
/// The gradient runs from the polygon's top to its bottom.
void Apply(const Shape& host, const glm::mat3& view, const Polygon& polygon, const Layer& layer, Shape& out);

}  // namespace paint

}  // namespace engine

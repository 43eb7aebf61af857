#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

/// A piece of surface being built: triangles in the shape's own space, and for each vertex where it lies along
/// the shape's gradient (0 at the start, 1 at the end). Solids are closed and wound counter-clockwise seen from
/// outside; their smooth normals average the faces around each vertex by angle.
struct Shape {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<float> gradient;
    /// Whether the gradient runs from top to bottom (the default) or is already set along the shape.
    bool gradient_by_height = true;

    size_t triangle_count() const { return indices.size() / 3; }
};

/// Builds the primitives that characters are made of, each tessellated finely enough that no edge strays more
/// than `error` model units from the true surface.
class ShapeBuilder {
public:
    explicit ShapeBuilder(float error) : m_error(error) {}

    /// The segments around a circle of `radius` that keep within the error: even, from 6 to 36.
    int Segments(float radius) const;

    /// An ellipsoid of half extents `size`, squared by `squareness` (2 is round, more is boxier), narrowing
    /// towards its top by `taper`.
    Shape Ellipsoid(glm::vec3 size, float squareness, float taper) const;
    /// A box of half extents `size` with edges rounded by `round`, narrowing towards its top by `taper`.
    Shape RoundedBox(glm::vec3 size, float round, float taper) const;
    /// A tube along the Bezier curve through `path`, its radius a Bezier curve through `radii`: capped with half
    /// spheres, or as a cone ending in a point of radius `tip` when `tip` is given.
    Shape Tube(std::span<const glm::vec3> path, std::span<const float> radii, std::optional<float> tip) const;
    /// A ring of radius `ring` around y, its tube of radius `tube`, stretched along y by `tall`.
    Shape Torus(float ring, float tube, float tall) const;

    /// A surface turned around y from a profile of (radius, height) points, its inner corners rounded by `round`.
    struct Lathe {
        std::vector<glm::vec2> profile;
        float round = 0.02F;
        float arc_degrees = 360;
        int sides = 0;         // 0: as the error asks
        glm::vec3 scallop{0};  // count, depth, lift of the scallops around the rim
        float thin = 0;        // squeezes a part-turn towards its ends
        bool seal = false;     // a part-turn's ends come down to y = 0
        bool facets = false;   // flat faces
        bool radial = false;   // the gradient runs outwards rather than down
    };
    Shape Turn(const Lathe& lathe) const;

    /// Colours a shape from `top` to `bottom` along its gradient, and finishes it.
    static void Colour(Shape& shape, glm::vec4 top, glm::vec4 bottom, glm::vec4 finish);
    /// Every normal up or down: a flat sheet that shades as one.
    static void Flatten(Shape& shape);

    /// Appends `shape` moved by `placement` to `mesh`, carried by `joint`, its triangles going to `indices`
    /// (which may be another list than the mesh's own). A mirroring placement keeps the winding outwards.
    static void Append(Mesh& mesh, std::vector<uint32_t>& indices, const Shape& shape, const glm::mat4& placement,
                       int joint);

private:
    template <class At>
    Shape Grid(int around, int along, At at, bool facets = false) const;

    float m_error;
};

}  // namespace engine

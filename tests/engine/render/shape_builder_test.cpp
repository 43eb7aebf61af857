/*
 * Checks the triangle surfaces that ShapeBuilder makes and the paint laid over them, by geometry
 * alone and without a picture. Two helpers judge a finished Shape: one walks its index triples to
 * see that the surface has no holes, the other compares its normals with the centre of its points.
 * The later tests measure positions against an exact sphere of radius 0.5, allowing twice the
 * tolerance the builder was given.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <map>
#include <utility>

#include "engine/render/shape_builder.h"
#include "engine/render/shape_paint.h"

namespace engine {
namespace {

constexpr float ERROR = 0.005F;

/// Every edge of a closed, consistently wound surface is used once in each direction.
bool Closed(const Shape& shape) {
    // Keys are directed vertex pairs: triangle 0, 1, 2 adds (0,1), (1,2) and (2,0), and its
    // neighbour across the first edge must add (1,0). Vertices are matched by index and not by
    // position, so a seam with doubled vertices counts as open.
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t k = 0; k < shape.indices.size(); k += 3) {
        for (int e = 0; e < 3; ++e) {
            ++edges[{shape.indices[k + e], shape.indices[k + (e + 1) % 3]}];
        }
    }
    for (const auto& [edge, count] : edges) {
        if (count != 1 || edges.count({edge.second, edge.first}) == 0) return false;
    }
    // No triangles means no edges, and such a shape must not pass as closed.
    return !edges.empty();
}

/// The normals point away from the centre of the shape's points.
bool Outwards(const Shape& shape) {
    glm::vec3 centre(0);
    for (const MeshVertex& v : shape.vertices) centre += v.position;
    centre /= float(shape.vertices.size());
    int inwards = 0;
    for (const MeshVertex& v : shape.vertices) inwards += glm::dot(v.normal, v.position - centre) < 0 ? 1 : 0;
    // Fewer than one normal in twenty may point inwards: of 100 vertices 4 pass (80 < 100) and 5
    // fail.
    return inwards * 20 < int(shape.vertices.size());
}

TEST(ShapeBuilderTest, EveryPrimitiveIsClosedAndFacesOutwards) {
    const ShapeBuilder builder(ERROR);
    const std::vector<glm::vec3> bent{{0, 0, 0}, {0, -0.3F, -0.4F}, {0, -0.2F, -0.8F}};
    const std::vector<float> radii{0.05F, 0.12F};
    const std::pair<const char*, Shape> shapes[] = {
        {"ellipsoid", builder.Ellipsoid({0.5F, 0.4F, 0.45F}, 2.3F, 0.1F)},
        {"box", builder.RoundedBox({0.2F, 0.15F, 0.3F}, 0.07F, 0.1F)},
        {"capsule", builder.Tube(bent, radii, std::nullopt)},
        {"cone", builder.Tube(bent, radii, 0.01F)},
        {"torus", builder.Torus(0.3F, 0.05F, 1.4F)},
        {"lathe", builder.Turn({.profile = {{0, -0.1F}, {0.3F, -0.1F}, {0.25F, 0.1F}, {0, 0.12F}}})},
    };
    for (const auto& [name, shape] : shapes) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Closed(shape));
        // On a torus the normals of the inner half face the centre, so the centre test does not
        // suit a ring; the bent tubes are left out as well.
        if (std::string_view(name) != "torus" && std::string_view(name) != "capsule" &&
            std::string_view(name) != "cone") {
            EXPECT_TRUE(Outwards(shape));
        }
    }
}

TEST(ShapeBuilderTest, ASphereStaysWithinTheErrorOfItsSurface) {
    constexpr float RADIUS = 0.5F;
    const Shape sphere = ShapeBuilder(ERROR).Ellipsoid(glm::vec3(RADIUS), 2, 0);
    for (size_t k = 0; k < sphere.indices.size(); k += 3) {
        const glm::vec3 middle =
            (sphere.vertices[sphere.indices[k]].position + sphere.vertices[sphere.indices[k + 1]].position +
             sphere.vertices[sphere.indices[k + 2]].position) /
            3.0F;
        // The middle of a flat triangle whose corners lie on the sphere sinks below the surface;
        // here it may sink by less than 0.01.
        ASSERT_LT(RADIUS - glm::length(middle), 2 * ERROR);
    }
}

TEST(ShapeBuilderTest, PaintLiesOnTheFacingSideOnlyAndInsideItsOutline) {
    const Shape head = ShapeBuilder(ERROR).Ellipsoid(glm::vec3(0.5F), 2, 0);
    Shape paint;
    const glm::mat3 front(1);  // seen along -z: x and y as they are
    paint::Apply(head, front, paint::Oval({0, 0}, {0.2F, 0.1F}, 0, 2, 16), {}, paint);
    ASSERT_FALSE(paint.indices.empty());
    for (const MeshVertex& v : paint.vertices) {
        EXPECT_GT(v.position.z, 0);  // the front only
        EXPECT_LE(std::abs(v.position.x), 0.2F + 1e-4F);
        EXPECT_LE(std::abs(v.position.y), 0.1F + 1e-4F);
        EXPECT_NEAR(glm::length(v.position), 0.5F, 2 * ERROR);
    }
    Shape through;
    paint::Apply(head, front, paint::Oval({0, 0}, {0.2F, 0.1F}, 0, 2, 16), {.through = true}, through);
    EXPECT_GT(through.indices.size(), paint.indices.size());
}

}  // namespace
}  // namespace engine

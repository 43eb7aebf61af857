/*
 * Generates vertices and triangles for solids and turned surfaces, then colours them and copies
 * them into a mesh. Each primitive describes its surface as a function of two grid steps, and Grid
 * samples it, welds coinciding points, and derives triangles and normals. Segments sets the
 * resolution from the allowed error. Colour reads the gradient that Grid or the primitive left in
 * the shape, so it has to run before Append, which copies the vertices.
 */
#include "engine/render/shape_builder.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <unordered_map>

namespace engine {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr int MIN_SEGMENTS = 6;
constexpr int MAX_SEGMENTS = 36;
// Points closer than this are one vertex, so that poles and seams close without cracks.
constexpr float WELD = 2e4F;
// Moves the rounding boundary off exact half steps. A coordinate at 200.5 lattice steps becomes
// 200.63, so tiny float noise on either side still rounds to 201.
constexpr float WELD_OFFSET = 0.13F;
constexpr float NO_AREA = 1e-10F;
// A tube this thin gets a single ring for its end caps.
constexpr float THIN_TUBE = 0.025F;
// A tube this thick is swept in five steps per path segment rather than two.
constexpr float THICK_TUBE = 0.06F;
constexpr float CONE_BASE_SINK = 0.3F;
constexpr float BOX_NORMAL_BLEND = 0.22F;
constexpr float LATHE_WIDE_CORNER = 0.12F;
constexpr float FULL_TURN = 6.2F;

template <class T>
T Bezier(std::span<const T> points, float t) {
    // Repeated blending of neighbours (de Casteljau) until one point is left. There must be at
    // least one point, as the size minus one would wrap for none. A `t` slightly outside 0 to 1
    // extrapolates, which Tube relies on for its tangents.
    std::vector<T> p(points.begin(), points.end());
    for (size_t n = p.size() - 1; n > 0; --n) {
        for (size_t i = 0; i < n; ++i) p[i] = glm::mix(p[i], p[i + 1], t);
    }
    return p[0];
}

}  // namespace

int ShapeBuilder::Segments(float radius) const {
    // A chord spanning twice this angle strays from its circle by exactly the error. With error
    // 0.01 and radius 0.5 the angle is acos(0.98), about 0.2, so 15.7 segments are needed; half of
    // that rounds up to 8, giving 16. An error of 0 gives angle 0 and takes the maximum.
    const float step = std::acos(std::max(0.0F, 1 - m_error / std::max(radius, 1e-4F)));
    const int half = step > 0 ? int(std::ceil(PI / step / 2)) : MAX_SEGMENTS;
    return std::clamp(2 * half, MIN_SEGMENTS, MAX_SEGMENTS);
}

// `at` maps (u, v) to a point, with both ends included, so a closed surface repeats its first
// column at u = `around` and welding joins the two. Seen from outside, u has to run to the right
// when v runs up, or the triangles face inwards. Both counts must be at least 1.
template <class At>
Shape ShapeBuilder::Grid(int around, int along, At at, bool facets) const {
    Shape shape;
    // Points are welded on a fine lattice; the key packs the three lattice coordinates.
    std::unordered_map<uint64_t, uint32_t> welded;
    welded.reserve(size_t(around + 1) * size_t(along + 1));
    std::vector<uint32_t> ids;
    ids.reserve(size_t(around + 1) * size_t(along + 1));
    for (int v = 0; v <= along; ++v) {
        for (int u = 0; u <= around; ++u) {
            const glm::vec3 p = at(u, v);
            constexpr uint64_t BITS = 21;
            constexpr uint64_t MASK = (uint64_t(1) << BITS) - 1;
            // Negative steps wrap within 21 bits, so -1 becomes 2097151. Points stay distinct as
            // long as the shape spans less than about 104 units on each axis.
            const auto lattice = [](float v) { return uint64_t(std::lround(v * WELD + WELD_OFFSET)) & MASK; };
            const uint64_t key = lattice(p.x) | lattice(p.y) << BITS | lattice(p.z) << (2 * BITS);
            auto [found, added] = welded.try_emplace(key, uint32_t(shape.vertices.size()));
            if (added) {
                shape.vertices.push_back({.position = p, .normal = glm::vec3(0)});
                shape.gradient.push_back(float(v) / float(along));
            }
            // Every grid point gets an entry, even a welded one, so the triangle loop can index by
            // row and column.
            ids.push_back(found->second);
        }
    }
    const auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        // At a pole one side of the quad has collapsed to a single vertex, so one of its two
        // triangles is dropped here.
        if (a == b || b == c || a == c) return;
        auto& vs = shape.vertices;
        const glm::vec3 face = glm::cross(vs[b].position - vs[a].position, vs[c].position - vs[a].position);
        if (glm::length(face) < NO_AREA) return;
        const glm::vec3 n = glm::normalize(face);
        const std::array<uint32_t, 3> corners{a, b, c};
        for (int k = 0; k < 3; ++k) {
            const glm::vec3 o = vs[corners[k]].position;
            const glm::vec3 e1 = glm::normalize(vs[corners[(k + 1) % 3]].position - o);
            const glm::vec3 e2 = glm::normalize(vs[corners[(k + 2) % 3]].position - o);
            // Weighting by the corner's angle makes the result independent of how a flat face is
            // split: two triangles of 45 degrees count as much as one of 90. The clamp keeps
            // rounding from pushing the cosine past 1, where acos gives NaN.
            vs[corners[k]].normal += n * std::acos(std::clamp(glm::dot(e1, e2), -1.0F, 1.0F));
            shape.indices.push_back(corners[k]);
        }
    };
    for (int v = 0; v < along; ++v) {
        for (int u = 0; u < around; ++u) {
            const int a = v * (around + 1) + u;
            const int b = a + around + 1;
            triangle(ids[a], ids[a + 1], ids[b + 1]);
            triangle(ids[a], ids[b + 1], ids[b]);
        }
    }
    for (MeshVertex& vertex : shape.vertices) {
        // Normals that cancel out, or a vertex without triangles, would make normalize divide by
        // zero; such a vertex points up.
        vertex.normal = glm::length(vertex.normal) > 1e-6F ? glm::normalize(vertex.normal) : glm::vec3(0, 1, 0);
        vertex.outline = vertex.normal;
    }
    if (facets) {
        Shape flat;
        flat.gradient_by_height = shape.gradient_by_height;
        for (size_t k = 0; k < shape.indices.size(); k += 3) {
            const auto& a = shape.vertices[shape.indices[k]];
            const auto& b = shape.vertices[shape.indices[k + 1]];
            const auto& c = shape.vertices[shape.indices[k + 2]];
            const glm::vec3 n = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
            for (int q = 0; q < 3; ++q) {
                // Corners are no longer shared, since each needs its own face's normal. The copy
                // keeps the smooth outline direction, so hulls stay unbroken at the hard edges.
                MeshVertex corner = shape.vertices[shape.indices[k + q]];
                corner.normal = n;
                flat.indices.push_back(uint32_t(flat.vertices.size()));
                flat.vertices.push_back(corner);
                flat.gradient.push_back(shape.gradient[shape.indices[k + q]]);
            }
        }
        return flat;
    }
    return shape;
}

Shape ShapeBuilder::Ellipsoid(glm::vec3 size, float squareness, float taper) const {
    const int around = Segments(std::max({size.x, size.y, size.z}));
    const int along = std::max(4, around * 5 / 8);
    return Grid(around, along, [&](int u, int v) {
        const float a = 2 * PI * float(u) / float(around);
        const float b = PI * float(v) / float(along) - PI / 2;
        glm::vec3 p(std::sin(a) * std::cos(b), std::sin(b), std::cos(a) * std::cos(b));
        // Pushes the point on the unit sphere out to the squared one. At squareness 2 the divisor
        // is 1; at 4 a diagonal point moves from 0.707 to 0.841 on both axes, while points on an
        // axis stay at 1.
        p /= std::pow(std::pow(std::abs(p.x), squareness) + std::pow(std::abs(p.y), squareness) +
                          std::pow(std::abs(p.z), squareness),
                      1 / squareness);
        // The taper works both ways from the middle: 0.2 scales the top by 0.8 and the bottom by
        // 1.2.
        const float narrow = 1 - taper * p.y;
        return p * size * glm::vec3(narrow, 1, narrow);
    });
}

Shape ShapeBuilder::RoundedBox(glm::vec3 size, float round, float taper) const {
    // Staying below the smallest half extent keeps `core` positive, as the clamp further down
    // needs. `round` must be above 0, because the outline is the direction from the core to the
    // surface.
    const float r = std::min(round, std::min({size.x, size.y, size.z}) * 0.98F);
    constexpr float LARGE = 0.15F;
    constexpr float MEDIUM = 0.075F;
    const int extra = r > LARGE ? 8 : r > MEDIUM ? 2 : 0;
    const int k = std::max(2, (Segments(r) + extra) / 4);
    // Each quarter turn has k + 1 columns. The last of one and the first of the next share an
    // angle but sit at different corners of the core, and the gap between them is the flat side.
    // Rows work the same way in two halves, plus a pole at each end: k = 3 gives 16 around and 9
    // along.
    const int around = 4 * (k + 1);
    const int along = 2 * (k + 1) + 1;
    const glm::vec3 core = size - r;
    Shape shape = Grid(around, along, [&](int u, int v) {
        if (v == 0) return glm::vec3(0, -size.y, 0);
        if (v == along) return glm::vec3(0, size.y, 0);
        u %= around;
        --v;
        const int quadrant = u / (k + 1);
        const int half = v / (k + 1);
        const float a = PI / 2 * (float(quadrant) + float(u % (k + 1)) / float(k));
        const float b = PI / 2 * (float(half - 1) + float(v % (k + 1)) / float(k));
        const glm::vec3 corner(quadrant < 2 ? 1 : -1, half != 0 ? 1 : -1, quadrant == 0 || quadrant == 3 ? 1 : -1);
        return glm::vec3(std::sin(a) * std::cos(b), std::sin(b), std::cos(a) * std::cos(b)) * r + core * corner;
    });
    for (MeshVertex& vertex : shape.vertices) {
        const glm::vec3 p = vertex.position;
        // Uses the position before the taper, since the core belongs to the untapered box.
        vertex.outline = glm::normalize(p - glm::clamp(p, -core, core));
        // Leans the normal away from the centre, so flat sides shade as slightly curved.
        vertex.normal = glm::normalize(vertex.outline + BOX_NORMAL_BLEND * p / size);
        const float narrow = 1 - taper * p.y / size.y;
        vertex.position *= glm::vec3(narrow, 1, narrow);
    }
    return shape;
}

Shape ShapeBuilder::Tube(std::span<const glm::vec3> path, std::span<const float> radii,
                         std::optional<float> tip) const {
    std::vector<float> r(radii.begin(), radii.end());
    if (tip) r.push_back(*tip);
    if (path.size() < 2 || r.empty()) return {};
    float widest = 0;
    constexpr int PROBES = 8;
    // Samples the curve because it need not reach its control values: radii 0.1, 0.5, 0.1 peak at
    // only 0.3.
    for (int i = 0; i <= PROBES; ++i) widest = std::max(widest, Bezier<float>(r, float(i) / PROBES));
    const int around = Segments(widest);
    // A straight path with at most two radii is an exact cone and needs one step. Three radii bend
    // the outline and get five.
    const int steps = path.size() > 2 ? int(path.size() - 1) * (widest > THICK_TUBE ? 5 : 2) : r.size() > 2 ? 5 : 1;
    struct Ring {
        glm::vec3 centre, x, z;
        float radius, t;
    };
    std::vector<Ring> rings;
    glm::vec3 x(1, 0, 0);
    glm::vec3 previous(0, 1, 0);
    constexpr float DT = 0.01F;
    for (int i = 0; i <= steps; ++i) {
        const float s = float(i) / float(steps);
        const float q = Bezier<float>(r, s);
        const glm::vec3 c = Bezier<glm::vec3>(path, s);
        const glm::vec3 tangent = glm::normalize(Bezier<glm::vec3>(path, s + DT) - Bezier<glm::vec3>(path, s - DT));
        // Parallel transport of the frame, so the tube does not twist.
        x = glm::rotation(previous, tangent) * x;
        previous = tangent;
        // This order of the product gives +z for x and a tangent along +y, matching the winding
        // that Grid expects.
        const glm::vec3 z = glm::cross(x, tangent);
        const int cap = q < THIN_TUBE ? 1 : std::max(2, around / 4);
        if (i == 0) {
            if (tip) {
                // A cone's base is closed by one point, sunk by 0.3 of the radius, instead of a
                // half sphere.
                rings.push_back({c - tangent * q * CONE_BASE_SINK, x, z, 0, 0});
            } else {
                for (int j = cap; j > 0; --j) {
                    const float angle = PI / 2 * float(j) / float(cap);
                    rings.push_back({c - tangent * q * std::sin(angle), x, z, q * std::cos(angle), 0});
                }
            }
        }
        rings.push_back({c, x, z, q, s});
        if (i == steps) {
            for (int j = 1; j <= cap; ++j) {
                const float angle = PI / 2 * float(j) / float(cap);
                rings.push_back({c + tangent * q * std::sin(angle), x, z, q * std::cos(angle), 1});
            }
        }
    }
    const int along = int(rings.size()) - 1;
    Shape shape = Grid(around, along, [&](int u, int v) {
        const float a = 2 * PI * float(u) / float(around);
        const Ring& ring = rings[size_t(v)];
        return ring.centre + (ring.x * std::sin(a) + ring.z * std::cos(a)) * ring.radius;
    });
    // Grid stored row / along, so multiplying recovers the ring's index, rounded against float
    // error. The ring's place on the path replaces it, and each cap takes the colour of its end.
    for (float& g : shape.gradient) g = rings[size_t(std::lround(g * float(along)))].t;
    shape.gradient_by_height = false;
    return shape;
}

Shape ShapeBuilder::Torus(float ring, float tube, float tall) const {
    constexpr float RING_DETAIL = 1.7F;
    const int around = Segments((ring + tube) * RING_DETAIL);
    const int along = Segments(tube);
    return Grid(around, along, [&](int u, int v) {
        const float a = 2 * PI * float(u) / float(around);
        const float b = 2 * PI * float(v) / float(along);
        const float q = ring + tube * std::cos(b);
        return glm::vec3(q * std::sin(a), tall * tube * std::sin(b), q * std::cos(a));
    });
}

Shape ShapeBuilder::Turn(const Lathe& lathe) const {
    const auto& profile = lathe.profile;
    if (profile.size() < 2) return {};
    float widest = 0;
    for (const glm::vec2 p : profile) widest = std::max(widest, p.x);
    std::vector<glm::vec2> rounded;
    for (size_t i = 0; i < profile.size(); ++i) {
        if (i == 0 || i + 1 == profile.size() || lathe.round == 0) {
            rounded.push_back(profile[i]);
            continue;
        }
        const glm::vec2 back = profile[i - 1] - profile[i];
        const glm::vec2 on = profile[i + 1] - profile[i];
        // The cut starts `round` from the corner but at most halfway along a side, so neighbouring
        // corners cannot overlap. With 0.02, a side of 0.1 is cut at 0.02 and one of 0.03 at
        // 0.015.
        const std::array<glm::vec2, 3> corner{profile[i] + back * std::min(0.5F, lathe.round / glm::length(back)),
                                              profile[i],
                                              profile[i] + on * std::min(0.5F, lathe.round / glm::length(on))};
        const int k = glm::distance(corner[0], corner[2]) > LATHE_WIDE_CORNER ? 3 : 1;
        for (int j = 0; j <= k; ++j) rounded.push_back(Bezier<glm::vec2>(corner, float(j) / float(k)));
    }
    const float arc = glm::radians(lathe.arc_degrees);
    const glm::vec3 w = lathe.scallop;
    constexpr float SCALLOP_SIDES = 6;
    // An explicit count wins; otherwise 8 scallops get 48 sides, and a plain part-turn gets its
    // share of the full circle's segments, at least 6.
    const int sides = lathe.sides > 0 ? lathe.sides
                      : w.x > 0       ? int(w.x * SCALLOP_SIDES)
                                      : int(std::max(float(MIN_SEGMENTS), float(Segments(widest)) * arc / 2 / PI));
    Shape shape = Grid(
        sides, int(rounded.size()) - 1,
        [&](int u, int v) {
            const float s = float(u) / float(sides);
            const float a = arc * (s - 0.5F);
            const glm::vec2 p = rounded[size_t(v)];
            // Zero between scallops and 1 in the middle of each, fading towards the axis: at half
            // the widest radius it is a quarter. A whole scallop count brings it to zero at both
            // ends, so a full turn closes.
            const float k = std::abs(std::sin(PI * s * w.x)) * std::pow(p.x / widest, 2.0F);
            float r = p.x * (1 - w.y * k);
            float y = p.y + w.z * k;
            // At the ends the sine reaches 0 and every radius becomes the widest, which squeezes
            // out the thickness. The sine of a float pi is slightly negative, and pow would turn
            // that into NaN without the max.
            if (lathe.thin != 0) r = glm::mix(widest, r, std::pow(std::max(0.0F, std::sin(PI * s)), lathe.thin));
            if (arc < FULL_TURN && (u == 0 || u == sides) && lathe.seal) y = 0;
            return glm::vec3(r * std::sin(a), y, r * std::cos(a));
        },
        lathe.facets);
    if (lathe.radial) {
        shape.gradient_by_height = false;
        for (size_t i = 0; i < shape.vertices.size(); ++i) {
            const glm::vec3 p = shape.vertices[i].position;
            shape.gradient[i] = glm::length(glm::vec2(p.x, p.z)) / widest;
        }
    }
    return shape;
}

void ShapeBuilder::Colour(Shape& shape, glm::vec4 top, glm::vec4 bottom, glm::vec4 finish) {
    float low = 1e9F;
    float high = -1e9F;
    for (const MeshVertex& v : shape.vertices) {
        low = std::min(low, v.position.y);
        high = std::max(high, v.position.y);
    }
    // A flat sheet has no height; the floor avoids dividing by zero and gives it the top colour
    // throughout.
    const float height = std::max(high - low, 1e-6F);
    for (size_t i = 0; i < shape.vertices.size(); ++i) {
        MeshVertex& v = shape.vertices[i];
        const float t = shape.gradient_by_height ? (high - v.position.y) / height : shape.gradient[i];
        v.color = glm::mix(top, bottom, t);
        v.finish = finish;
    }
}

void ShapeBuilder::Flatten(Shape& shape) {
    for (MeshVertex& v : shape.vertices) v.normal = glm::vec3(0, v.normal.y > 0 ? 1 : -1, 0);
}

void ShapeBuilder::Append(Mesh& mesh, std::vector<uint32_t>& indices, const Shape& shape, const glm::mat4& placement,
                          int joint) {
    // The inverse transpose keeps normals perpendicular under uneven scaling. The placement must
    // be invertible, so no axis may be scaled to 0.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(placement)));
    const bool mirrored = glm::determinant(glm::mat3(placement)) < 0;
    // Taken before any vertex is added, as the shape's indices count from 0: in a mesh of 100
    // vertices, index 3 becomes 103. The revision is not raised here, so the caller has to call
    // Changed.
    const auto first = uint32_t(mesh.vertices.size());
    for (MeshVertex v : shape.vertices) {
        v.position = glm::vec3(placement * glm::vec4(v.position, 1));
        v.normal = glm::normalize(normals * v.normal);
        v.outline = glm::normalize(normals * v.outline);
        v.joint = float(joint);
        mesh.vertices.push_back(v);
    }
    for (size_t k = 0; k < shape.indices.size(); k += 3) {
        indices.push_back(first + shape.indices[k]);
        // Mirroring reverses the winding, and swapping the last two corners turns it back.
        indices.push_back(first + shape.indices[k + (mirrored ? 2 : 1)]);
        indices.push_back(first + shape.indices[k + (mirrored ? 1 : 2)]);
    }
}

}  // namespace engine

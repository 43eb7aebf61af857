/*
 * Paints flat outlines onto a solid by cutting them against its triangles in a plane and lifting
 * the pieces back into space. Oval and Stroke make outlines; Apply takes one outline, projects the
 * host's triangles with the view and appends the clipped pieces to the output shape. The cutting
 * is done by Clip, one window edge at a time through Cut, and needs a counter-clockwise window,
 * which Apply gets from CounterClockwise. Nothing is kept between calls.
 */
#include "engine/render/shape_paint.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::paint {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
// Compared with a cross product, which is twice a triangle's area. Triangles seen edge-on fall
// below it and would make Apply divide by almost nothing.
constexpr float NO_AREA = 1e-8F;
constexpr float NO_LENGTH = 1e-6F;
constexpr float DT = 0.01F;
// A sharp stroke's quads overlap by this share of their width, so that corners close.
constexpr float SHARP_OVERLAP = 0.6F;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// The sign is put back afterwards because pow of a negative base with a fractional exponent is
// NaN: -0.25 to the power 0.5 gives -0.5.
float SignedPower(float x, float e) { return std::abs(x) < 1e-5F ? 0 : std::copysign(std::pow(std::abs(x), e), x); }

template <class T>
T Bezier(const std::vector<T>& points, float t) {
    std::vector<T> p = points;
    for (size_t n = p.size() - 1; n > 0; --n) {
        for (size_t i = 0; i < n; ++i) p[i] = glm::mix(p[i], p[i + 1], t);
    }
    return p[0];
}

}  // namespace

// A squareness of 2 gives the exponent 1, a plain ellipse; 4 gives 0.5, which moves the diagonal
// points from 0.71 to 0.84 of the half extents.
Polygon Oval(glm::vec2 centre, glm::vec2 size, float degrees, float squareness, int segments) {
    Polygon out;
    const float turn = glm::radians(degrees);
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * PI * float(i) / float(segments);
        const glm::vec2 v =
            size * glm::vec2(SignedPower(std::cos(a), 2 / squareness), SignedPower(std::sin(a), 2 / squareness));
        out.push_back(centre + glm::vec2(v.x * std::cos(turn) - v.y * std::sin(turn),
                                         v.x * std::sin(turn) + v.y * std::cos(turn)));
    }
    return out;
}

Polygon Cut(const Polygon& polygon, glm::vec2 a, glm::vec2 b) {
    Polygon out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 s = polygon[i];
        const glm::vec2 t = polygon[(i + 1) % polygon.size()];
        const float x = Cross(b - a, s - a);
        const float y = Cross(b - a, t - a);
        if (x >= 0) out.push_back(s);
        // The edge changes sides, so x and y differ in sign and x - y is not zero. With x = 3 and
        // y = -1 the crossing lies 0.75 of the way from s to t.
        if ((x >= 0) != (y >= 0)) out.push_back(glm::mix(s, t, x / (x - y)));
    }
    return out;
}

Polygon CounterClockwise(Polygon polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    if (area < 0) std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

Polygon Clip(const Polygon& polygon, const Polygon& window) {
    Polygon out = polygon;
    for (size_t i = 0; i < window.size() && !out.empty(); ++i) {
        const glm::vec2 a = window[i];
        const glm::vec2 b = window[(i + 1) % window.size()];
        if (glm::distance(a, b) > NO_LENGTH) out = Cut(out, a, b);
    }
    return out;
}

std::vector<Polygon> Stroke(const std::vector<glm::vec2>& path, const std::vector<float>& widths, bool sharp) {
    std::vector<Polygon> quads;
    if (path.size() < 2 || widths.empty()) return quads;
    if (sharp) {
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            glm::vec2 d = glm::normalize(path[i + 1] - path[i]) * widths[0];
            // Taken before d is shortened to the overlap, so that the quad keeps its full half
            // width.
            const glm::vec2 n(-d.y, d.x);
            d *= SHARP_OVERLAP;
            quads.push_back({path[i] - d - n, path[i + 1] + d - n, path[i + 1] + d + n, path[i] - d + n});
        }
        return quads;
    }
    constexpr int CURVE_STEPS = 7;
    constexpr int TAPER_STEPS = 4;
    const int steps = path.size() > 2 ? CURVE_STEPS : widths.size() > 2 ? TAPER_STEPS : 1;
    glm::vec2 left0{};
    glm::vec2 right0{};
    for (int i = 0; i <= steps; ++i) {
        const float u = float(i) / float(steps);
        const glm::vec2 p = Bezier(path, u);
        // The direction comes from points just before and after u. At both ends one of them falls
        // outside 0 to 1, where the curve simply extrapolates.
        const glm::vec2 d = glm::normalize(Bezier(path, u + DT) - Bezier(path, u - DT)) * Bezier(widths, u);
        const glm::vec2 left = p + glm::vec2(-d.y, d.x);
        const glm::vec2 right = p - glm::vec2(-d.y, d.x);
        if (i > 0) quads.push_back({left0, right0, right, left});
        left0 = left;
        right0 = right;
    }
    return quads;
}

// The host and the output must be different shapes: references into the host's vertices are held
// while the output's vertices grow.
void Apply(const Shape& host, const glm::mat3& view, const Polygon& polygon, const Layer& layer, Shape& out) {
    if (polygon.size() < 3) return;
    const Polygon shape = CounterClockwise(polygon);
    float low = 1e9F;
    float high = -1e9F;
    for (const glm::vec2 v : shape) {
        low = std::min(low, v.y);
        high = std::max(high, v.y);
    }
    const float height = std::max(high - low, NO_LENGTH);
    glm::vec2 box_min(1e9F);
    glm::vec2 box_max(-1e9F);
    for (const glm::vec2 v : shape) {
        box_min = glm::min(box_min, v);
        box_max = glm::max(box_max, v);
    }
    for (size_t k = 0; k + 2 < host.indices.size(); k += 3) {
        const MeshVertex& a = host.vertices[host.indices[k]];
        const MeshVertex& b = host.vertices[host.indices[k + 1]];
        const MeshVertex& c = host.vertices[host.indices[k + 2]];
        const glm::vec2 x(view * a.position);
        const glm::vec2 y(view * b.position);
        const glm::vec2 z(view * c.position);
        // Most triangles lie nowhere near a small shape: skip them before clipping.
        if (glm::any(glm::lessThan(glm::max(x, glm::max(y, z)), box_min)) ||
            glm::any(glm::greaterThan(glm::min(x, glm::min(y, z)), box_max))) {
            continue;
        }
        const float area = Cross(y - x, z - x);
        if (std::abs(area) < NO_AREA || (area < 0 && !layer.through)) continue;
        Polygon piece = Clip(shape, CounterClockwise({x, y, z}));
        if (piece.size() < 3) continue;
        // A triangle facing away has a negative area; its piece is turned round to wind as the
        // triangle does in the projection.
        if (area < 0) std::reverse(piece.begin(), piece.end());
        const auto first = uint32_t(out.vertices.size());
        for (const glm::vec2 v : piece) {
            // Barycentric weights of a, b and c. Dividing by the signed area keeps them positive
            // inside triangles of either facing. For corners (0,0), (1,0), (0,1) and v =
            // (0.25,0.25) they are 0.5, 0.25 and 0.25.
            const float u = Cross(y - v, z - v) / area;
            const float w = Cross(z - v, x - v) / area;
            const float s = 1 - u - w;
            MeshVertex vertex = a;
            vertex.position = a.position * u + b.position * w + c.position * s;
            vertex.normal = a.normal * u + b.normal * w + c.normal * s;
            // Measured over the whole outline, not the piece, so that the gradient runs on across
            // triangles.
            vertex.color = glm::mix(layer.top, layer.bottom, (high - v.y) / height);
            vertex.finish = glm::vec4(layer.finish.x, std::max(layer.finish.y, a.finish.y), 0, a.finish.w);
            out.vertices.push_back(vertex);
            out.gradient.push_back(0);
        }
        for (uint32_t i = 2; i < piece.size(); ++i) {
            out.indices.insert(out.indices.end(), {first, first + i - 1, first + i});
        }
    }
}

}  // namespace engine::paint

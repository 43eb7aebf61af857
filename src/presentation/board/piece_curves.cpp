/*
 * Builds engine curves from time and value pairs; the tangents given to the keys decide how the
 * curve passes through them.
 */
#include "presentation/board/piece_curves.h"

#include <algorithm>
#include <vector>

namespace sevenfold {

engine::Curve FlatCurve(std::initializer_list<std::pair<float, float>> keys) {
    std::vector<engine::Curve::Key> list;
    list.reserve(keys.size());
    for (const auto& [time, value] : keys) list.push_back({.time = time, .value = value});
    return engine::Curve(std::move(list));
}

engine::Curve SmoothCurve(std::initializer_list<std::pair<float, float>> keys) {
    std::vector<engine::Curve::Key> list;
    list.reserve(keys.size());
    for (const auto& [time, value] : keys) list.push_back({.time = time, .value = value});
    // Callers may list a middle key last, as ShuffleMove does; the neighbour search needs time
    // order.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        const size_t before = i == 0 ? i : i - 1;
        const size_t after = i + 1 == n ? i : i + 1;
        const float span = list[after].time - list[before].time;
        // For keys (0, 0), (0.8, 90), (1, 180) the slopes are 112.5, 180 and 450. A lone key has
        // no span and gets 0.
        const float slope = span > 0 ? (list[after].value - list[before].value) / span : 0.0f;
        list[i].in_tangent = list[i].out_tangent = slope;
    }
    return engine::Curve(std::move(list));
}

}  // namespace sevenfold

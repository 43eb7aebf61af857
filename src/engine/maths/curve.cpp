/*
 * Evaluates keyed curves by cubic Hermite segments. The constructor sorts the keys by time, which
 * `Evaluate` relies on: it wraps a time outside the keys back into their range, then finds the
 * keys around it by binary search. `Linear` and `EaseInOut` differ only in the tangents they
 * choose.
 */
#include "engine/maths/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    // Stable, so keys that share a time keep their given order; at that time the last of them
    // gives the value.
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return Curve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) { return Curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}}); }

float WrapTime(float time, float length, WrapMode mode) {
    if (length <= 0.0f) return 0.0f;
    switch (mode) {
        case WrapMode::Loop: {
            const float wrapped = std::fmod(time, length);
            // `fmod` keeps the sign of the time: with length 2, -0.5 stays -0.5 and is lifted to
            // 1.5.
            return wrapped < 0.0f ? wrapped + length : wrapped;
        }
        case WrapMode::PingPong: {
            float wrapped = std::fmod(time, 2.0f * length);
            if (wrapped < 0.0f) wrapped += 2.0f * length;
            // The way back: with length 2, a time of 3 gives 1.
            return wrapped > length ? 2.0f * length - wrapped : wrapped;
        }
        case WrapMode::Once:
        case WrapMode::Clamp: return std::clamp(time, 0.0f, length);
    }
    return time;
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (m_keys.size() == 1) return m_keys.front().value;
    const float start = m_keys.front().time;
    const float length = duration();
    if (time < start) {
        time = start + WrapTime(time - start, length, pre_wrap);
    } else if (time > m_keys.back().time) {
        time = start + WrapTime(time - start, length, post_wrap);
    }
    auto next =
        std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Key& key) { return t < key.time; });
    if (next == m_keys.begin()) return m_keys.front().value;
    if (next == m_keys.end()) return m_keys.back().value;
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // An infinite tangent would turn the sum below into infinity or NaN, so the earlier value
    // holds.
    if (!std::isfinite(a.out_tangent) || !std::isfinite(b.in_tangent)) return a.value;  // a step
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Tangents are slopes per second while `t` runs from 0 to 1, hence the factor `span`.
    return h00 * a.value + h10 * span * a.out_tangent + h01 * b.value + h11 * span * b.in_tangent;
}

}  // namespace engine

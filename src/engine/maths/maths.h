#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float PI = 3.14159265358979323846f;

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// From `a` to `b` by `t`, with `t` held to 0..1.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline glm::vec2 Lerp(glm::vec2 a, glm::vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * Clamp01(t); }
/// The same without holding `t`.
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

/// Where `value` lies between `a` and `b`, from 0 to 1; 0 when the two are equal.
inline float InverseLerp(float a, float b, float value) { return a == b ? 0.0f : Clamp01((value - a) / (b - a)); }

/// +1 for zero and above, -1 below: the sign that mirrors and turns use.
inline float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

inline bool Approximately(float a, float b) {
    constexpr float RELATIVE = 1e-6f;
    constexpr float ABSOLUTE = 1e-6f;
    return std::abs(b - a) < std::max(RELATIVE * std::max(std::abs(a), std::abs(b)), ABSOLUTE);
}

/// Moves `current` towards `target` like a critically damped spring that takes about `smooth_time` seconds to get
/// there; `velocity` is the spring's state and must be kept between calls. A negative `max_speed` is no limit.
/// It never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float delta_time,
                 float max_speed = -1.0f);

}  // namespace engine

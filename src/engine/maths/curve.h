#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// How a curve or a clip goes on outside its keys.
enum class WrapMode : uint8_t {
    Once,      // plays to the end and stops; a curve holds its end values
    Loop,      // starts again from the beginning
    PingPong,  // runs back and forth
    Clamp,     // plays to the end and holds it
};

/// A value over time, given by keys with tangents and joined by cubic Hermite segments: what easing, pulsing and
/// the keyframe clips use.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Slopes arriving at and leaving the key, in value per second.
        float in_tangent = 0;
        float out_tangent = 0;
    };

    Curve() = default;
    /// Keys in any order; they are sorted by time.
    explicit Curve(std::vector<Key> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1), starting and ending flat.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;

    const std::vector<Key>& keys() const { return m_keys; }
    bool empty() const { return m_keys.empty(); }
    float duration() const { return m_keys.empty() ? 0.0f : m_keys.back().time - m_keys.front().time; }

    WrapMode pre_wrap = WrapMode::Clamp;
    WrapMode post_wrap = WrapMode::Clamp;

private:
    std::vector<Key> m_keys;
};

/// Maps a time onto one run of `length` seconds by the wrap mode.
float WrapTime(float time, float length, WrapMode mode);

}  // namespace engine

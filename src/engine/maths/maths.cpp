/*
 * Solves one step of a critically damped spring from the distance to the target and the caller's
 * `velocity`, then stops it at the target if the step would cross it.
 */
#include "engine/maths/maths.h"

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smooth_time, float delta_time, float max_speed) {
    constexpr float SHORTEST = 1e-4f;
    smooth_time = std::max(SHORTEST, smooth_time);
    const float omega = 2.0f / smooth_time;
    // A close fit of exp(-omega * dt), good for the frame times that games run at.
    const float x = omega * delta_time;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float original_target = target;
    if (max_speed >= 0.0f) {
        // Capping the gap caps the pull: a speed of 10 and a time of 0.3 make a gap of 8 count as
        // 3.
        const float limit = max_speed * smooth_time;
        change = std::clamp(change, -limit, limit);
    }
    target = current - change;
    const float pull = (velocity + omega * change) * delta_time;
    velocity = (velocity - omega * pull) * decay;
    float result = target + (change + pull) * decay;
    // Both sides agree once the target is crossed: from 0 towards 5, a result of 5.2 ends on 5
    // with velocity 0.
    if ((original_target - current > 0.0f) == (result > original_target)) {
        result = original_target;
        velocity = delta_time > 0.0f ? (result - original_target) / delta_time : 0.0f;
    }
    return result;
}

}  // namespace engine

#pragma once

#include <cstdint>

namespace engine {

/// The general random source: everything random that is not the battle's shared generator (menus, chests, the bot's
/// choices, effects). Seeded, so that a test replays the same draws.
class Random {
public:
    explicit Random(uint64_t seed = 0x5eed5eedULL) { Seed(seed); }

    void Seed(uint64_t seed);

    /// A whole number in [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// A number in [min, max).
    float Range(float min, float max);
    /// A number in [0, 1).
    float Value();
    uint64_t Next();

private:
    uint64_t m_state[2] = {};
};

}  // namespace engine

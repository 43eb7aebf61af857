/*
 * Draws numbers from a 128-bit state that a 64-bit seed is spread over.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

}  // namespace

// SplitMix advances `seed` between the calls, so the two words differ and cannot both be zero, a
// state from which Next would return zeros for ever.
void Random::Seed(uint64_t seed) {
    m_state[0] = SplitMix(seed);
    m_state[1] = SplitMix(seed);
}

// xorshift128+: fast, and good enough for everything that is not shared between devices.
uint64_t Random::Next() {
    uint64_t s1 = m_state[0];
    const uint64_t s0 = m_state[1];
    m_state[0] = s0;
    s1 ^= s1 << 23;
    m_state[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return m_state[1] + s0;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting: from -2000000000 to 2000000000 the span is 4000000000, too large
    // for an int.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

// The top 24 bits fit a float exactly; the largest result is 16777215 / 16777216, still below 1.
float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1 << 24); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine

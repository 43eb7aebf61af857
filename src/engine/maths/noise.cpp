/*
 * Computes gradient noise from a shuffled table built at compile time. `PerlinNoise` finds the
 * grid cell of the point, hashes its four corners through the table, takes a slope from each and
 * blends the four with eased weights. No state is kept between calls.
 */
#include "engine/maths/noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// A fixed shuffle of 0..255, made once from a small generator so that the table needs no literal.
constexpr std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 256> base{};
    for (int i = 0; i < 256; ++i) base[size_t(i)] = uint8_t(i);
    uint32_t state = 0x9e3779b9u;
    // Swaps each entry with one at or below it, so the table stays a permutation. Changing a
    // constant here changes the noise pattern.
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        const int j = int((state >> 8) % uint32_t(i + 1));
        const uint8_t t = base[size_t(i)];
        base[size_t(i)] = base[size_t(j)];
        base[size_t(j)] = t;
    }
    std::array<uint8_t, 512> doubled{};
    // Doubled so that lookups need no wrap: a hash of 255 plus row 255 plus 1 is 511, the last
    // index.
    for (int i = 0; i < 512; ++i) doubled[size_t(i)] = base[size_t(i & 255)];
    return doubled;
}

constexpr std::array<uint8_t, 512> PERMUTATION = MakePermutation();

// Its slope is zero at 0 and 1, so neighbouring cells join without a crease.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

float Gradient(uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

}  // namespace

float PerlinNoise(float x, float y) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // The mask wraps negative cells too: -1 becomes 255. The pattern therefore repeats after 256
    // units.
    const int xi = int(int64_t(fx) & 255);
    const int yi = int(int64_t(fy) & 255);
    x -= fx;
    y -= fy;
    const float u = Fade(x);
    const float v = Fade(y);
    const auto& p = PERMUTATION;
    const uint8_t aa = p[size_t(p[size_t(xi)] + yi)];
    const uint8_t ab = p[size_t(p[size_t(xi)] + yi + 1)];
    const uint8_t ba = p[size_t(p[size_t(xi + 1)] + yi)];
    const uint8_t bb = p[size_t(p[size_t(xi + 1)] + yi + 1)];
    auto mix = [](float a, float b, float t) { return a + (b - a) * t; };
    const float value = mix(mix(Gradient(aa, x, y), Gradient(ba, x - 1, y), u),
                            mix(Gradient(ab, x, y - 1), Gradient(bb, x - 1, y - 1), u), v);
    // The raw value lies in about -1..1; halved and lifted it lies in 0..1.
    return std::clamp(value * 0.5f + 0.5f, 0.0f, 1.0f);
}

}  // namespace engine

/*
 * Keeps one process-wide generator state of six 32-bit words: five form a shift register and the
 * sixth is a counter added to each output. SetSeed and SetState both replace the whole state, so
 * earlier draws leave no trace.
 */
#include "battle/play_random.h"

namespace sevenfold {

namespace {
constexpr uint32_t WEYL_STEP = 362437;
constexpr uint32_t SEED_Y = 362436069;
// A tenth of the first state's z. It has always been so, and both devices must seed alike.
constexpr uint32_t SEED_Z = 52128862;
constexpr uint32_t SEED_W = 88675123;
constexpr uint32_t SEED_V = 5783321;
constexpr uint32_t SEED_D = 6615241;
// Five steps shift the register right through, so x to v all hold generated words before the first
// real draw.
constexpr int SEED_WARMUP = 5;
}  // namespace

uint32_t PlayRandom::s_x = 123456789;
uint32_t PlayRandom::s_y = SEED_Y;
uint32_t PlayRandom::s_z = 521288629;
uint32_t PlayRandom::s_w = SEED_W;
uint32_t PlayRandom::s_v = SEED_V;
uint32_t PlayRandom::s_d = SEED_D;

uint32_t PlayRandom::Next() {
    const uint32_t t = s_x ^ (s_x >> 2);
    s_x = s_y;
    s_y = s_z;
    s_z = s_w;
    s_w = s_v;
    s_v = (s_v ^ (s_v << 4)) ^ (t ^ (t << 1));
    s_d += WEYL_STEP;
    return s_v + s_d;
}

int PlayRandom::Next(int max) {
    const uint32_t raw = Next();
    if (max == 0) return static_cast<int32_t>(raw);
    // The sign of max is ignored: a raw word of 10 gives 3 for max 7 and for -7. Widening to 64
    // bits first keeps the negation of the lowest int from overflowing.
    return static_cast<int>(raw % static_cast<uint32_t>(max < 0 ? -static_cast<int64_t>(max) : max));
}

uint32_t PlayRandom::hash(uint32_t a) {
    a = (a + 0x7ed55d16u) + (a << 12);
    a = (a ^ 0xc761c23cu) ^ (a >> 19);
    a = (a + 0x165667b1u) + (a << 5);
    a = (a + 0xd3a2646cu) ^ (a << 9);
    a = (a + 0xfd7046c5u) + (a << 3);
    a = (a ^ 0xb55a4f09u) ^ (a >> 16);
    return a;
}

void PlayRandom::SetSeed(uint32_t seed) {
    s_x = hash(seed);
    s_y = SEED_Y;
    s_z = SEED_Z;
    s_w = SEED_W;
    s_v = SEED_V;
    s_d = SEED_D;
    for (int i = 0; i < SEED_WARMUP; ++i) Next();
}

PlayRandom::State PlayRandom::GetState() {
    // The casts keep all 32 bits: 4294967295 travels as -1, and SetState turns it back.
    return {static_cast<int32_t>(s_x), static_cast<int32_t>(s_y), static_cast<int32_t>(s_z),
            static_cast<int32_t>(s_w), static_cast<int32_t>(s_v), static_cast<int32_t>(s_d)};
}

void PlayRandom::SetState(const State& state) {
    s_x = static_cast<uint32_t>(state[0]);
    s_y = static_cast<uint32_t>(state[1]);
    s_z = static_cast<uint32_t>(state[2]);
    s_w = static_cast<uint32_t>(state[3]);
    s_v = static_cast<uint32_t>(state[4]);
    s_d = static_cast<uint32_t>(state[5]);
}

}  // namespace sevenfold

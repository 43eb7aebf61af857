#pragma once

#include <array>
#include <cstdint>

namespace sevenfold {

/// The battle's shared random generator (xorwow). Every draw that shapes the board comes from here, in program
/// order, so that two devices that start from the same state and apply the same operations reach the same board.
/// Nothing that must stay private to one device (the bot's choices, effects, menus) may draw from it.
class PlayRandom {
public:
    using State = std::array<int32_t, 6>;

    /// One step of the generator.
    static uint32_t Next();
    /// One step reduced to 0..max-1; with `max` 0 the raw word read as a signed number.
    static int Next(int max);
    /// The seeding hash (a 32-bit integer hash).
    static uint32_t hash(uint32_t seed);
    static void SetSeed(uint32_t seed);
    /// Reseeds from the local time of day.
    static void RestartSeed();
    /// The whole state in the form that travels between devices: x, y, z, w, v, d.
    static State GetState();
    static void SetState(const State& state);

private:
    static uint32_t s_x, s_y, s_z, s_w, s_v, s_d;
};

}  // namespace sevenfold

#pragma once

#include <cstdint>
#include <string>

#include "battle/replay/battle_script.h"

namespace sevenfold {

class GridItems;

/// What a random battle came to.
struct RandomBattle {
    BattleScript script;
    bool ended = false;
    /// Every board at rest, the last one included, was full, held no run and had a move.
    bool boardsSound = true;
    std::string fault;
};

/// Plays a battle of random legal operations (swaps, refused swaps, skills, gadgets, cancels, time-ups) from a
/// seed of its own and writes it down as a script. Needs a current engine host.
RandomBattle PlayRandomBattle(uint64_t seed);

/// A full board that holds no run and has a move.
bool IsBoardSound(const GridItems& grid);

}  // namespace sevenfold

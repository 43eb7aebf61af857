#pragma once

#include <cstdint>

namespace sevenfold {

/// The eight battle modes: the row of the battle-mode table and the room property on which opponents are matched.
enum class BattleMode : int32_t {
    Classical = 0,
    DiceCube = 1,
    FireBall = 2,
    DeepBlast = 3,
    GiantSquash = 4,
    BoxingPunch = 5,
    IceBomb = 6,
    TeslaCell = 7,
    MaxValue = 8,
};

}  // namespace sevenfold

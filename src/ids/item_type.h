#pragma once

#include <cstdint>

namespace sevenfold {

/// The piece kinds. The six plain colours come first; `MaxValue` means none.
enum class ItemType : int32_t {
    Star = 0,
    Rhomb = 1,
    Triangle = 2,
    Square = 3,
    Penta = 4,
    Circle = 5,
    Skull = 6,
    BombIced = 7,
    Ball = 8,
    Boxing = 9,
    Mine = 10,
    RocketV = 11,
    RocketH = 12,
    Bomb = 13,
    Lighting = 14,
    Pumpkin = 15,
    Dice = 16,
    MaxValue = 17,
};

}  // namespace sevenfold

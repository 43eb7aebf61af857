#pragma once

#include <cstdint>

namespace sevenfold {

/// The ability kinds: 0..8 are the gadgets (and their gadget index), 9..20 the heroes' skills, 21 and 22 the titans'
/// own. The battle engine knows it as `PlayAbility::TypeId`.
enum class AbilityType : int32_t {
    Shuffle = 0,
    ExtraTime = 1,
    DestroyItem = 2,
    SwapAny = 3,
    ExtraScore = 4,
    BlueRedInverse = 5,
    ExtraMove = 6,
    CreateRocket = 7,
    AddStars = 8,
    RemoveItems = 9,
    SkillBaseIndex = 9,
    ThrowBomb = 10,
    Falling = 11,
    RemoveRow = 12,
    Repaint = 13,
    ConvertRandom = 14,
    Replicate = 15,
    RemovePairs = 16,
    AutoMoves = 17,
    RemoveColor = 18,
    ColorLines = 19,
    LinkColor = 20,
    DropBomb = 21,
    ReplicateKick = 22,
};

}  // namespace sevenfold

#pragma once

#include <cstdint>

namespace sevenfold {

/// The tooltips; `MAX_VALUE` is the size of the tooltip table.
enum class TooltipId : int32_t {
    TimeGoldPass = 0,
    GadgetsInfinity = 1,
    WaitFightPass = 2,
    WaitGetPresent = 3,
    WaitGetGadgets = 4,
    HeroInfoGoldPass = 5,
    UserNameShort = 6,
    UserNameImproper = 7,
    NotEnoughCoins = 8,
    NotEnoughGems = 9,
    CompleteAllTasks = 10,
    DoubleCupsActive = 11,
    BetWonCoins = 12,
    BetWonGems = 13,
    MAX_VALUE = 14,
};

}  // namespace sevenfold

#pragma once

#include <cstdint>

namespace sevenfold {

/// The interface's modes. Rules of the meta-game return one for the controller to open; `MAX_VALUE` is the number
/// of mode slots and also means no mode.
enum class ModeId : int32_t {
    Main = 0,
    HeroInfo = 1,
    Fighters = 2,
    UserInfo = 3,
    Settings = 4,
    Shop = 5,
    TrophyRoad = 6,
    Leaders = 7,
    Avatars = 8,
    Tasks = 9,
    GamePlaying = 10,
    GameVictory = 11,
    GameDefeat = 12,
    FindOpponent = 13,
    Battles = 14,
    Inventory = 15,
    UnboxingGift = 16,
    UnboxingGadget = 17,
    UnboxingTrophyI = 18,
    UnboxingTrophyC = 19,
    UnboxingTitansI = 20,
    UnboxingTitansC = 21,
    ClaimItem = 22,
    AcquireItem = 23,
    HeroAddPower = 24,
    HeroUpgrade = 25,
    HeroGetNew = 26,
    UserNextLevel = 27,
    LboardResult = 28,
    LboardTrophy = 29,
    ErrorMsgNetwork = 30,
    ErrorMsgUnknown = 31,
    SplashScreen = 32,
    TitanWorlds = 33,
    TitanOpponent = 34,
    TitanVictory = 35,
    TitanDefeat = 36,
    TitanWaitStart = 37,
    TutorialEntry = 38,
    TutorialPlaying = 39,
    MAX_VALUE = 40,
};

}  // namespace sevenfold

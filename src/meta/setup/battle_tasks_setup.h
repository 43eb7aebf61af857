#pragma once

#include <array>
#include <string_view>

namespace sevenfold::DataSetup {

/// A kind of daily battle task and the range its goal is drawn from.
struct BattleTaskSetup {
    static constexpr int CountFights = 0;
    static constexpr int CountWins = 1;
    static constexpr int WinStreak = 2;
    static constexpr int MaxType = 3;

    int type = CountFights;
    std::string_view title;
    int mingoal = 0;
    int maxgoal = 0;
};

inline constexpr int BATTLE_TASK_SLOTS = 3;

// clang-format off
inline constexpr std::array<BattleTaskSetup, BattleTaskSetup::MaxType> BattleTasksSetup = {{
    {.type = BattleTaskSetup::CountFights, .title = "NUMBER OF FIGHTS", .mingoal = 2, .maxgoal = 5},
    {.type = BattleTaskSetup::CountWins,   .title = "NUMBER OF WINS",   .mingoal = 2, .maxgoal = 5},
    {.type = BattleTaskSetup::WinStreak,   .title = "WINNING STREAK",   .mingoal = 2, .maxgoal = 4},
}};

/// The task kinds of the three slots, by the number of task sets already claimed.
inline constexpr std::array<std::array<int, BATTLE_TASK_SLOTS>, 7> BATTLETASKS_PREDEFINED = {{
    /* 0 */ {0, 0, 0},
    /* 1 */ {0, 0, 1},
    /* 2 */ {0, 1, 1},
    /* 3 */ {1, 1, 1},
    /* 4 */ {0, 0, 2},
    /* 5 */ {0, 1, 2},
    /* 6 */ {1, 1, 2},
}};

/// The three battle modes offered on one day.
inline constexpr std::array<std::array<int, 3>, 58> BATTLE_COMBINATIONS = {{
    {0, 1, 2}, {3, 4, 5}, {2, 6, 7}, {0, 1, 3}, {2, 5, 7}, {3, 4, 6}, {0, 1, 5}, {2, 3, 6}, {0, 1, 4}, {2, 3, 5},
    {4, 6, 7}, {0, 2, 3}, {1, 6, 7}, {2, 4, 5}, {0, 1, 6}, {3, 5, 7}, {0, 2, 6}, {1, 4, 5}, {2, 3, 7}, {4, 5, 6},
    {0, 1, 7}, {2, 4, 6}, {0, 3, 7}, {1, 2, 6}, {0, 4, 5}, {1, 3, 7}, {0, 4, 6}, {1, 3, 5}, {0, 4, 7}, {1, 2, 3},
    {0, 5, 6}, {1, 3, 4}, {0, 2, 5}, {1, 4, 7}, {0, 3, 5}, {1, 4, 6}, {0, 2, 7}, {1, 5, 6}, {0, 2, 4}, {5, 6, 7},
    {1, 2, 4}, {0, 3, 6}, {1, 5, 7}, {0, 3, 4}, {2, 5, 6}, {3, 4, 7}, {1, 2, 5}, {0, 6, 7}, {2, 3, 4}, {0, 5, 7},
    {1, 3, 6}, {2, 4, 7}, {3, 5, 6}, {1, 2, 7}, {0, 4, 5}, {3, 6, 7}, {0, 1, 2}, {4, 5, 7},
}};
// clang-format on

}  // namespace sevenfold::DataSetup

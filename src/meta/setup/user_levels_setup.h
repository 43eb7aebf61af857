#pragma once

#include <array>
#include <string_view>

namespace sevenfold::DataSetup {

/// A user level: the rank name shown at it, the total points that complete it, and what leaving it pays.
struct UserLevelSetup {
    std::string_view title;
    int points = 0;
    int rewardCoins = 0;
    int rewardGems = 0;
};

// clang-format off
inline constexpr std::array<UserLevelSetup, 8> UserLevelsSetup = {{
    /* 0 */ {.title = "",        .points = 0,      .rewardCoins = 0,    .rewardGems = 0},
    /* 1 */ {.title = "NOVICE",  .points = 20,     .rewardCoins = 50,   .rewardGems = 25},
    /* 2 */ {.title = "ROOKIE",  .points = 100,    .rewardCoins = 100,  .rewardGems = 50},
    /* 3 */ {.title = "ADEPT",   .points = 500,    .rewardCoins = 150,  .rewardGems = 70},
    /* 4 */ {.title = "EXPERT",  .points = 1500,   .rewardCoins = 200,  .rewardGems = 100},
    /* 5 */ {.title = "ELITE",   .points = 6000,   .rewardCoins = 300,  .rewardGems = 150},
    /* 6 */ {.title = "MASTER",  .points = 20000,  .rewardCoins = 400,  .rewardGems = 200},
    /* 7 */ {.title = "LEGEND",  .points = 100000, .rewardCoins = 1000, .rewardGems = 300},
}};
// clang-format on

}  // namespace sevenfold::DataSetup

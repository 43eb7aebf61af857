/*
 * Defines the trophy road as a compile-time table of score thresholds and rewards, with the
 * integer codes for reward types and row states. A row's type decides how its value is read, so
 * the two have to be changed together. Scores rise strictly from row to row, and a row carries no
 * id of its own, only its position. The table holds no player progress; a state has to be kept
 * outside it.
 */
#pragma once

#include <array>
#include <string_view>

namespace sevenfold::DataSetup {

/// What a row of the trophy road gives.
namespace TrophyType {
// These codes are plain ints, so the compiler accepts any number where a type is expected; using
// the names in the rows guards against mix-ups. Hero rows carry indices 2 to 8, rising by one each
// time down the road.
inline constexpr int Hero = 0;
// Gadget rows run from index 2 to 5, and the picture number is one less: gadget 2 shows
// regular_gadget_1.
inline constexpr int Gadget = 1;
// The value is 0 in these rows, so the row itself doesn't say which avatars are given.
inline constexpr int Avatars = 2;
inline constexpr int GoldPass = 3;
// The value is an amount, from 75 to 1000. Amounts of 150, 300 and 500 share the picture
// shop_gold_3, so the picture is set row by row.
inline constexpr int Coins = 4;
inline constexpr int Gems = 5;
inline constexpr int Power = 6;
// Values can repeat: rows 23 and 29 both give 48, so type and value together don't identify a row.
inline constexpr int GoldBag = 7;
}  // namespace TrophyType

/// Where the player stands with a row of the trophy road. The first letter of `Сlaim` is a Cyrillic capital Es, as
/// the name has always been written.
namespace TrophyState {
// Zero, so a zero-initialised state starts here.
inline constexpr int Default = 0;
inline constexpr int Achieved = 1;
// A reference typed with a Latin C is a different identifier and doesn't compile, so copy the name
// from here.
inline constexpr int Сlaim = 2;
inline constexpr int Received = 3;
}  // namespace TrophyState

/// One row of the trophy road: the cups that reach it and what it gives (`value` is a hero or gadget index, hours
/// or an amount by type). Hero rows have no image of their own.
struct TrophySetup {
    // A running total, not the step from the row before: row 3 at 40 lies 10 past row 2 at 30.
    int score = 0;
    // With both defaults left in place, a row would read as a reward of 0 coins.
    int type = TrophyType::Coins;
    int value = 0;
    // Goes with the type, not the amount: 75 and 1000 coins are both titled COINS PACK.
    std::string_view title;
    std::string_view assetimg;
};

// Has to be raised with each added row, or the table doesn't compile. A row inserted in the middle
// shifts the index of those after it, so the numbers in the row comments need updating by hand,
// and an index stored earlier would then mean a different reward.
inline constexpr int TROPHIES_COUNT = 33;

// In ascending score.
// clang-format off
inline constexpr std::array<TrophySetup, TROPHIES_COUNT> TrophiesSetup = {{
    /*  0 */ {.score = 10,   .type = TrophyType::Avatars,  .value = 0,    .title = "NEW AVATARS", .assetimg = "Illustrations/Rewards/reward_avatars"},
    /*  1 */ {.score = 20,   .type = TrophyType::Coins,    .value = 75,   .title = "COINS PACK",  .assetimg = "Illustrations/Rewards/shop_gold_2"},
    /*  2 */ {.score = 30,   .type = TrophyType::Gems,     .value = 25,   .title = "GEMS PACK",   .assetimg = "Illustrations/Rewards/shop_gems_2"},
    /*  3 */ {.score = 40,   .type = TrophyType::Hero,     .value = 2,    .title = "NEW HERO",    .assetimg = ""},
    /*  4 */ {.score = 60,   .type = TrophyType::GoldPass, .value = 6,    .title = "GOLD PASS",   .assetimg = "Illustrations/Rewards/reward_goldpass"},
    /*  5 */ {.score = 80,   .type = TrophyType::Gadget,   .value = 2,    .title = "NEW GADGET",  .assetimg = "Illustrations/Rewards/regular_gadget_1"},
    /*  6 */ {.score = 100,  .type = TrophyType::GoldBag,  .value = 6,    .title = "GOLD BAG",    .assetimg = "Illustrations/Rewards/reward_goldbag"},
    /*  7 */ {.score = 120,  .type = TrophyType::Hero,     .value = 3,    .title = "NEW HERO",    .assetimg = ""},
    /*  8 */ {.score = 150,  .type = TrophyType::Power,    .value = 25,   .title = "POWER BOOST", .assetimg = "Illustrations/Rewards/reward_powerhand"},
    /*  9 */ {.score = 200,  .type = TrophyType::Gadget,   .value = 3,    .title = "NEW GADGET",  .assetimg = "Illustrations/Rewards/regular_gadget_2"},
    /* 10 */ {.score = 250,  .type = TrophyType::Avatars,  .value = 0,    .title = "NEW AVATARS", .assetimg = "Illustrations/Rewards/reward_avatars"},
    /* 11 */ {.score = 300,  .type = TrophyType::Hero,     .value = 4,    .title = "NEW HERO",    .assetimg = ""},
    /* 12 */ {.score = 375,  .type = TrophyType::Coins,    .value = 150,  .title = "COINS PACK",  .assetimg = "Illustrations/Rewards/shop_gold_3"},
    /* 13 */ {.score = 450,  .type = TrophyType::Gadget,   .value = 4,    .title = "NEW GADGET",  .assetimg = "Illustrations/Rewards/regular_gadget_3"},
    /* 14 */ {.score = 510,  .type = TrophyType::GoldBag,  .value = 24,   .title = "GOLD BAG",    .assetimg = "Illustrations/Rewards/reward_goldbag"},
    /* 15 */ {.score = 580,  .type = TrophyType::Hero,     .value = 5,    .title = "NEW HERO",    .assetimg = ""},
    /* 16 */ {.score = 670,  .type = TrophyType::Power,    .value = 75,   .title = "POWER BOOST", .assetimg = "Illustrations/Rewards/reward_powerhand"},
    /* 17 */ {.score = 760,  .type = TrophyType::Gadget,   .value = 5,    .title = "NEW GADGET",  .assetimg = "Illustrations/Rewards/regular_gadget_4"},
    /* 18 */ {.score = 850,  .type = TrophyType::Coins,    .value = 300,  .title = "COINS PACK",  .assetimg = "Illustrations/Rewards/shop_gold_3"},
    /* 19 */ {.score = 950,  .type = TrophyType::Gems,     .value = 50,   .title = "GEMS PACK",   .assetimg = "Illustrations/Rewards/shop_gems_3"},
    /* 20 */ {.score = 1000, .type = TrophyType::Hero,     .value = 6,    .title = "NEW HERO",    .assetimg = ""},
    /* 21 */ {.score = 1150, .type = TrophyType::Avatars,  .value = 0,    .title = "NEW AVATARS", .assetimg = "Illustrations/Rewards/reward_avatars"},
    /* 22 */ {.score = 1270, .type = TrophyType::GoldPass, .value = 24,   .title = "GOLD PASS",   .assetimg = "Illustrations/Rewards/reward_goldpass"},
    /* 23 */ {.score = 1390, .type = TrophyType::GoldBag,  .value = 48,   .title = "GOLD BAG",    .assetimg = "Illustrations/Rewards/reward_goldbag"},
    /* 24 */ {.score = 1510, .type = TrophyType::Hero,     .value = 7,    .title = "NEW HERO",    .assetimg = ""},
    /* 25 */ {.score = 1650, .type = TrophyType::Power,    .value = 100,  .title = "POWER BOOST", .assetimg = "Illustrations/Rewards/reward_powerhand"},
    /* 26 */ {.score = 1810, .type = TrophyType::Coins,    .value = 500,  .title = "COINS PACK",  .assetimg = "Illustrations/Rewards/shop_gold_3"},
    /* 27 */ {.score = 1970, .type = TrophyType::Gems,     .value = 100,  .title = "GEMS PACK",   .assetimg = "Illustrations/Rewards/shop_gems_3"},
    /* 28 */ {.score = 2130, .type = TrophyType::Hero,     .value = 8,    .title = "NEW HERO",    .assetimg = ""},
    /* 29 */ {.score = 2370, .type = TrophyType::GoldBag,  .value = 48,   .title = "GOLD BAG",    .assetimg = "Illustrations/Rewards/reward_goldbag"},
    /* 30 */ {.score = 2610, .type = TrophyType::Power,    .value = 150,  .title = "POWER BOOST", .assetimg = "Illustrations/Rewards/reward_powerhand"},
    /* 31 */ {.score = 2850, .type = TrophyType::Coins,    .value = 1000, .title = "COINS PACK",  .assetimg = "Illustrations/Rewards/shop_gold_4"},
    /* 32 */ {.score = 3090, .type = TrophyType::Gems,     .value = 250,  .title = "GEMS PACK",   .assetimg = "Illustrations/Rewards/shop_gems_4"},
}};
// clang-format on

}  // namespace sevenfold::DataSetup

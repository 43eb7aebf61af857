#pragma once

#include <array>
#include <string_view>

namespace sevenfold::DataSetup {

/// A pack of avatars numbered `beg`..`end`; an avatar's image is `pattern` followed by its number. The global avatar
/// index runs through the packs in row order.
struct AvatarPackSetup {
    int beg = 0;
    int end = 0;
    std::string_view pattern;
    bool epic = false;
    bool forsale = false;  ///< unlocked only by the epic-avatars deal
    bool enabled = false;  ///< unlocked from the start

    constexpr int count() const { return end - beg + 1; }
};

inline constexpr std::string_view AVATAR_PREFIX = "Illustrations/Avatars/Avatar_";
inline constexpr std::string_view AVATAR_EPIC_PREFIX = "Illustrations/Avatars/Avatar_Epic_";
inline constexpr int AVATAR_PACKS_COUNT = 15;

// Regular packs 1..8 come from chests, epic packs 9..11 from the trophy road, 12..14 from the deal.
// clang-format off
inline constexpr std::array<AvatarPackSetup, AVATAR_PACKS_COUNT> AvatarPacksSetup = {{
    /*  0 */ {.beg = 0,   .end = 14,  .pattern = AVATAR_PREFIX,      .epic = false, .forsale = false, .enabled = true},
    /*  1 */ {.beg = 15,  .end = 29,  .pattern = AVATAR_PREFIX,      .epic = false, .forsale = false, .enabled = false},
    /*  2 */ {.beg = 30,  .end = 44,  .pattern = AVATAR_PREFIX,      .epic = false, .forsale = false, .enabled = false},
    /*  3 */ {.beg = 45,  .end = 59,  .pattern = AVATAR_PREFIX,      .epic = false, .forsale = false, .enabled = false},
    /*  4 */ {.beg = 60,  .end = 74,  .pattern = AVATAR_PREFIX,      .epic = false, .forsale = false, .enabled = false},
    /*  5 */ {.beg = 75,  .end = 89,  .pattern = AVATAR_PREFIX,      .epic = false, .forsale = false, .enabled = false},
    /*  6 */ {.beg = 90,  .end = 104, .pattern = AVATAR_PREFIX,      .epic = false, .forsale = false, .enabled = false},
    /*  7 */ {.beg = 105, .end = 119, .pattern = AVATAR_PREFIX,      .epic = false, .forsale = false, .enabled = false},
    /*  8 */ {.beg = 120, .end = 134, .pattern = AVATAR_PREFIX,      .epic = false, .forsale = false, .enabled = false},
    /*  9 */ {.beg = 0,   .end = 11,  .pattern = AVATAR_EPIC_PREFIX, .epic = true,  .forsale = false, .enabled = false},
    /* 10 */ {.beg = 12,  .end = 23,  .pattern = AVATAR_EPIC_PREFIX, .epic = true,  .forsale = false, .enabled = false},
    /* 11 */ {.beg = 24,  .end = 35,  .pattern = AVATAR_EPIC_PREFIX, .epic = true,  .forsale = false, .enabled = false},
    /* 12 */ {.beg = 36,  .end = 47,  .pattern = AVATAR_EPIC_PREFIX, .epic = true,  .forsale = true,  .enabled = false},
    /* 13 */ {.beg = 48,  .end = 59,  .pattern = AVATAR_EPIC_PREFIX, .epic = true,  .forsale = true,  .enabled = false},
    /* 14 */ {.beg = 60,  .end = 71,  .pattern = AVATAR_EPIC_PREFIX, .epic = true,  .forsale = true,  .enabled = false},
}};
// clang-format on

constexpr int CountAvatars() {
    int total = 0;
    for (const AvatarPackSetup& pack : AvatarPacksSetup) total += pack.count();
    return total;
}

inline constexpr int AVATARS_COUNT = CountAvatars();
static_assert(AVATARS_COUNT == 207);

}  // namespace sevenfold::DataSetup

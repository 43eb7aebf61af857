#pragma once

#include <array>
#include <string_view>

#include "ids/ability_type.h"

namespace sevenfold::DataSetup {

/// How an ability asks for its target: the prompt shown while it waits, or none when it applies at once.
struct AbilitySetup {
    std::string_view prompt;
    bool notarget = false;
};

/// One row per ability type of the gadgets and the heroes' skills; the titans' own skills have no row.
// clang-format off
inline constexpr std::array<AbilitySetup, 21> AbilitiesSetup = {{
    /*  0 Shuffle        */ {.prompt = "Tap the screen", .notarget = true},
    /*  1 ExtraTime      */ {.prompt = "Tap the screen", .notarget = true},
    /*  2 DestroyItem    */ {.prompt = "Tap any item",   .notarget = false},
    /*  3 SwapAny        */ {.prompt = "Swap any items", .notarget = false},
    /*  4 ExtraScore     */ {.prompt = "Tap any item",   .notarget = false},
    /*  5 BlueRedInverse */ {.prompt = "Tap the screen", .notarget = false},
    /*  6 ExtraMove      */ {.prompt = "Tap the screen", .notarget = true},
    /*  7 CreateRocket   */ {.prompt = "Tap any item",   .notarget = false},
    /*  8 AddStars       */ {.prompt = "Tap the screen", .notarget = true},
    /*  9 RemoveItems    */ {.prompt = "Tap any item",   .notarget = false},
    /* 10 ThrowBomb      */ {.prompt = "Tap any item",   .notarget = false},
    /* 11 Falling        */ {.prompt = "Pick any color", .notarget = false},
    /* 12 RemoveRow      */ {.prompt = "Tap any item",   .notarget = false},
    /* 13 Repaint        */ {.prompt = "Pick any color", .notarget = false},
    /* 14 ConvertRandom  */ {.prompt = "Pick any color", .notarget = false},
    /* 15 Replicate      */ {.prompt = "Pick any color", .notarget = false},
    /* 16 RemovePairs    */ {.prompt = "Pick any color", .notarget = false},
    /* 17 AutoMoves      */ {.prompt = "Pick any color", .notarget = false},
    /* 18 RemoveColor    */ {.prompt = "Pick any color", .notarget = false},
    /* 19 ColorLines     */ {.prompt = "Tap any item",   .notarget = false},
    /* 20 LinkColor      */ {.prompt = "Pick any color", .notarget = false},
}};
// clang-format on

/// The prompt of an ability type; empty for the titans' skills and anything outside the table.
constexpr std::string_view GetAbilityPrompt(int typeId) {
    if (typeId < 0 || typeId >= static_cast<int>(AbilitiesSetup.size())) return {};
    return AbilitiesSetup[static_cast<std::size_t>(typeId)].prompt;
}

/// Whether an ability applies without a target tap; false outside the table.
constexpr bool IsAbilityNoTarget(int typeId) {
    if (typeId < 0 || typeId >= static_cast<int>(AbilitiesSetup.size())) return false;
    return AbilitiesSetup[static_cast<std::size_t>(typeId)].notarget;
}

}  // namespace sevenfold::DataSetup

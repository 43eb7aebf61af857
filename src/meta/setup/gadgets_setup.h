#pragma once

#include <array>
#include <string_view>

namespace sevenfold::DataSetup {

inline constexpr int GADGETS_COUNT = 9;

/// One gadget kind. Its row index is also the ability type id of the gadget's ability.
struct GadgetSetup {
    std::string_view uid;
    std::string_view title;
    std::string_view assetimg;
    int cost = 0;  ///< coins, times the gadget price factors
    bool epic = false;
};

// clang-format off
inline constexpr std::array<GadgetSetup, GADGETS_COUNT> GadgetsSetup = {{
    /* Shuffle        */ {.uid = "G01", .title = "Shuffle",     .assetimg = "Illustrations/Gadgets/gadget_horseshoe", .cost = 35, .epic = false},
    /* ExtraTime      */ {.uid = "G02", .title = "Extra Time",  .assetimg = "Illustrations/Gadgets/gadget_timer",     .cost = 35, .epic = false},
    /* DestroyItem    */ {.uid = "G03", .title = "Hammer",      .assetimg = "Illustrations/Gadgets/gadget_hammer",    .cost = 50, .epic = false},
    /* SwapAny        */ {.uid = "G04", .title = "Swap",        .assetimg = "Illustrations/Gadgets/gadget_hand",      .cost = 50, .epic = false},
    /* ExtraScore     */ {.uid = "G05", .title = "Extra Score", .assetimg = "Illustrations/Gadgets/gadget_dice",      .cost = 50, .epic = false},
    /* BlueRedInverse */ {.uid = "G06", .title = "Inversion",   .assetimg = "Illustrations/Gadgets/gadget_compass",   .cost = 50, .epic = false},
    /* ExtraMove      */ {.uid = "G07", .title = "Extra Move",  .assetimg = "Illustrations/Gadgets/gadget_power",     .cost = 60, .epic = true},
    /* CreateRocket   */ {.uid = "G08", .title = "Rocket",      .assetimg = "Illustrations/Gadgets/gadget_rocket",    .cost = 60, .epic = true},
    /* AddStars       */ {.uid = "G09", .title = "Star Box",    .assetimg = "Illustrations/Gadgets/gadget_starbox",   .cost = 75, .epic = true},
}};
// clang-format on

/// The row index of a gadget uid, or -1.
constexpr int FindGadgetIndex(std::string_view uid) {
    for (int i = 0; i < GADGETS_COUNT; ++i) {
        if (GadgetsSetup[static_cast<std::size_t>(i)].uid == uid) return i;
    }
    return -1;
}

}  // namespace sevenfold::DataSetup

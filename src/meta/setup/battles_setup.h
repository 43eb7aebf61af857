#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "ids/battle_mode.h"

namespace sevenfold::DataSetup {

/// Marks of the start board's cells, indexed [x][y] like the board.
using FieldGrid = std::array<std::array<int, 7>, 7>;

/// One battle mode: its code (also the subject of the mode quests), looks and how the board is dealt.
struct BattleSetup {
    std::string_view uid;
    std::string_view title;
    std::string_view assetSign;  ///< image path, "#" and the tint as AARRGGBB
    std::string_view assetBack;
    int numColors = 6;
    int colorJoin = -1;  ///< the colour dealt as joined pieces, -1 for none
    std::optional<FieldGrid> fieldPattern;

    constexpr BattleSetup SetFieldPattern(const FieldGrid& pattern) const {
        BattleSetup copy = *this;
        copy.fieldPattern = pattern;
        return copy;
    }
};

/// The tesla mode's start board: four cells that hold a tesla cell. A new grid on every call.
constexpr FieldGrid FieldPattern() {
    FieldGrid grid{};
    grid[2][2] = 1;
    grid[2][4] = 1;
    grid[4][2] = 1;
    grid[4][4] = 1;
    return grid;
}

inline constexpr int NUM_BATTLE_MODES = static_cast<int>(BattleMode::MaxValue);

// clang-format off
inline constexpr std::array<BattleSetup, NUM_BATTLE_MODES> BattlesSetup = {{
    {.uid = "CL", .title = "CLASSICAL",     .assetSign = "Illustrations/Battle Signs/battle_sign_star#FF1480FF",       .assetBack = "Illustrations/Backgrounds/Scenery_Arena",      .numColors = 6, .colorJoin = -1},
    {.uid = "DF", .title = "DICE OF FATE",  .assetSign = "Illustrations/Battle Signs/battle_sign_dice#FFFF7800",       .assetBack = "Illustrations/Backgrounds/Scenery_Canyon",     .numColors = 6, .colorJoin = -1},
    {.uid = "FB", .title = "FIREBALL",      .assetSign = "Illustrations/Battle Signs/battle_sign_football#F0FF0800",   .assetBack = "Illustrations/Backgrounds/Scenery_Volcano",    .numColors = 7, .colorJoin = -1},
    {.uid = "DB", .title = "DEEP BLAST",    .assetSign = "Illustrations/Battle Signs/battle_sign_watermine#FF00FFB3",  .assetBack = "Illustrations/Backgrounds/Scenery_Underwater", .numColors = 6, .colorJoin = -1},
    {.uid = "GS", .title = "GIANT SQUASH",  .assetSign = "Illustrations/Battle Signs/battle_sign_pumpkin#F7FF9600",    .assetBack = "Illustrations/Backgrounds/Scenery_Sklep",      .numColors = 6, .colorJoin = -1},
    {.uid = "HP", .title = "HEAVY PUNCH",   .assetSign = "Illustrations/Battle Signs/battle_sign_boxing#FFFF64FF",     .assetBack = "Illustrations/Backgrounds/Scenery_Rocks",      .numColors = 6, .colorJoin = 5},
    {.uid = "IH", .title = "ICE HAZARD",    .assetSign = "Illustrations/Battle Signs/battle_sign_bomb#FF00FFFF",       .assetBack = "Illustrations/Backgrounds/Scenery_Ice",        .numColors = 6, .colorJoin = -1},
    BattleSetup{.uid = "TE", .title = "TESLA ENERGY", .assetSign = "Illustrations/Battle Signs/battle_sign_tesla#FF00FFFF", .assetBack = "Illustrations/Backgrounds/Scenery_Mechanic", .numColors = 6, .colorJoin = -1}
        .SetFieldPattern(FieldPattern()),
}};
// clang-format on

/// The row of a battle mode; an unknown mode reads as the classical one.
const BattleSetup& GetBattleSetup(BattleMode mode);

/// How many piece colours the mode deals.
int GetBattleModeColors(BattleMode mode);
/// The colour the mode deals as joined pieces, or -1.
int GetBattleModeColorJoin(BattleMode mode);
/// The mode's start-board marks, if it has any.
std::optional<FieldGrid> GetBattleModePattern(BattleMode mode);

}  // namespace sevenfold::DataSetup

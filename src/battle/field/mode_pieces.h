#pragma once

#include <memory>

#include "battle/board/grid_items.h"
#include "ids/battle_mode.h"

namespace sevenfold {

/// The pieces that a battle mode makes of the colours entering the board: dice, fire balls, mines, pumpkins,
/// skulls and iced bombs. The rolls draw from the shared generator, in the order the board creates pieces; the
/// piece comes without a view.
std::shared_ptr<Item> CreateModeItem(const GridItems& grid, BattleMode mode, int colorJoin, int x, int y, int color,
                                     GridItems::FillMode fillmode, int skillColor);

/// A roll of `percent` on a refill; on the start board 10 %, with a second 10 % while none of `kind` is on it.
bool IsCreateWithProbability(const GridItems& grid, int percent, GridItems::FillMode fillmode, ItemType kind);

}  // namespace sevenfold

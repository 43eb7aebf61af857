#pragma once

#include "battle/board/grid_items.h"
#include "data/point.h"

namespace sevenfold {

/// Whether an ability of `kind` applied now at these cells would act on the board: the cell is one it accepts and
/// its routine's first step finds something to do. Only reads the board.
bool IsAbilityApplicable(GridItems& grid, int kind, Point src, Point dst);

}  // namespace sevenfold

#pragma once

#include <array>
#include <vector>

#include "battle/board/matcher.h"
#include "ids/battle_mode.h"

namespace sevenfold {

/// Deals the colours that enter the board, by the battle mode's rules, from the shared generator: the start board
/// (made once per fill) and one colour per empty cell of a refill.
class ColorGenerator {
public:
    /// `numColors` and `colorJoin` are the mode's colour count and join colour. In the mine mode a start board's
    /// generator draws its two mine columns here, before any colour.
    ColorGenerator(const Matcher::Grid& items, BattleMode mode, bool refill, int numColors, int colorJoin);

    int GetNextColor(int posX, int posY, const std::vector<int>& generated) const;

    const Matcher::Grid& gridItems;
    const BattleMode battleMode;
    const bool isRefill;
    const int gridSX = 7;
    const int gridSY = 7;
    const int numColors;
    const int colorJoin;
    std::array<int, 2> predefined{-1, -1};

private:
    int DescentColor(int posX, int posY, const std::vector<int>& generated) const;
    int JoinColor(int percent) const;
};

}  // namespace sevenfold

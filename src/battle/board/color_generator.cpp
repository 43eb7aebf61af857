/*
 * Picks one colour per call by battle mode: even odds by default, a raised chance for the join
 * colour in BoxingPunch, and mines along the top row in DeepBlast. The constructor draws the mine
 * columns of a DeepBlast start board, and GetNextColor later only reads them. The number and order
 * of PlayRandom draws matter, since one draw more or less shifts the colours that follow.
 */
#include "battle/board/color_generator.h"

#include <algorithm>

#include "battle/board/item.h"
#include "battle/play_random.h"

namespace sevenfold {

namespace {
constexpr int MINE_COLOR = 6;
constexpr int TOP_ROW = 6;
constexpr int MINES_IN_TOP_ROW_MAX = 3;
constexpr int MINE_CHANCE = 100;
constexpr int MINE_CHANCE_STEP = 20;
constexpr int JOIN_PERCENT_START = 1;
constexpr int JOIN_PERCENT_REFILL = 20;
constexpr int PERCENT = 100;
}  // namespace

ColorGenerator::ColorGenerator(const Matcher::Grid& items, BattleMode mode, bool refill, int colors, int join)
    : gridItems(items), battleMode(mode), isRefill(refill), numColors(colors), colorJoin(join) {
    if (battleMode == BattleMode::DeepBlast && !isRefill) {
        const int half = gridSX / 2;
        const int b = PlayRandom::Next(half);
        // The two ranges cannot overlap, so the columns differ: with 7 columns half is 3, b falls
        // in 0 to 2 and half + c in 3 to 6.
        const int c = PlayRandom::Next(gridSX - half);
        predefined = {b, half + c};
    }
}

int ColorGenerator::GetNextColor(int posX, int posY, const std::vector<int>& generated) const {
    switch (battleMode) {
        case BattleMode::DeepBlast: return DescentColor(posX, posY, generated);
        case BattleMode::BoxingPunch: return JoinColor(isRefill ? JOIN_PERCENT_REFILL : JOIN_PERCENT_START);
        default: return PlayRandom::Next(numColors);
    }
}

int ColorGenerator::JoinColor(int percent) const {
    const int a = PlayRandom::Next(numColors);
    if (a == colorJoin) return a;
    // With 5 colours and 20 percent, the join colour comes up in 1/5 + 4/5 x 20/100 = 36 percent
    // of calls.
    return PlayRandom::Next(PERCENT) < percent ? colorJoin : a;
}

int ColorGenerator::DescentColor(int posX, int posY, const std::vector<int>& generated) const {
    if (posY != TOP_ROW) return PlayRandom::Next(numColors);
    if (!isRefill) {
        return std::ranges::find(predefined, posX) != predefined.end() ? MINE_COLOR : PlayRandom::Next(numColors);
    }
    // Counts the board only; cells already emptied by the collection hold nothing.
    const auto isMine = [](const std::shared_ptr<Item>& item) { return item && item->color == MINE_COLOR; };
    if (std::ranges::any_of(gridItems[posX], isMine)) return PlayRandom::Next(numColors);
    int topRow = 0;
    int onBoard = 0;
    for (int x = 0; x < gridSX; ++x) {
        if (isMine(gridItems[x][TOP_ROW])) ++topRow;
        onBoard += static_cast<int>(std::ranges::count_if(gridItems[x], isMine));
    }
    if (topRow < MINES_IN_TOP_ROW_MAX) {
        // Mines in generated count too: one there and one on the board make k 2 and the chance 60
        // percent; from k 5 on it is zero.
        const int k = onBoard + static_cast<int>(std::ranges::count(generated, MINE_COLOR));
        // Drawn even when the chance has fallen to nothing, so that both devices draw alike.
        if (PlayRandom::Next(PERCENT) < MINE_CHANCE - MINE_CHANCE_STEP * k) return MINE_COLOR;
    }
    return PlayRandom::Next(numColors);
}

}  // namespace sevenfold

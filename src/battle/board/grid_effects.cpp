// The area operations through which the special pieces' effects collect: each names its cells in a fixed order,
// and every collection goes through CollectExtraItem, so a special piece hit by another fires in turn.
#include <algorithm>
#include <cstdlib>

#include "battle/board/grid_items.h"
#include "battle/play_random.h"

namespace sevenfold {

namespace {
constexpr int SIZE = 7;
constexpr int ROW = 1;
constexpr int COLUMN = 2;
// Coordinates 0 to 3 count as low and step upward, 4 to 6 step downward, so the centre coordinate
// 3 belongs to the low side.
constexpr int DIAGONAL_TURN = 4;
constexpr int FAR_DISTANCE = 2;
constexpr bool OnBoard(int x, int y) { return x >= 0 && x < SIZE && y >= 0 && y < SIZE; }
}  // namespace

// Returns true only if this call collected the piece, so callers can list it once. A piece already
// marked collected is refused, and one with shape flags is left to ProcessShapes, which fires it
// itself. The cell is not emptied here; FinalizeState does that.
bool GridItems::CollectExtraItem(Item* item, float chain) {
    if (item == nullptr || item->collect || item->shapeFlags != 0) return false;
    // The piece's effect may reach this cell again; keep it alive until it is done.
    const std::shared_ptr<Item> keep = GetItemPtr(item->x, item->y);
    item->ProcessCollect(*this, chain);
    ProcessCellPattern(item->x, item->y, chain);
    return true;
}

void GridItems::ExplodeLineItems(int x, int y, int dir, float chain) {
    // The reach is the longer way to an edge: at x = 5 it is max(5, 2) = 5, enough to get to
    // column 0. Steps past the nearer edge find no piece and do nothing.
    int n = 0;
    if ((dir & ROW) != 0) n = std::max({n, x, SIZE - x});
    if ((dir & COLUMN) != 0) n = std::max({n, y, SIZE - y});
    CollectExtraItem(x, y, chain);
    for (int i = 1; i <= n; ++i) {
        if ((dir & ROW) != 0) {
            CollectExtraItem(x + i, y, chain);
            CollectExtraItem(x - i, y, chain);
        }
        if ((dir & COLUMN) != 0) {
            CollectExtraItem(x, y + i, chain);
            CollectExtraItem(x, y - i, chain);
        }
    }
}

void GridItems::ExplodeAreaLarge(int x, int y, int size, float chain) {
    for (int i = x - size; i <= x + size; ++i) {
        for (int d = -size; d <= size; ++d) {
            // Keeps a diamond, centre included: size 1 gives 5 cells and size 2 gives 13.
            if (std::abs(i - x) + std::abs(d) <= size) CollectExtraItem(i, y + d, chain);
        }
    }
}

void GridItems::ExplodeAreaUpward(int x, int y, int size, float chain) {
    for (int i = x - size; i <= x + size; ++i) {
        for (int d = 0; d <= size; ++d) {
            // The upper half of the diamond with its middle row: size 2 takes 5, 3 and 1 cells, 9
            // in all.
            if (std::abs(i - x) + d <= size) CollectExtraItem(i, y + d, chain);
        }
    }
}

// Runs from the start, which is not collected itself, to the edge and returns the last cell. From
// (3, 5) the steps are (4, 4), (5, 3) and (6, 2).
Point GridItems::ExplodeDiagonalItems(int x, int y, float chain) {
    const int dx = x < DIAGONAL_TURN ? 1 : -1;
    const int dy = y < DIAGONAL_TURN ? 1 : -1;
    Point last{x, y};
    for (int k = 1; OnBoard(x + k * dx, y + k * dy); ++k) {
        CollectExtraItem(x + k * dx, y + k * dy, chain);
        last = {x + k * dx, y + k * dy};
    }
    return last;
}

Point GridItems::ExplodeRandomItem(int x, int y, float chain) {
    ItemList candidates;
    for (const auto& item : EnumItems()) {
        if (!item->collect && item->shapeFlags == 0 && !(item->x == x && item->y == y)) candidates.push_back(item);
    }
    // Without a candidate nothing is drawn from the shared generator, and the start cell is
    // returned.
    if (candidates.empty()) return {x, y};
    const std::shared_ptr<Item>& target =
        candidates[static_cast<size_t>(PlayRandom::Next(static_cast<int>(candidates.size())))];
    CollectExtraItem(target.get(), chain);
    return target->pos();
}

void GridItems::ExplodeRandomItems(int x, int y, int amount, float chain, ItemList& collected) {
    ItemList candidates;
    for (const auto& item : EnumItems()) {
        // Both distances must be at least 2, so the three columns and three rows around the start
        // are spared; from (3, 3) this leaves 16 cells.
        if (!item->collect && item->shapeFlags == 0 && std::abs(item->x - x) >= FAR_DISTANCE &&
            std::abs(item->y - y) >= FAR_DISTANCE) {
            candidates.push_back(item);
        }
    }
    // The whole list is shuffled, so the number of draws follows the candidates and not the
    // amount.
    ShuffleItems(candidates);
    const size_t count = std::min(static_cast<size_t>(std::max(amount, 0)), candidates.size());
    for (size_t i = 0; i < count; ++i) {
        // A candidate already set off by an earlier one is neither listed here nor made up for by
        // another.
        if (CollectExtraItem(candidates[i].get(), chain)) collected.push_back(candidates[i]);
    }
}

void GridItems::ExplodeColorItems(int /*x*/, int /*y*/, int color, float chain, ItemList& collected) {
    for (const auto& item : EnumItems()) {
        if (item->color == color && CollectExtraItem(item.get(), chain)) collected.push_back(item);
    }
}

}  // namespace sevenfold

/*
 * Finds runs on the 7 by 7 board, judges swaps, looks for possible moves and works out new
 * layouts. DetectShapes leaves flags and links in the pieces, and EnumShapes then uses those links
 * up, so the two run in that order, once per detection. The swap tests read the grid through
 * ItemAfterSwap, as if two pieces had changed places, and leave the board untouched. The layout
 * functions take their randomness from PlayRandom, so the number and order of their draws are part
 * of their behaviour.
 */
#include "battle/board/matcher.h"

#include <algorithm>
#include <utility>

#include "battle/board/item.h"
#include "battle/play_random.h"

namespace sevenfold {

namespace {

constexpr int SIZE = 7;

constexpr bool OnBoard(int x, int y) { return x >= 0 && x < SIZE && y >= 0 && y < SIZE; }

// Neighbour offsets by index: 0..3 the diagonal corners, 4..7 the direct neighbours, and 8..11 the cell two steps
// away on the side opposite to neighbour k - 4.
constexpr std::array<int, 12> offsetX = {-1, +1, +1, -1, 0, -1, +1, 0, 0, +2, -2, 0};
constexpr std::array<int, 12> offsetY = {+1, +1, -1, -1, -1, 0, 0, +1, +2, 0, 0, -2};

// Offsets along a line, and for each the matched offsets that complete a triple once it has been tested
// (-1: never; bit i stands for nearD[i]).
constexpr std::array<int, 4> nearD = {-1, +1, -2, +2};
// For example, matches at +1 and +2 set bits 1 and 3, which make 10, the last mask. The first mask
// cannot be met, because one match never completes a triple.
constexpr std::array<int, 4> maskF = {-1, 3, 5, 10};

// For each direct neighbour k = 4..7: the two corners that can complete it from the opposite side.
constexpr std::array<std::array<int, 2>, 4> completingCorners = {{{0, 1}, {1, 2}, {0, 3}, {2, 3}}};

struct OffsetPair {
    int dx1, dy1, dx2, dy2;
};

// clang-format off
// The pairs of cells that a piece moved one step would line up with.
constexpr std::array<OffsetPair, 16> predictShape = {{
    {-1, +1, +1, +1}, {+1, +1, +1, -1}, {-1, -1, +1, -1}, {-1, +1, -1, -1},
    {-1, +1, -1, +2}, {-1, +1, -2, +1}, {+1, +1, +1, +2}, {+1, +1, +2, +1},
    {+1, -1, +2, -1}, {+1, -1, +1, -2}, {-1, -1, -2, -1}, {-1, -1, -1, -2},
    {0, +2, 0, +3},   {-2, 0, -3, 0},   {0, -2, 0, -3},   {+2, 0, +3, 0},
}};

// The six triples through a cell.
constexpr std::array<OffsetPair, 6> checkTriples = {{
    {-1, 0, -2, 0}, {+1, 0, +2, 0}, {0, +1, 0, +2}, {0, -1, 0, -2}, {-1, 0, +1, 0}, {0, +1, 0, -1},
}};
// clang-format on

constexpr std::array<int, 4> evaluateD = {-2, -1, +1, +2};

// A mask, not a count of bits: it keeps the low four bits, so colours must lie in 0..15.
constexpr int COLOR_BITS = 15;

// Strips the source cell from a packed value: x 2, y 3 and colour 5 are stored as 0x03020005, and
// this gives 5.
int PackColor(int value) { return value & COLOR_BITS; }

// Tells whether `color` placed at the cell would complete a triple. The cell's present colour is
// not read, so a change can be tried out before it is written.
bool IsShape(const Matcher::ColorGrid& colors, int x, int y, int color) {
    for (const OffsetPair& t : checkTriples) {
        const int ax = x + t.dx1, ay = y + t.dy1, bx = x + t.dx2, by = y + t.dy2;
        if (OnBoard(ax, ay) && OnBoard(bx, by) && colors[ax][ay] == color && colors[bx][by] == color) return true;
    }
    return false;
}

}  // namespace

// Lowest index in the shuffled values that may still be free. It is shared by all matchers and set
// back to 0 for each attempt in GenerateShuffleMoves.
int Matcher::NextValidStart = 0;

bool Matcher::DetectShapes() {
    // Old marks must go first, since the passes below only add flags and links. Every cell is
    // dereferenced, so the grid has to be full.
    for (auto& column : gridItems) {
        for (auto& item : column) {
            item->shapeFlags = 0;
            item->shapeNext = {nullptr, nullptr};
        }
    }
    haveShapes = false;
    for (int y = 0; y < gridSY; ++y) {
        for (int x = 2; x < gridSX; ++x) {
            Item& a = *gridItems[x - 2][y];
            Item& b = *gridItems[x - 1][y];
            Item& c = *gridItems[x][y];
            // The window of three slides by one, so longer runs come from overlapping hits: a run
            // at x 0..3 matches at x = 2 and x = 3 and is linked 0, 1, 2, 3. The last piece keeps
            // a null link, which ends the walk in EnumShapes.
            if (a.color == b.color && b.color == c.color) {
                a.shapeFlags |= 1;
                b.shapeFlags |= 1;
                c.shapeFlags |= 1;
                a.shapeNext[0] = &b;
                b.shapeNext[0] = &c;
                haveShapes = true;
            }
        }
    }
    for (int x = 0; x < gridSX; ++x) {
        for (int y = 2; y < gridSY; ++y) {
            Item& a = *gridItems[x][y - 2];
            Item& b = *gridItems[x][y - 1];
            Item& c = *gridItems[x][y];
            if (a.color == b.color && b.color == c.color) {
                // Added to the row bit, so a piece in both a row run and a column run ends up with
                // 3.
                a.shapeFlags |= 2;
                b.shapeFlags |= 2;
                c.shapeFlags |= 2;
                a.shapeNext[1] = &b;
                b.shapeNext[1] = &c;
                haveShapes = true;
            }
        }
    }
    return haveShapes;
}

// Hands each run to the callback, starting from its lowest cell, which this scan order reaches
// first. A piece at a crossing appears in two runs. The vector is reused, so a callback that wants
// to keep a run must copy it. The callback must also keep the pieces alive, because `item` is read
// again for the second direction and links still to be walked point at other pieces.
void Matcher::EnumShapes(const std::function<void(const std::vector<Item*>&)>& run) {
    std::vector<Item*> shape;
    for (int x = 0; x < gridSX; ++x) {
        for (int y = 0; y < gridSY; ++y) {
            Item* item = gridItems[x][y].get();
            if (item == nullptr || item->shapeFlags == 0) continue;
            for (int dir = 0; dir < 2; ++dir) {
                if (item->shapeNext[dir] == nullptr) continue;
                shape.clear();
                for (Item* cur = item; cur != nullptr;) {
                    shape.push_back(cur);
                    // Clearing each link while walking stops the later pieces of the run from
                    // starting a shorter run of their own. A second call therefore reports nothing
                    // until DetectShapes has run again.
                    cur = std::exchange(cur->shapeNext[dir], nullptr);
                }
                run(shape);
            }
        }
    }
}

const Item* Matcher::ItemAfterSwap(int x, int y, int srcX, int srcY, int dstX, int dstY) const {
    if (x == srcX && y == srcY) return gridItems[dstX][dstY].get();
    if (x == dstX && y == dstY) return gridItems[srcX][srcY].get();
    return gridItems[x][y].get();
}

int Matcher::ColorAfterSwap(int x, int y, int srcX, int srcY, int dstX, int dstY) const {
    return ItemAfterSwap(x, y, srcX, srcY, dstX, dstY)->color;
}

// Tests only triples that contain (x, y). The offsets are visited nearest first, and each mask is
// checked as soon as its last offset has been read.
bool Matcher::LineTest(int x, int y, int dx, int dy, int srcX, int srcY, int dstX, int dstY) const {
    const int color = ColorAfterSwap(x, y, srcX, srcY, dstX, dstY);
    int bits = 0;
    for (int i = 0; i < 4; ++i) {
        const int px = x + nearD[i] * dx, py = y + nearD[i] * dy;
        if (OnBoard(px, py) && ColorAfterSwap(px, py, srcX, srcY, dstX, dstY) == color) bits |= 1 << i;
        if ((bits & maskF[i]) == maskF[i]) return true;
    }
    return false;
}

// A swap can create a triple only through one of the two changed cells, so their rows and columns
// are enough. Whether the cells are neighbours is not tested here, and both must be on the board.
bool Matcher::IsValidSwap(int srcX, int srcY, int dstX, int dstY) const {
    return LineTest(srcX, srcY, 1, 0, srcX, srcY, dstX, dstY) || LineTest(srcX, srcY, 0, 1, srcX, srcY, dstX, dstY) ||
           LineTest(dstX, dstY, 1, 0, srcX, srcY, dstX, dstY) || LineTest(dstX, dstY, 0, 1, srcX, srcY, dstX, dstY);
}

bool Matcher::IsItemShaped(int posX, int posY) const {
    // No exchange: a swap of the cell with itself changes nothing.
    return LineTest(posX, posY, 1, 0, posX, posY, posX, posY) || LineTest(posX, posY, 0, 1, posX, posY, posX, posY);
}

bool Matcher::Match(int px, int py, int k, int color) const {
    const int x = px + offsetX[k], y = py + offsetY[k];
    return OnBoard(x, y) && gridItems[x][y]->color == color;
}

// Looks for a move that uses this piece, either as the one that moves or as one that stays. False
// does not mean that the piece takes part in no move, because some moves are seen only from
// another of their pieces.
bool Matcher::FastDetectMove(int px, int py) const {
    const int color = gridItems[px][py]->color;
    int bits = 0;
    for (int k = 0; k < 4; ++k) {
        if (Match(px, py, k, color)) bits |= 1 << k;
    }
    // Two corners on the same side: the piece steps between them. Bits 0 and 1, for instance, are
    // the upper corners, so moving up completes a row.
    constexpr std::array<int, 4> sides = {0b0011, 0b0110, 0b1001, 0b1100};
    for (int side : sides) {
        if ((bits & side) == side) return true;
    }
    for (int k = 4; k < 8; ++k) {
        if (!Match(px, py, k, color)) continue;
        const auto& corners = completingCorners[k - 4];
        // The piece and its neighbour already form a pair, and the third comes to the opposite
        // side from a corner or from two steps away. With the neighbour below, the gap above is
        // filled from an upper corner or from the cell at y + 2.
        if ((bits & (1 << corners[0])) != 0 || (bits & (1 << corners[1])) != 0 || Match(px, py, k + 4, color)) {
            return true;
        }
    }
    return false;
}

// Every cell has to be tried. With one colour at (0,0), (1,0) and (2,1), the move into (2,0) is
// found from (1,0) but not from the other two.
bool Matcher::IsHaveMove() const {
    for (int y = 0; y < gridSY; ++y) {
        for (int x = 0; x < gridSX; ++x) {
            if (FastDetectMove(x, y)) return true;
        }
    }
    return false;
}

// Swaps from the end down, with one draw per step even when nothing moves: 49 values take 48
// draws, while an empty or single-element list takes none.
void Matcher::Shuffle(std::vector<int>& values) {
    for (int i = static_cast<int>(values.size()) - 1; i >= 1; --i) {
        const int j = PlayRandom::Next(i + 1);
        if (j != i) std::swap(values[i], values[j]);
    }
}

// Returns true if the layout already has a move or if recolouring one cell gives it one. Otherwise
// it returns false and changes neither argument. `colors` must hold bare colours, and `list` is
// the same layout column by column, with 49 entries.
bool Matcher::ValidateGaranteedMove(ColorGrid& colors, std::vector<int>& list) {
    std::vector<int> order;
    order.reserve(SIZE * SIZE);
    for (int x = 0; x < SIZE; ++x) {
        for (int y = 0; y < SIZE; ++y) order.push_back(x | (y << 8));
    }
    Shuffle(order);

    std::vector<int> plants;
    std::vector<int> candidates;
    for (int cell : order) {
        const int x = cell & 0xff, y = cell >> 8;
        const int c0 = colors[x][y];
        candidates.clear();
        for (const OffsetPair& p : predictShape) {
            const int ax = x + p.dx1, ay = y + p.dy1, bx = x + p.dx2, by = y + p.dy2;
            if (!OnBoard(ax, ay) || !OnBoard(bx, by)) continue;
            const int k = PackColor(colors[ax][ay]);
            if (k != PackColor(colors[bx][by])) continue;
            // This cell's own colour already matches the pair, so a move exists and the candidates
            // gathered so far are dropped.
            if (k == c0) return true;
            candidates.push_back(k);
        }
        for (int k : candidates) {
            // Only colours that do not form a run at once are kept, so the planted cell offers a
            // move instead of a finished triple. A colour found through several pairs is entered
            // several times and is more likely to be drawn.
            if (!IsShape(colors, x, y, k)) plants.push_back((x << 16) | (y << 24) | k);
        }
    }
    if (plants.empty()) return false;
    const int plant = plants[static_cast<size_t>(PlayRandom::Next(static_cast<int>(plants.size())))];
    const int x = (plant >> 16) & 0xff, y = (plant >> 24) & 0xff, k = plant & 0xffff;
    colors[x][y] = k;
    // Both forms of the layout must change together; cell (2,3) is entry 7 * 2 + 3 = 17.
    list[static_cast<size_t>(SIZE * x + y)] = k;
    return true;
}

// Deals the present pieces out again so that no run exists and at least one move does. The result
// names, for each target cell column by column, the cell its piece comes from. A failed attempt
// starts over with a fresh shuffle, so the function returns only once a layout fits.
std::vector<int> Matcher::GenerateShuffleMoves(const Grid& items, bool checkZeroLine) {
    constexpr int NONE = -1;
    constexpr int MINE_COLOR = 6;
    std::vector<int> values(SIZE * SIZE);
    std::array<bool, SIZE * SIZE> taken{};
    ColorGrid placed{};
    for (;;) {
        values.clear();
        for (int x = 0; x < SIZE; ++x) {
            for (int y = 0; y < SIZE; ++y) values.push_back((x << 16) | (y << 24) | PackColor(items[x][y]->color));
        }
        Shuffle(values);

        NextValidStart = 0;
        taken.fill(false);
        bool placedAll = true;
        for (int x = 0; x < SIZE && placedAll; ++x) {
            for (int y = 0; y < SIZE; ++y) {
                // Two equal colours to the left rule that colour out here, and the next test does
                // the same downwards. Columns are filled from the left and from y 0 up, so these
                // tests read only cells already placed in this attempt.
                const int a = x >= 2 && PackColor(placed[x - 1][y]) == PackColor(placed[x - 2][y])
                                  ? PackColor(placed[x - 1][y])
                                  : NONE;
                const int b = y >= 2 && PackColor(placed[x][y - 1]) == PackColor(placed[x][y - 2])
                                  ? PackColor(placed[x][y - 1])
                                  : NONE;
                // Keeps this colour out of row 0, the row in which ItemDescent::ProcessJagged
                // fires.
                const int c = checkZeroLine && y == 0 ? MINE_COLOR : NONE;
                while (NextValidStart < SIZE * SIZE && taken[NextValidStart]) ++NextValidStart;
                int chosen = NONE;
                for (int i = NextValidStart; i < SIZE * SIZE; ++i) {
                    const int color = PackColor(values[i]);
                    if (!taken[i] && color != a && color != b && color != c) {
                        chosen = i;
                        break;
                    }
                }
                // None of the values left fits this cell. Nothing is taken back; the whole attempt
                // is given up.
                if (chosen == NONE) {
                    placedAll = false;
                    break;
                }
                taken[chosen] = true;
                placed[x][y] = values[chosen];
            }
        }
        if (!placedAll) continue;

        bool hasMove = false;
        for (int y = 0; y < SIZE && !hasMove; ++y) {
            for (int x = 0; x < SIZE && !hasMove; ++x) {
                const int color = PackColor(placed[x][y]);
                for (const OffsetPair& p : predictShape) {
                    const int ax = x + p.dx1, ay = y + p.dy1, bx = x + p.dx2, by = y + p.dy2;
                    // The layout has no runs at this point, so a matching pair is a real move for
                    // this piece and not part of a finished triple.
                    if (OnBoard(ax, ay) && OnBoard(bx, by) && PackColor(placed[ax][ay]) == color &&
                        PackColor(placed[bx][by]) == color) {
                        hasMove = true;
                        break;
                    }
                }
            }
        }
        if (!hasMove) continue;

        std::vector<int> plan;
        plan.reserve(SIZE * SIZE);
        for (int x = 0; x < SIZE; ++x) {
            // The shift drops the colour and leaves x in the low byte and y in the next: a piece
            // from (2,3) gives 0x0302.
            for (int y = 0; y < SIZE; ++y) plan.push_back(placed[x][y] >> 16);
        }
        return plan;
    }
}

std::optional<Matcher::SwapTraits> Matcher::LineEvaluate(int x, int y, int dx, int dy, int srcX, int srcY, int dstX,
                                                         int dstY) const {
    const Item* centre = ItemAfterSwap(x, y, srcX, srcY, dstX, dstY);
    const int color = centre->color;
    ItemType maxtype = centre->typeId();
    int count = 0;
    int weight = 0;
    // The centre is not visited but belongs to the run, so -1 and +1 count as neighbours. Matches
    // at -1, +1 and +2 give weight 3 and length 4.
    for (int d : evaluateD) {
        const int px = x + d * dx, py = y + d * dy;
        if (!OnBoard(px, py)) continue;
        const Item* other = ItemAfterSwap(px, py, srcX, srcY, dstX, dstY);
        if (other->color == color) {
            ++count;
            weight = std::max(weight, count);
            maxtype = std::max(maxtype, other->typeId());
        } else {
            count = 0;
            // A single match cut off by this cell belongs to no run, so its kind must not count.
            // If -2 matches and -1 does not, the kind falls back to that of the centre.
            if (weight <= 1) maxtype = centre->typeId();
        }
    }
    if (weight < 2) return std::nullopt;
    return SwapTraits{.posX = x, .posY = y, .length = weight + 1, .color = color, .maxtype = maxtype};
}

// Covers the same four lines as IsValidSwap, with the results in this order: source row, source
// column, target row, target column. Each position is that of the swapped cell, not the start of
// the run. It gives nullopt exactly when IsValidSwap would be false.
std::optional<std::vector<Matcher::SwapTraits>> Matcher::EvaluateSwap(int srcX, int srcY, int dstX, int dstY) const {
    std::vector<SwapTraits> traits;
    const auto add = [&](std::optional<SwapTraits> t) {
        if (t) traits.push_back(*t);
    };
    add(LineEvaluate(srcX, srcY, 1, 0, srcX, srcY, dstX, dstY));
    add(LineEvaluate(srcX, srcY, 0, 1, srcX, srcY, dstX, dstY));
    add(LineEvaluate(dstX, dstY, 1, 0, srcX, srcY, dstX, dstY));
    add(LineEvaluate(dstX, dstY, 0, 1, srcX, srcY, dstX, dstY));
    if (traits.empty()) return std::nullopt;
    return traits;
}

}  // namespace sevenfold

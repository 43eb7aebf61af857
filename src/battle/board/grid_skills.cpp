// The board routines of the remaining skills, and the target checks that the abilities and the bot share. In
// each routine the colour is that of the tapped piece, read at step 0; a colour above the plain six ends it there.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "battle/board/grid_items.h"
#include "battle/board/routine_waits.h"
#include "battle/play_random.h"

namespace sevenfold {

namespace {

constexpr int SIZE = 7;
// The plain colours are 0 to 5.
constexpr int PLAIN_COLORS = 6;
constexpr size_t REPAINT_MAX = 10;
constexpr size_t EXPLOSIVES_MAX = 5;
constexpr int EXPLOSIVE_KINDS = 6;
// Repeated entries act as weights: three bombs, two vertical rockets and one horizontal.
constexpr std::array<ItemType, EXPLOSIVE_KINDS> EXPLOSIVES = {
    ItemType::Bomb, ItemType::Bomb, ItemType::Bomb, ItemType::RocketV, ItemType::RocketV, ItemType::RocketH,
};

constexpr std::array<std::array<int, 2>, 8> NEIGHBOURS = {{
    {+1, 0},
    {-1, 0},
    {0, +1},
    {0, -1},
    {+1, +1},
    {+1, -1},
    {-1, +1},
    {-1, -1},
}};
// The order decides which swap ApplyAbilityAutoMoves takes when several are possible: right, left,
// up, then down.
constexpr std::array<std::array<int, 2>, 4> AUTO_DIRECTIONS = {{{+1, 0}, {-1, 0}, {0, +1}, {0, -1}}};

constexpr bool OnBoard(int x, int y) { return x >= 0 && x < SIZE && y >= 0 && y < SIZE; }

}  // namespace

// Asks whether this very piece touches another of its colour, diagonals included.
bool GridItems::CheckAbilityItemRemovePairs(int x, int y) const {
    const int color = GetItemColorAt(x, y);
    if (color < 0 || color >= PLAIN_COLORS) return false;
    for (const auto& [dx, dy] : NEIGHBOURS) {
        if (IsItemColorAt(x + dx, y + dy, color)) return true;
    }
    return false;
}

// Looks for a touching pair of the colour anywhere on the board; the tapped piece need not belong
// to it.
bool GridItems::CheckAbilityRemovePairs(int x, int y) const {
    const int color = GetItemColorAt(x, y);
    if (color < 0 || color >= PLAIN_COLORS) return false;
    for (int i = 0; i < SIZE; ++i) {
        for (int j = 0; j < SIZE; ++j) {
            if (IsItemColorAt(i, j, color) && CheckAbilityItemRemovePairs(i, j)) return true;
        }
    }
    return false;
}

// The board must be full, and one piece of the colour with a move is enough.
bool GridItems::CheckAbilityAutoMoves(int x, int y) const {
    const int color = GetItemColorAt(x, y);
    if (color < 0 || color >= PLAIN_COLORS || !IsFull()) return false;
    const Matcher matcher(m_Items);
    for (const auto& item : EnumItems()) {
        if (item->color == color && matcher.FastDetectMove(item->x, item->y)) return true;
    }
    return false;
}

// Only neighbours in the same row count, which matches where ApplyAbilityReplicate places its
// copies.
bool GridItems::DetectReplicateVariant(int color) const {
    const auto other = [&](int x, int y) {
        const Item* item = GetItemAt(x, y);
        return item != nullptr && item->regular() && item->color != color;
    };
    for (const auto& item : EnumItems()) {
        if (item->regular() && item->color == color && (other(item->x - 1, item->y) || other(item->x + 1, item->y))) {
            return true;
        }
    }
    return false;
}

StepRoutine GridItems::ApplyAbilityRemoveColor(int x, int y, ItemList& collected, IFieldView& view) {
    const int color = GetItemColorAt(x, y);
    // An empty cell reads as the largest integer and so ends here as well, before any step is
    // yielded.
    if (color >= PLAIN_COLORS) co_return;
    co_yield Step{};
    WAIT_HIT();
    ItemList targets;
    for (const auto& item : EnumItems()) {
        // Special pieces of the colour are taken too, and their effects fire when they are
        // collected.
        if (item->color == color) targets.push_back(item);
    }
    for (const auto& item : targets) view.ShowEffect(EffectId::ElectroTrail, ActionPos(), item->x, item->y);
    WAIT_SECONDS(0.225f);
    for (const auto& item : targets) ShowEffectPlain(view, EffectId::ElectroSpark, item->x, item->y);
    WAIT_SECONDS(0.225f);
    // A target that an earlier one has set off is refused here, yet it still reaches the list,
    // because FinalizeState gathers every collected piece.
    for (const auto& item : targets) CollectExtraItem(item.get(), 0);
    FinalizeState(collected);
}

StepRoutine GridItems::ApplyAbilityLinkColor(int x, int y, ItemList& collected, IFieldView& view) {
    const int color = GetItemColorAt(x, y);
    if (color >= PLAIN_COLORS) co_return;
    std::vector<Point> places;
    std::vector<Point> starts;
    std::vector<Point> ends;
    // Rows first, then columns; within a line each gap between two pieces of the colour is a link.
    for (int pass = 0; pass < 2; ++pass) {
        for (int line = 0; line < SIZE; ++line) {
            const auto cell = [&](int at) { return pass == 0 ? Point{at, line} : Point{line, at}; };
            int previous = -1;
            for (int at = 0; at < SIZE; ++at) {
                const Point p = cell(at);
                if (!IsItemColorAt(p.X(), p.Y(), color)) continue;
                // Neighbours have nothing between them. With the colour at 0, 3, 4 and 6 the links
                // are 0 to 3, over cells 1 and 2, and 4 to 6, over cell 5.
                if (previous >= 0 && at - previous >= 2) {
                    for (int between = previous + 1; between < at; ++between) places.push_back(cell(between));
                    starts.push_back(cell(previous));
                    ends.push_back(p);
                }
                previous = at;
            }
        }
    }
    // Colours that lie side by side or alone in their lines give no link, and the skill ends
    // without a step.
    if (places.empty()) co_return;
    co_yield Step{};
    WAIT_HIT();
    for (size_t i = 0; i < starts.size(); ++i) {
        ShowEffectPlain(view, EffectId::PointGlow, starts[i].X(), starts[i].Y());
        ShowEffectPlain(view, EffectId::PointGlow, ends[i].X(), ends[i].Y());
        view.ShowEffect(EffectId::FireTrail, starts[i], ends[i]);
    }
    WAIT_SECONDS(0.33f);
    // The linked ends stay; only the cells between them go. A cell crossed by a row link and a
    // column link is listed twice, and its second collection is refused.
    for (const Point& p : places) CollectExtraItem(p.X(), p.Y(), 0);
    FinalizeState(collected);
}

// Collects the pieces of the colour that touch another of it, wherever they are. A piece that
// stands alone is left, even the tapped one.
StepRoutine GridItems::ApplyAbilityRemovePairs(int x, int y, ItemList& collected, IFieldView& view) {
    const int color = GetItemColorAt(x, y);
    if (color >= PLAIN_COLORS) co_return;
    ItemList pieces;
    for (const auto& item : EnumItems()) {
        if (item->color == color) pieces.push_back(item);
    }
    if (pieces.size() <= 1) co_return;
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t i = 0; i < pieces.size(); ++i) {
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            // A difference of at most 1 on both axes means touching, diagonals included. Since j
            // runs above i, each pair is found once.
            if (std::abs(pieces[i]->x - pieces[j]->x) <= 1 && std::abs(pieces[i]->y - pieces[j]->y) <= 1) {
                pairs.emplace_back(i, j);
            }
        }
    }
    if (pairs.empty()) co_return;
    co_yield Step{};
    WAIT_NOTIFY(1);
    ItemList set;
    // A linear search is used so that the set keeps its order of entry, which is also the order of
    // collection.
    const auto inSet = [&](const std::shared_ptr<Item>& item) { return std::ranges::find(set, item) != set.end(); };
    for (const auto& [i, j] : pairs) {
        const bool hasI = inSet(pieces[i]);
        const bool hasJ = inSet(pieces[j]);
        // Two pieces already in the set get no further line. For three that all touch, the pairs
        // AB and AC draw lines and BC is skipped.
        if (hasI && hasJ) continue;
        if (!hasI) set.push_back(pieces[i]);
        if (!hasJ) set.push_back(pieces[j]);
        view.ShowEffect(EffectId::PairLine, pieces[i]->pos(), pieces[j]->pos());
    }
    WAIT_SECONDS(0.325f);
    for (const auto& item : set) ShowEffectPlain(view, EffectId::SparkPoint, item->x, item->y);
    WAIT_SECONDS(0.225f);
    for (const auto& item : set) CollectExtraItem(item.get(), 0);
    FinalizeState(collected);
}

StepRoutine GridItems::ApplyAbilityRepaint(int x, int y, IFieldView& view) {
    const int color = GetItemColorAt(x, y);
    if (color >= PLAIN_COLORS) co_return;
    ItemList targets;
    for (const auto& item : EnumItems()) {
        // Special pieces are spared, and so are those that already have the colour.
        if (item->regular() && item->color != color) targets.push_back(item);
    }
    if (targets.empty()) co_return;
    co_yield Step{};
    WAIT_HIT();
    WAIT_SECONDS(0.6f);
    // The full list is shuffled before the limit of ten applies, so the draws depend on how many
    // targets there are.
    ShuffleItems(targets);
    const size_t count = std::min(REPAINT_MAX, targets.size());
    for (size_t i = 0; i < count; ++i) ShowEffectPlain(view, EffectId::FlowerOpen, targets[i]->x, targets[i]->y);
    WAIT_SECONDS(0.7f);
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Item>& old = targets[i];
        const int px = old->x, py = old->y;
        // The target list still owns the old piece, so its view can be used after the cell has
        // been renewed.
        RenewItemAt(px, py, color, ItemType::MaxValue)->view->AppearReplacePulse(*old->view);
    }
}

// Each regular piece of the colour turns one neighbour in its row into its own colour, if a
// suitable one is left.
StepRoutine GridItems::ApplyAbilityReplicate(int x, int y, IFieldView& view, EffectId effect) {
    const int color = GetItemColorAt(x, y);
    if (color >= PLAIN_COLORS || !DetectReplicateVariant(color)) co_return;
    co_yield Step{};
    WAIT_HIT();
    // The sources are fixed before the first change, so a new copy does not copy itself in the
    // same use.
    ItemList sources;
    for (const auto& item : EnumItems()) {
        if (item->regular() && item->color == color) sources.push_back(item);
    }
    for (const auto& source : sources) {
        ItemList candidates;
        for (int dx : {-1, +1}) {
            // The neighbours are read from the grid as it now stands. With sources in columns 2
            // and 4, if the first one takes column 3, the second can only choose column 5.
            const std::shared_ptr<Item> other = GetItemPtr(source->x + dx, source->y);
            if (other && other->regular() && other->color != color) candidates.push_back(other);
        }
        if (candidates.empty()) continue;
        // One draw is made even for a single candidate, and none for a source that has no
        // candidate.
        const std::shared_ptr<Item> old =
            candidates[static_cast<size_t>(PlayRandom::Next(static_cast<int>(candidates.size())))];
        const int px = old->x, py = old->y;
        RenewItemAt(px, py, color, ItemType::MaxValue)->view->AppearReplaceJumping(*source->view, *old->view);
        ShowEffectPlain(view, effect, source->x, source->y);
    }
}

// Sinks the pieces of the colour to the bottom of their columns. Both the sinking and the
// remaining pieces keep their order among themselves.
StepRoutine GridItems::ApplyAbilityFalling(int x, int y, IFieldView& view) {
    const int color = GetItemColorAt(x, y);
    if (color >= PLAIN_COLORS) co_return;
    bool falls = false;
    // Starts at row 1, since a piece in the bottom row cannot fall. One piece directly above a
    // piece of another colour is enough for the skill to act.
    for (const auto& item : EnumItemsFromRow(1)) {
        if (item->color == color && !IsItemColorAt(item->x, item->y - 1, color) && GetItemAt(item->x, item->y - 1)) {
            falls = true;
            break;
        }
    }
    if (!falls) co_return;
    co_yield Step{};
    WAIT_HIT();
    constexpr float SHAKE_COLOR = 1.0f;
    constexpr float SHAKE_OTHER = 0.5f;
    for (const auto& item : EnumItems()) item->view->ShakeInPlace(item->color == color ? SHAKE_COLOR : SHAKE_OTHER);
    co_yield Step{};
    for (int px = 0; px < SIZE; ++px) {
        for (int py = 1; py < SIZE; ++py) {
            const std::shared_ptr<Item> item = m_Items[px][py];
            if (!item || item->color != color) continue;
            // The lowest piece of another colour below this one. Going upward, the pieces of the
            // colour handled earlier already lie beneath it.
            int ground = -1;
            for (int g = 0; g < py; ++g) {
                if (m_Items[px][g] && m_Items[px][g]->color != color) {
                    ground = g;
                    break;
                }
            }
            if (ground < 0) continue;
            // Moves the pieces from the ground up to the one below by one row each, from the top
            // down so that none is overwritten before it is copied. From the bottom, O1 C1 O2 C2
            // becomes C1 O1 O2 C2 and then C1 C2 O1 O2. These cells must be occupied, as each
            // one's view is used.
            for (int i = py; i > ground; --i) {
                SetItemAt(px, i, m_Items[px][i - 1]);
                m_Items[px][i]->view->RelocateToItemPos();
            }
            // The falling piece's own cell was the first to be overwritten; the local reference
            // has kept it until now.
            SetItemAt(px, ground, item);
            item->view->FallDownToItemPos();
            ShowEffectPlain(view, EffectId::FallDebris, px, ground);
        }
    }
}

// Makes swaps for pieces of the colour but collects nothing itself; the shapes it leaves are not
// resolved here.
StepRoutine GridItems::ApplyAbilityAutoMoves(int x, int y, IFieldView& view) {
    if (!CheckAbilityAutoMoves(x, y)) co_return;
    const int color = GetItemColorAt(x, y);
    co_yield Step{};
    WAIT_NOTIFY(1);
    view.ShowEffect(EffectId::ScanField, -1);
    WAIT_NOTIFY(2);
    ItemList candidates;
    for (const auto& item : EnumItems()) {
        if (item->color == color) candidates.push_back(item);
    }
    // The shuffle settles the order among equal kinds. The sort then puts higher type values first
    // and, being stable, keeps that shuffled order.
    ShuffleItems(candidates);
    std::ranges::stable_sort(candidates, std::ranges::greater{}, [](const std::shared_ptr<Item>& item) {
        // The two sides' plain kinds differ by device but never from the special kinds, so both sort alike.
        return static_cast<int>(item->typeId());
    });
    const Matcher matcher(m_Items);
    // Passes repeat until one makes no swap, since a swap may open or close a move for another
    // piece. In one pass a piece is swapped at most once on its own turn.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (const auto& item : candidates) {
            // Read anew each time, because earlier swaps may have moved this piece.
            const int cx = item->x, cy = item->y;
            if (matcher.IsItemShaped(cx, cy)) continue;
            for (const auto& [dx, dy] : AUTO_DIRECTIONS) {
                const int nx = cx + dx, ny = cy + dy;
                const Item* other = GetItemAt(nx, ny);
                // Neither the piece nor its neighbour may already be shaped, so a shape that is
                // ready is not pulled apart by a later swap.
                if (other == nullptr || other->color == color || matcher.IsItemShaped(nx, ny) ||
                    !matcher.IsValidSwap(cx, cy, nx, ny)) {
                    continue;
                }
                const std::shared_ptr<IVisualEffect> scan =
                    view.ShowEffect(EffectId::ScanLine, Point{cx, cy}, Point{nx, ny});
                while (scan && scan->isPlaying()) co_yield Step{};
                // Both cells are marked, so the weld will prefer these two pieces as its point.
                MarkActiveSwap({cx, cy}, {nx, ny});
                Swap({cx, cy}, {nx, ny}, true, false);
                WAIT_SECONDS(0.15f);
                swapped = true;
                // The piece has left (cx, cy), so the other directions would start from the wrong
                // cell.
                break;
            }
        }
    }
}

StepRoutine GridItems::ApplyAbilityRandomExplosive(int x, int y) {
    const int color = GetItemColorAt(x, y);
    if (color >= PLAIN_COLORS) co_return;
    co_yield Step{};
    WAIT_HIT();
    ItemList targets;
    for (const auto& item : EnumItems()) {
        if (item->regular() && item->color != color) targets.push_back(item);
    }
    // The shuffle comes before the draw of the offset; changing this order would give the two
    // devices different boards.
    ShuffleItems(targets);
    // Drawn once for all pieces, and even when there is no target.
    const int a = PlayRandom::Next(EXPLOSIVE_KINDS);
    const size_t count = std::min(EXPLOSIVES_MAX, targets.size());
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Item>& old = targets[i];
        const int px = old->x, py = old->y;
        // The kind follows from the shared offset and the cell. With offset 4 at (3, 2) the sum is
        // 9, the remainder 3, and the piece becomes a vertical rocket.
        const ItemType kind = EXPLOSIVES[static_cast<size_t>((a + px + py) % EXPLOSIVE_KINDS)];
        RenewItemAt(px, py, color, kind)->view->AppearThrowFromPoint(*old->view, ActionPos());
    }
}

}  // namespace sevenfold

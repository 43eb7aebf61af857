/*
 * Holds the grid and resolves it in stages: ProcessShapes welds and fires the matched runs,
 * FinalizeState takes the collected pieces out, Shrink closes the gaps and Fill drops new pieces
 * in. Pieces marked as collected stay in their cells until FinalizeState, so effects that overlap
 * still meet them. Each piece also carries its own position, which SetItemAt keeps equal to its
 * cell. Matcher judges runs and swaps, the host creates the pieces, and the views are told of a
 * move after the grid has changed. Colour lists are made and used in the same cell order, column
 * by column from the bottom.
 */
#include "battle/board/grid_items.h"

#include <limits>

#include "battle/board/color_generator.h"
#include "battle/board/grid_host.h"
#include "battle/play_random.h"
#include "battle/play_setup.h"
#include "engine/core/log.h"

namespace sevenfold {

namespace {
constexpr int SIZE = 7;
constexpr bool OnBoard(int x, int y) { return x >= 0 && x < SIZE && y >= 0 && y < SIZE; }
}  // namespace

GridItems::GridItems(GridHost& field, std::optional<CellPattern> pattern) : m_field(field), m_Pattern(pattern) {}

// Gives null off the board as well as for an empty cell, so effects can probe past the edges
// without checking first.
Item* GridItems::GetItemAt(int x, int y) const { return OnBoard(x, y) ? m_Items[x][y].get() : nullptr; }

std::shared_ptr<Item> GridItems::GetItemPtr(int x, int y) const { return OnBoard(x, y) ? m_Items[x][y] : nullptr; }

// Does not clear the cell the piece came from: a caller that moves a piece must empty or overwrite
// that cell, or the piece stands in two. A null piece empties the target.
void GridItems::SetItemAt(int x, int y, std::shared_ptr<Item> item) {
    if (!OnBoard(x, y)) return;
    if (item) item->SetPos(x, y);
    m_Items[x][y] = std::move(item);
}

void GridItems::RemoveItemAt(int x, int y) {
    if (OnBoard(x, y)) m_Items[x][y].reset();
}

// The list shares ownership of the pieces, so callers may change the grid while they walk it. A
// negative start row counts as 0.
ItemList GridItems::EnumItemsFromRow(int startRow) const {
    ItemList items;
    items.reserve(SIZE * SIZE);
    for (int x = 0; x < SIZE; ++x) {
        for (int y = std::max(startRow, 0); y < SIZE; ++y) {
            if (m_Items[x][y]) items.push_back(m_Items[x][y]);
        }
    }
    return items;
}

void GridItems::ReplaceItem(int x, int y, int color) {
    // This reference keeps the old piece and its view alive after RenewItemAt drops it from the
    // grid, because the new view starts from the old one.
    const std::shared_ptr<Item> old = GetItemPtr(x, y);
    if (!old || old->color == color) return;
    RenewItemAt(x, y, color, ItemType::MaxValue)->view->AppearReplaceInstant(*old->view);
}

std::shared_ptr<Item> GridItems::RenewItemAt(int x, int y, int color, ItemType type) {
    // The cell is already empty while the host creates the new piece.
    RemoveItemAt(x, y);
    std::shared_ptr<Item> item = m_field.CreateItemType(x, y, color, type);
    SetItemAt(x, y, item);
    return item;
}

// Returns false when there is no run, leaving the collected list as it was. Otherwise it appends
// to the list all pieces that leave the board, those hit by effects included.
bool GridItems::ProcessShapes(ItemList& collected, int colorJoin) {
    Matcher matcher(m_Items);
    if (!matcher.DetectShapes()) return false;
    // All runs choose their weld points before the first piece fires, so no effect can disturb
    // that choice. A join colour of -1 sends every run to WeldShape.
    matcher.EnumShapes([&](const std::vector<Item*>& run) {
        if (colorJoin >= 0 && run.front()->color == colorJoin) {
            JoinShape(run);
        } else {
            WeldShape(run);
        }
    });
    for (int x = 0; x < SIZE; ++x) {
        for (int y = 0; y < SIZE; ++y) {
            const std::shared_ptr<Item> item = m_Items[x][y];
            // Pieces with flags start here with chain 0 even if an effect has swept over them,
            // because CollectExtraItem passes them by.
            if (!item || item->shapeFlags == 0 || item->collect) continue;
            item->ProcessCollect(*this, 0);
            ProcessCellPattern(x, y, 0);
        }
    }
    FinalizeState(collected);
    return true;
}

// Picks the piece into which the run merges. The first weldable crossing wins; failing that, a run
// of four or more takes its first weldable piece, or the last swapped one if there is any. A plain
// run of three has no point and leaves its pieces unwelded. In a run A B C D with C swapped, A is
// taken first and C replaces it.
void GridItems::WeldShape(const std::vector<Item*>& run) {
    constexpr int CROSSING = 3;
    constexpr size_t LONG_RUN = 4;
    Item* point = nullptr;
    for (Item* item : run) {
        if (!item->weldable() || (point != nullptr && point->shapeFlags == CROSSING)) continue;
        if (item->shapeFlags == CROSSING) {
            point = item;
        } else if (run.size() >= LONG_RUN && (point == nullptr || item->swapped)) {
            point = item;
        }
    }
    if (point == nullptr) return;
    // Added rather than assigned, because a crossing can be the point of two runs: two runs of
    // three give 6.
    point->welding += static_cast<int>(run.size());
    for (Item* item : run) {
        if (item != point && item->weldable()) item->posweld = point->pos();
    }
}

// Unlike WeldShape this needs no minimum length, but a single piece that cannot weld cancels the
// join. The point is the last swapped piece, or else the first of the run.
void GridItems::JoinShape(const std::vector<Item*>& run) {
    for (const Item* item : run) {
        if (!item->weldable()) return;
    }
    Item* point = run.front();
    for (size_t i = 1; i < run.size(); ++i) {
        if (run[i]->swapped) point = run[i];
    }
    point->welding += static_cast<int>(run.size());
    for (Item* item : run) {
        if (item != point) item->posweld = point->pos();
    }
}

void GridItems::FinalizeState(ItemList& collected) {
    for (int x = 0; x < SIZE; ++x) {
        for (int y = 0; y < SIZE; ++y) {
            const std::shared_ptr<Item> item = m_Items[x][y];
            if (!item) continue;
            if (!item->collect) {
                // The mark counts for one resolution; left set, it would steer the weld point of a
                // later cascade.
                item->swapped = false;
                continue;
            }
            collected.push_back(item);
            RemoveItemAt(x, y);
            // The old cell is emptied first, and the local reference keeps the piece valid for the
            // conversion. The new piece takes the same cell, which the loop has already passed, so
            // it is not examined in this pass.
            if (item->convertTo() != ItemType::MaxValue) SetItemAt(x, y, m_field.CreateItemConverted(*item));
        }
    }
}

// Works in mutual recursion with CollectExtraItem: a marked cell collects its four diagonal
// neighbours one chain step later, and those on marked cells spread further. From (2, 2) at chain
// 0, the pieces at (1, 1), (3, 1), (1, 3) and (3, 3) get chain 1, and a marked (3, 1) passes on
// chain 2.
void GridItems::ProcessCellPattern(int x, int y, float chain) {
    if (!m_Pattern || !OnBoard(x, y) || (*m_Pattern)[x][y] == 0) return;
    m_field.OnActivateCell(x, y, chain);
    CollectExtraItem(x - 1, y - 1, chain + 1);
    CollectExtraItem(x + 1, y - 1, chain + 1);
    CollectExtraItem(x - 1, y + 1, chain + 1);
    CollectExtraItem(x + 1, y + 1, chain + 1);
}

bool GridItems::ProcessJagged(ItemList& collected) {
    bool fired = false;
    for (int x = 0; x < SIZE; ++x) {
        for (int y = 0; y < SIZE; ++y) {
            const std::shared_ptr<Item> item = m_Items[x][y];
            if (item && item->ProcessJagged(*this)) fired = true;
        }
    }
    // Removal waits until all pieces have had their turn, so the loop sees the grid with its
    // collected pieces still in place.
    if (fired) FinalizeState(collected);
    return fired;
}

// Closes the gaps in each column while keeping the order of its pieces. Pieces in rows 0, 2 and 5
// end in rows 0, 1 and 2: the first gap is row 1, and each piece that lands moves it up by one.
void GridItems::Shrink() {
    for (int x = 0; x < SIZE; ++x) {
        int free = 0;
        while (free < SIZE && m_Items[x][free]) ++free;
        if (free == SIZE) continue;
        for (int y = free + 1; y < SIZE; ++y) {
            // Moving the pointer out empties the source cell, which SetItemAt would not do.
            std::shared_ptr<Item> item = std::move(m_Items[x][y]);
            if (!item) continue;
            SetItemAt(x, free, item);
            ++free;
            item->view->TransitToItemPos(false, AudioID::NONE);
        }
    }
}

// Takes one colour for each empty cell, in the order in which GenerateRefillColors lists them. If
// the colours run out, the cells filled so far stay and the rest remain empty.
void GridItems::Fill(const std::vector<int>& colors, FillMode mode) {
    size_t next = 0;
    for (int x = 0; x < SIZE; ++x) {
        int queue = 0;
        for (int y = 0; y < SIZE; ++y) {
            if (m_Items[x][y]) continue;
            if (next >= colors.size()) {
                engine::LogError("Fill: too few colours");
                return;
            }
            std::shared_ptr<Item> item = m_field.CreateItemForMode(x, y, colors[next++], mode);
            SetItemAt(x, y, item);
            // The number restarts in each column and counts its new pieces from the bottom: 0, 1,
            // 2.
            item->view->FallingToItemPos(queue++);
        }
    }
}

void GridItems::DestroyItems() {
    for (int x = 0; x < SIZE; ++x) {
        for (int y = 0; y < SIZE; ++y) {
            if (!m_Items[x][y]) continue;
            m_Items[x][y]->view->DestroyRotate();
            RemoveItemAt(x, y);
        }
    }
}

bool GridItems::IsItemTypeExist(ItemType type) const { return CountItemTypeExists(type) > 0; }

bool GridItems::IsOneOfItemTypeExist(std::initializer_list<ItemType> types) const {
    for (const auto& column : m_Items) {
        for (const auto& item : column) {
            if (!item) continue;
            for (ItemType type : types) {
                if (item->typeId() == type) return true;
            }
        }
    }
    return false;
}

int GridItems::CountItemTypeExists(ItemType type) const {
    int count = 0;
    for (const auto& column : m_Items) {
        for (const auto& item : column) {
            if (item && item->typeId() == type) ++count;
        }
    }
    return count;
}

bool GridItems::IsItemColorExistActive(int color) const {
    for (const auto& column : m_Items) {
        for (const auto& item : column) {
            if (item && item->color == color && !item->collect && item->shapeFlags == 0) return true;
        }
    }
    return false;
}

bool GridItems::IsItemColorAt(int x, int y, int color) const {
    const Item* item = GetItemAt(x, y);
    return item != nullptr && item->color == color;
}

bool GridItems::IsItemTypeAt(int x, int y, ItemType type) const {
    const Item* item = GetItemAt(x, y);
    return item != nullptr && item->typeId() == type;
}

int GridItems::GetItemColorAt(int x, int y) const {
    const Item* item = GetItemAt(x, y);
    // An empty or outside cell gives a value above every plain colour, so the skills' upper bound
    // check rejects it too.
    return item != nullptr ? item->color : std::numeric_limits<int>::max();
}

int GridItems::GetSkillChargeColor() const { return m_field.GetSkillChargeColor(); }

bool GridItems::IsFull() const {
    for (const auto& column : m_Items) {
        for (const auto& item : column) {
            if (!item) return false;
        }
    }
    return true;
}

bool GridItems::IsValidSwap(int srcX, int srcY, int dstX, int dstY) const {
    // The matcher is asked only about a full board and two cells on it.
    if (!OnBoard(srcX, srcY) || !OnBoard(dstX, dstY) || !IsFull()) return false;
    return Matcher(m_Items).IsValidSwap(srcX, srcY, dstX, dstY);
}

bool GridItems::IsHaveMove() const { return Matcher(m_Items).IsHaveMove(); }

// WeldShape and JoinShape prefer the marked pieces as their point. Swap does not set the marks, so
// a caller that wants them must call this too.
void GridItems::MarkActiveSwap(Point src, Point dst) {
    if (Item* a = GetItemAt(src.X(), src.Y())) a->swapped = true;
    if (Item* b = GetItemAt(dst.X(), dst.Y())) b->swapped = true;
}

void GridItems::Swap(Point src, Point dst, bool permitted, bool delayed) {
    // Both pieces are held before either cell is written, since the first write overwrites the
    // second piece's cell.
    const std::shared_ptr<Item> a = GetItemPtr(src.X(), src.Y());
    const std::shared_ptr<Item> b = GetItemPtr(dst.X(), dst.Y());
    if (!a || !b) {
        engine::LogError("Swap: no piece at {} {} or {} {}", src.X(), src.Y(), dst.X(), dst.Y());
        return;
    }
    if (permitted) {
        SetItemAt(dst.X(), dst.Y(), a);
        SetItemAt(src.X(), src.Y(), b);
        a->view->TransitToItemPos(true, AudioID::PLAY_SWAP_MOVE);
        b->view->TransitToItemPos(false, AudioID::NONE);
    } else {
        // A refused swap leaves the grid alone; just the views swing out.
        a->view->TransitSwing(dst, true, AudioID::PLAY_SWAP_ERROR);
        b->view->TransitSwing(src, false, AudioID::NONE);
    }
    if (delayed) {
        a->view->Freeze(PlaySetup::DELAY_MOVE);
        b->view->Freeze(PlaySetup::DELAY_MOVE);
    }
}

std::vector<int> GridItems::GenerateStableColors(BattleMode mode) {
    const ColorGenerator generator(m_Items, mode, false, m_field.BattleModeColors(), m_field.BattleModeColorJoin());
    std::vector<int> list;
    Matcher::ColorGrid colors;
    for (;;) {
        for (auto& column : colors) column.fill(-1);
        list.clear();
        for (int x = 0; x < SIZE; ++x) {
            for (int y = 0; y < SIZE; ++y) {
                // The colour that would complete three in a row to the left, and below it the same
                // for three downward. If columns 0 and 1 of a row are both 4, a 4 is drawn again
                // for column 2. At most two colours are barred, so the generator must be able to
                // give another.
                const int a = x >= 2 && colors[x - 1][y] == colors[x - 2][y] ? colors[x - 1][y] : -1;
                const int b = y >= 2 && colors[x][y - 1] == colors[x][y - 2] ? colors[x][y - 1] : -1;
                int color = 0;
                do {
                    color = generator.GetNextColor(x, y, list);
                } while (color == a || color == b);
                colors[x][y] = color;
                list.push_back(color);
            }
        }
        // A board without a possible move is thrown away whole and drawn anew.
        if (Matcher::ValidateGaranteedMove(colors, list)) return list;
    }
}

std::vector<int> GridItems::GenerateRefillColors(BattleMode mode) {
    const ColorGenerator generator(m_Items, mode, true, m_field.BattleModeColors(), m_field.BattleModeColorJoin());
    std::vector<int> list;
    for (int x = 0; x < SIZE; ++x) {
        for (int y = 0; y < SIZE; ++y) {
            // No colour is rejected here, so a refill may form runs and start a cascade.
            if (!m_Items[x][y]) list.push_back(generator.GetNextColor(x, y, list));
        }
    }
    return list;
}

void GridItems::Shuffle() {
    const bool checkZeroLine = m_field.IsBattleMode(BattleMode::DeepBlast);
    const std::vector<int> plan = Matcher::GenerateShuffleMoves(m_Items, checkZeroLine);
    // The cells are overwritten one by one, so the sources must be read from a copy.
    const Matcher::Grid copy = m_Items;
    size_t next = 0;
    for (int x = 0; x < SIZE; ++x) {
        for (int y = 0; y < SIZE; ++y) {
            const int source = plan[next++];
            // A plan entry packs the source column in its low byte and the row above it: 0x0203
            // means column 3, row 2. The cell it names must hold a piece, because its view is used
            // at once.
            std::shared_ptr<Item> item = copy[source & 0xff][source >> 8];
            SetItemAt(x, y, item);
            item->view->ShuffleToItemPos();
        }
    }
}

// Makes one draw for each piece but the first, even when the piece stays where it is. Ten pieces
// take nine draws; an empty or single list takes none.
void GridItems::ShuffleItems(ItemList& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 1; --i) {
        const int j = PlayRandom::Next(i + 1);
        if (j != i) std::swap(list[i], list[j]);
    }
}

}  // namespace sevenfold

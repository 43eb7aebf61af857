// A second, plainly written model of the battle rules, played against the engine on many seeds: the colour and
// reshuffle draws, one resolution step with every piece's effect, and whole battles of swaps, skills and gadgets in
// every mode on both devices. Both must reach the same boards, scores, charges and turns and leave the shared
// generator in the same state, since every draw added, dropped or moved on one device parts the two boards. The
// model is written for clarity, not speed: it finds moves and runs by brute force.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "battle/board/matcher.h"
#include "battle/play_random.h"
#include "battle/replay/battle_runner.h"
#include "engine/core/random.h"
#include "meta/setup/heroes_setup.h"
#include "tests/battle/board/board_fixture.h"
#include "tests/battle/replay/battle_host.h"

namespace sevenfold {
namespace {

using testing::TestHost;
using Colors = std::array<std::array<int, 7>, 7>;

constexpr int N = 7;
// Marks a coordinate that is not given, such as the second cell of an ability with a single
// target. In() rejects it.
constexpr int NONE_CELL = std::numeric_limits<int>::min();
bool In(int x, int y) { return x >= 0 && x < N && y >= 0 && y < N; }

// The pairs of cells a piece moved one step lines up with, and the six triples through a cell.
constexpr int PREDICT[16][4] = {{-1, 1, 1, 1},  {1, 1, 1, -1},  {-1, -1, 1, -1},  {-1, 1, -1, -1},
                                {-1, 1, -1, 2}, {-1, 1, -2, 1}, {1, 1, 1, 2},     {1, 1, 2, 1},
                                {1, -1, 2, -1}, {1, -1, 1, -2}, {-1, -1, -2, -1}, {-1, -1, -1, -2},
                                {0, 2, 0, 3},   {-2, 0, -3, 0}, {0, -2, 0, -3},   {2, 0, 3, 0}};
// Each row holds two offsets, dx and dy twice, to the cells that complete a line of three with the
// cell itself. The rows with -1 and 1 have the cell in the middle.
constexpr int TRIPLES[6][4] = {{-1, 0, -2, 0}, {1, 0, 2, 0},  {0, 1, 0, 2},
                               {0, -1, 0, -2}, {-1, 0, 1, 0}, {0, 1, 0, -1}};

// Takes from the one generator that the engine uses too, so the number and order of these calls
// are part of what the tests compare.
int Draw(int max) { return PlayRandom::Next(max); }

// Fisher-Yates from the end. A list of 49 takes 48 draws, counting those where an entry stays in
// place; an empty or single-entry list takes none.
void Shuffle(std::vector<int>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i >= 1; --i) {
        const int j = Draw(i + 1);
        if (j != i) std::swap(v[i], v[j]);
    }
}

// By default colours 0 to 5 are drawn, no colour joins (-1) and no mines are laid.
struct ModeRules {
    int colors = 6;
    int join = -1;
    bool mines = false;
};

// One colour for a cell, by the mode's rule; `board` is the live board for a refill (-1 for an empty cell).
int NextColor(const ModeRules& m, bool refill, const std::array<int, 2>& mineColumns, const Colors& board, int x, int y,
              const std::vector<int>& generated) {
    // The second draw happens only if the first missed the joining colour. With six colours that
    // colour comes up in 1/6 + 5/6 * 20% = one third of refills, and in 17.5% of the cells of a
    // start board.
    if (m.join >= 0) {
        const int a = Draw(m.colors);
        if (a == m.join) return a;
        return Draw(100) < (refill ? 20 : 1) ? m.join : a;
    }
    // Mines have colour 6 and enter in the top row alone. On a start board they stand in the two
    // chosen columns, and no draw is spent on them.
    if (m.mines && y == 6) {
        if (!refill) return x == mineColumns[0] || x == mineColumns[1] ? 6 : Draw(m.colors);
        // Three facts from the live board: whether this column holds a mine, how many mines lie in
        // the top row and how many there are altogether.
        bool inColumn = false;
        int top = 0, all = 0;
        for (int i = 0; i < N; ++i) {
            inColumn = inColumn || board[x][i] == 6;
            top += board[i][6] == 6 ? 1 : 0;
            for (int j = 0; j < N; ++j) all += board[i][j] == 6 ? 1 : 0;
        }
        if (inColumn) return Draw(m.colors);
        if (top < 3) {
            // Colours generated earlier in the same refill are not on the board yet, so their
            // mines are added to the total. They do not count towards the column or the top row.
            for (int c : generated) all += c == 6 ? 1 : 0;
            // No mine gives 100%, one gives 80% and five or more give 0%, yet the draw is taken in
            // each case. A miss goes on to an ordinary colour, which costs another draw.
            if (Draw(100) < 100 - 20 * all) return 6;
        }
    }
    return Draw(m.colors);
}

// Returns the colours column by column, so cell (x, y) is entry 7 * x + y. The board has no run
// and has at least one move, found or planted.
std::vector<int> StartBoard(const ModeRules& m) {
    std::array<int, 2> mineColumns{-1, -1};
    // The columns are drawn once, before any attempt at a board: one from 0 to 2 and one from 3 to
    // 6, so they always differ.
    if (m.mines) {
        const int b = Draw(3);
        const int c = Draw(4);
        mineColumns = {b, 3 + c};
    }
    for (;;) {
        Colors col;
        for (auto& c : col) c.fill(-1);
        std::vector<int> list;
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) {
                // a is the colour shared by the two cells to the left and b that of the two below,
                // or -1. Either would complete a run, so the colour is drawn again until it is
                // neither, and every repeat moves the generator on.
                const int a = x >= 2 && col[x - 1][y] == col[x - 2][y] ? col[x - 1][y] : -1;
                const int b = y >= 2 && col[x][y - 1] == col[x][y - 2] ? col[x][y - 1] : -1;
                int c = 0;
                // In a mine column NextColor gives 6 without a draw. The loop still ends, because
                // there are two such columns and a mine never has two others beside it.
                do c = NextColor(m, false, mineColumns, col, x, y, list);
                while (c == a || c == b);
                col[x][y] = c;
                list.push_back(c);
            }
        }
        // The cells are visited in a shuffled order, packed as x | (y << 8). The order decides
        // where the search for a move stops and how the plants are listed.
        std::vector<int> order;
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) order.push_back(x | (y << 8));
        }
        Shuffle(order);
        bool hasMove = false;
        std::vector<std::array<int, 3>> plants;
        for (int cell : order) {
            const int x = cell & 0xff, y = cell >> 8;
            std::vector<int> candidates;
            for (const auto& p : PREDICT) {
                if (!In(x + p[0], y + p[1]) || !In(x + p[2], y + p[3])) continue;
                const int k = col[x + p[0]][y + p[1]];
                if (k != col[x + p[2]][y + p[3]]) continue;
                // Two cells of one colour that this cell could join by one step: if it has their
                // colour, the board has a move. Otherwise it would have one if the cell were
                // recoloured, which makes their colour a candidate.
                if (k == col[x][y]) {
                    hasMove = true;
                    break;
                }
                candidates.push_back(k);
            }
            if (hasMove) break;
            for (int k : candidates) {
                // A colour that would complete a run at once is no plant, since a start board must
                // be at rest.
                bool shape = false;
                for (const auto& t : TRIPLES) {
                    shape = shape || (In(x + t[0], y + t[1]) && In(x + t[2], y + t[3]) &&
                                      col[x + t[0]][y + t[1]] == k && col[x + t[2]][y + t[3]] == k);
                }
                // Duplicates stay in: a colour found through two patterns is listed twice and is
                // twice as likely to be drawn.
                if (!shape) plants.push_back({x, y, k});
            }
        }
        if (hasMove) return list;
        // With neither a move nor a place to plant one, the whole board is drawn again from the
        // current state of the generator.
        if (plants.empty()) continue;
        const auto& p = plants[static_cast<size_t>(Draw(static_cast<int>(plants.size())))];
        // The plant changes one entry of the list. For cell (2, 3) that is entry 7 * 2 + 3 = 17.
        list[static_cast<size_t>(7 * p[0] + p[1])] = p[2];
        return list;
    }
}

// The reshuffle's plan: for each destination cell in board order, its source cell as x | (y << 8).
std::vector<int> ShufflePlan(const Colors& board, bool zeroLine) {
    // Repeats with a fresh shuffle until the arrangement has no run and has a move. The draws of
    // failed attempts stay spent.
    for (;;) {
        std::vector<int> values;
        for (int x = 0; x < N; ++x) {
            // The colour sits in the low four bits, x from bit 16 and y from bit 24, so shifting
            // right by 16 leaves the source cell in the plan's form. Cell (2, 3) of colour 5 is
            // 0x03020005 and gives 0x0302.
            for (int y = 0; y < N; ++y) values.push_back((x << 16) | (y << 24) | (board[x][y] & 15));
        }
        Shuffle(values);
        std::vector<bool> taken(values.size(), false);
        Colors placed{};
        Colors source{};
        bool failed = false;
        for (int x = 0; x < N && !failed; ++x) {
            for (int y = 0; y < N && !failed; ++y) {
                const int a = x >= 2 && placed[x - 1][y] == placed[x - 2][y] ? placed[x - 1][y] : -1;
                const int b = y >= 2 && placed[x][y - 1] == placed[x][y - 2] ? placed[x][y - 1] : -1;
                // Colour 6 is kept off the bottom row when zeroLine is set, because a mine that
                // lies there goes off.
                const int c = zeroLine && y == 0 ? 6 : -1;
                // Taken as failed until some value fits the cell, so running through the list
                // without a match ends both loops.
                failed = true;
                // The first unused value that fits is taken and earlier choices are not revised. A
                // dead end near the last cells therefore costs a complete new attempt.
                for (size_t i = 0; i < values.size(); ++i) {
                    const int color = values[i] & 15;
                    if (taken[i] || color == a || color == b || color == c) continue;
                    taken[i] = true;
                    placed[x][y] = color;
                    source[x][y] = values[i] >> 16;
                    failed = false;
                    break;
                }
            }
        }
        if (failed) continue;
        bool move = false;
        // Looks for a move with the same patterns as the start board, but takes no draws.
        for (int y = 0; y < N && !move; ++y) {
            for (int x = 0; x < N && !move; ++x) {
                for (const auto& p : PREDICT) {
                    move = move ||
                           (In(x + p[0], y + p[1]) && In(x + p[2], y + p[3]) &&
                            placed[x + p[0]][y + p[1]] == placed[x][y] && placed[x + p[2]][y + p[3]] == placed[x][y]);
                }
            }
        }
        if (!move) continue;
        std::vector<int> plan;
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) plan.push_back(source[x][y]);
        }
        return plan;
    }
}

// FireBall draws colour 6 like any other, while in DeepBlast it comes only from the mine rule.
// Modes not listed use the defaults.
ModeRules RulesOf(BattleMode mode) {
    switch (mode) {
        case BattleMode::FireBall: return {.colors = 7};
        case BattleMode::DeepBlast: return {.mines = true};
        case BattleMode::BoxingPunch: return {.join = 5};
        default: return {};
    }
}

// Empty cells become -1, the form NextColor expects.
Colors ColorsOf(const GridItems& grid) {
    Colors colors;
    for (int x = 0; x < N; ++x) {
        for (int y = 0; y < N; ++y) colors[x][y] = grid.GetItemAt(x, y) ? grid.GetItemAt(x, y)->color : -1;
    }
    return colors;
}

// Classical stands for every mode with the default rules; the other three each have a colour rule
// of their own.
constexpr std::array<BattleMode, 4> MODES = {BattleMode::Classical, BattleMode::FireBall, BattleMode::DeepBlast,
                                             BattleMode::BoxingPunch};

TEST(RulesModelTest, StartBoardsDrawAsTheModelDoes) {
    for (BattleMode mode : MODES) {
        for (uint32_t seed = 0; seed < 300; ++seed) {
            PlayRandom::SetSeed(seed);
            TestHost host(mode);
            const std::vector<int> engine = host.grid.GenerateStableColors(mode);
            const PlayRandom::State after = PlayRandom::GetState();
            // Engine and model share the generator, so it is set back to the seed before the model
            // draws.
            PlayRandom::SetSeed(seed);
            ASSERT_EQ(StartBoard(RulesOf(mode)), engine) << static_cast<int>(mode) << " seed " << seed;
            // Equal colours alone would not show a surplus draw at the very end; the state does.
            ASSERT_EQ(PlayRandom::GetState(), after) << static_cast<int>(mode) << " seed " << seed;
        }
    }
}

TEST(RulesModelTest, RefillsAndReshufflesDrawAsTheModelDoes) {
    for (BattleMode mode : MODES) {
        for (uint32_t seed = 0; seed < 200; ++seed) {
            PlayRandom::SetSeed(seed);
            TestHost host(mode);
            host.grid.Fill(host.grid.GenerateStableColors(mode), GridItems::FillMode::Initial);

            // Empty the top of three columns and the whole of a fourth, as a collection and its fall would.
            for (int y = 3; y < N; ++y) {
                for (int x : {0, 3, 5}) host.grid.RemoveItemAt(x, y);
            }
            for (int y = 0; y < N; ++y) host.grid.RemoveItemAt(6, y);
            // The gaps are recorded before the engine generates its colours, so that the model
            // works from the same board.
            const Colors holes = ColorsOf(host.grid);
            const PlayRandom::State before = PlayRandom::GetState();
            const std::vector<int> engine = host.grid.GenerateRefillColors(mode);
            const PlayRandom::State after = PlayRandom::GetState();
            PlayRandom::SetState(before);
            std::vector<int> model;
            for (int x = 0; x < N; ++x) {
                for (int y = 0; y < N; ++y) {
                    // The list being built is also passed in, since the mine rule counts what this
                    // refill has produced so far. Runs are allowed here, unlike on a start board.
                    if (holes[x][y] < 0) model.push_back(NextColor(RulesOf(mode), true, {}, holes, x, y, model));
                }
            }
            ASSERT_EQ(model, engine) << static_cast<int>(mode) << " seed " << seed;
            ASSERT_EQ(PlayRandom::GetState(), after);

            host.grid.Fill(engine, GridItems::FillMode::Refill);
            const Colors full = ColorsOf(host.grid);
            // Saved after the fill, so whatever the fill itself draws is left out of the
            // comparison.
            const PlayRandom::State beforeShuffle = PlayRandom::GetState();
            const std::vector<int> plan =
                Matcher::GenerateShuffleMoves(host.grid.items(), mode == BattleMode::DeepBlast);
            const PlayRandom::State afterShuffle = PlayRandom::GetState();
            PlayRandom::SetState(beforeShuffle);
            ASSERT_EQ(ShufflePlan(full, mode == BattleMode::DeepBlast), plan) << static_cast<int>(mode) << " " << seed;
            ASSERT_EQ(PlayRandom::GetState(), afterShuffle);
        }
    }
}

// --- One resolution step: runs, welding and joining, the collection with every piece's effect, finalisation ----

struct Piece {
    int color = 0;
    ItemType kind = ItemType::MaxValue;  // MaxValue: a plain piece
    // Set on both pieces of a swap; cleared at the next finalisation if the piece stays.
    bool swapped = false;
    // Taken in this step but still in its cell until Finalize, so later effects can see and skip
    // it.
    bool collect = false;
    // Bit 0 for a run along x and bit 1 for one along y, so 3 marks a crossing.
    int flags = 0;
    // Sum of the lengths of the runs that chose this piece to weld on.
    int welding = 0;
    // Points of a dice piece; 0 for others.
    int worth = 0;
    // Goes along when the piece changes cells, so a piece can be found again after swaps. A newly
    // made piece gets a new number.
    int id = NextId();
    static int NextId() {
        static int next = 0;
        return ++next;
    }
};

// One resolution step on a grid of pieces. Step marks the runs, picks the pieces they weld on and
// collects; Collect and Extra call each other as effects set off further pieces; Finalize then
// empties the cells and puts in the welded pieces. Only the Ball and Pumpkin effects take draws,
// so the order of collection decides the state of the generator.
class StepModel {
public:
    std::array<std::array<std::optional<Piece>, 7>, 7> g;
    bool tesla = false;
    int join = -1;
    std::vector<std::pair<int, int>> collected;  // cells in the order of finalisation
    std::vector<Piece> taken;                    // the same pieces, as they were finalised

    // The four cells (2, 2), (2, 4), (4, 2) and (4, 4), and only in the tesla mode.
    bool Marked(int x, int y) const { return tesla && (x == 2 || x == 4) && (y == 2 || y == 4); }
    // Null both outside the board and for an empty cell, so effects may reach past the edge.
    Piece* At(int x, int y) { return In(x, y) && g[x][y] ? &*g[x][y] : nullptr; }
    static bool Plain(const Piece& p) { return p.kind == ItemType::MaxValue; }
    static bool Weldable(const Piece& p) { return Plain(p) || p.kind == ItemType::Skull; }

    // Needs a full board, as it reads every cell without a check. Returns false if there is no
    // run, and then nothing but the flags has changed.
    bool Step() {
        for (auto& column : g) {
            for (auto& p : column) {
                if (p) p->flags = 0;
            }
        }
        // Runs as (first cell's board index, direction, cells), read back in that order.
        std::vector<std::tuple<int, int, std::vector<std::pair<int, int>>>> runs;
        for (int dir = 0; dir < 2; ++dir) {
            for (int line = 0; line < N; ++line) {
                int start = 0;
                // Goes one past the last cell so that a run reaching the edge is closed too: equal
                // cells 4, 5 and 6 are recorded when at is 7 and start is 4.
                for (int at = 1; at <= N; ++at) {
                    const auto cell = [&](int i) { return dir == 0 ? std::pair{i, line} : std::pair{line, i}; };
                    const bool same = at < N && At(cell(at).first, cell(at).second)->color ==
                                                    At(cell(start).first, cell(start).second)->color;
                    if (same) continue;
                    if (at - start >= 3) {
                        std::vector<std::pair<int, int>> cells;
                        for (int i = start; i < at; ++i) {
                            cells.push_back(cell(i));
                            // Flags are set for all runs before any welding piece is chosen,
                            // because the choice depends on crossings.
                            At(cell(i).first, cell(i).second)->flags |= 1 << dir;
                        }
                        runs.emplace_back(7 * cells[0].first + cells[0].second, dir, cells);
                    }
                    start = at;
                }
            }
        }
        if (runs.empty()) return false;
        // Sorted by first cell and then direction, so of two runs that start in the same cell the
        // one along x comes first.
        std::ranges::sort(runs, {}, [](const auto& r) { return std::pair{std::get<0>(r), std::get<1>(r)}; });
        for (const auto& [first, dir, cells] : runs) {
            Piece* p = nullptr;
            // A run of the joining colour welds whatever its length, but only if every piece in it
            // can weld. It welds on its first piece, or on the last swapped one if there is any.
            if (join >= 0 && At(cells[0].first, cells[0].second)->color == join) {
                bool all = true;
                for (auto [x, y] : cells) all = all && Weldable(*At(x, y));
                if (!all) continue;
                p = At(cells[0].first, cells[0].second);
                for (size_t i = 1; i < cells.size(); ++i) {
                    if (At(cells[i].first, cells[i].second)->swapped) p = At(cells[i].first, cells[i].second);
                }
            } else {
                for (auto [x, y] : cells) {
                    Piece* c = At(x, y);
                    // Once a crossing piece is chosen it is kept for the rest of the run.
                    if (!Weldable(*c) || (p != nullptr && p->flags == 3)) continue;
                    // A crossing wins at any length. Without one, a run of four or more takes its
                    // first weldable piece, or a later one that was swapped; a plain run of three
                    // welds nothing.
                    if (c->flags == 3 || (cells.size() >= 4 && (p == nullptr || c->swapped))) p = c;
                }
            }
            // Lengths add up when two runs choose the same piece: crossing runs of three give 6,
            // which becomes a Lighting, while a straight five becomes a Bomb.
            if (p != nullptr) p->welding += static_cast<int>(cells.size());
        }
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) {
                Piece* p = At(x, y);
                // Pieces in runs are collected here and not by effects, since Extra turns away any
                // piece with flags. Board order fixes the order of the draws.
                if (p->flags == 0 || p->collect) continue;
                Collect(x, y, 0);
                Pattern(x, y, 0);
            }
        }
        Finalize();
        return true;
    }

    // Walks the board in order, so collected and taken follow cell order and not the order in
    // which effects struck.
    void Finalize() {
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) {
                Piece* p = At(x, y);
                if (p == nullptr) continue;
                if (!p->collect) {
                    p->swapped = false;
                    continue;
                }
                // Copied first, because the cell is emptied before the new piece is chosen from
                // the old one's data.
                const Piece old = *p;
                collected.emplace_back(x, y);
                taken.push_back(old);
                g[x][y].reset();
                ItemType to = ItemType::MaxValue;
                if (Plain(old)) {
                    if (old.welding == 5) to = ItemType::Bomb;
                    if (old.welding == 4) to = old.flags == 1 ? ItemType::RocketH : ItemType::RocketV;
                    if (old.welding >= 6) to = ItemType::Lighting;
                } else if (old.kind == ItemType::Skull && old.welding > 0) {
                    to = ItemType::Boxing;
                } else if (old.kind == ItemType::BombIced) {
                    to = ItemType::Bomb;
                }
                // The new piece keeps the cell and colour but none of the marks, so it does not go
                // off in the step that made it.
                if (to != ItemType::MaxValue) g[x][y] = Piece{.color = old.color, .kind = to};
            }
        }
    }

    void Pattern(int x, int y, int chain) {
        if (!Marked(x, y)) return;
        // The diagonal neighbours of a marked cell have odd coordinates and so are not marked
        // themselves. The pattern spreads further only through the effects of the pieces it takes.
        for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) Extra(x + dx, y + dy, chain + 1);
    }

    // Collects a piece on behalf of an effect. It refuses cells that are empty or off the board
    // and pieces already taken or in a run, which also ends the mutual recursion.
    bool Extra(int x, int y, int chain) {
        Piece* p = At(x, y);
        if (p == nullptr || p->collect || p->flags != 0) return false;
        // A mine outside a run stays when struck, because Collect returns early, but a marked cell
        // beneath it would still fire.
        Collect(x, y, chain);
        Pattern(x, y, chain);
        return true;
    }

    // Lists the pieces an effect may still take, in board order, which decides what a drawn index
    // means. With far set, both coordinates must differ by at least 2; otherwise only the cell
    // itself is left out.
    std::vector<std::pair<int, int>> Free(int x, int y, bool far) {
        std::vector<std::pair<int, int>> cells;
        for (int i = 0; i < N; ++i) {
            for (int j = 0; j < N; ++j) {
                const Piece* p = At(i, j);
                if (p == nullptr || p->collect || p->flags != 0) continue;
                if (far ? (std::abs(i - x) >= 2 && std::abs(j - y) >= 2) : !(i == x && j == y))
                    cells.emplace_back(i, j);
            }
        }
        return cells;
    }

    void Collect(int x, int y, int chain) {
        // The reference stays valid through the nested calls, since no cell is emptied before
        // Finalize.
        Piece& p = *At(x, y);
        const int next = chain + 1;
        if (p.kind == ItemType::Mine) {
            // A mine goes off only as part of a run; other effects leave it in place.
            if (p.flags == 0) return;
            p.collect = true;
            // A triangle upwards from the mine: 7 cells in its own row, then 5, 3 and 1, less
            // whatever lies off the board.
            for (int i = x - 3; i <= x + 3; ++i) {
                for (int d = 0; d <= 3; ++d) {
                    if (std::abs(i - x) + d <= 3) Extra(i, y + d, 0);
                }
            }
            return;
        }
        // Marked before the effect runs, so a chain that comes back to this piece finds it taken.
        p.collect = true;
        switch (p.kind) {
            case ItemType::RocketH:
            case ItemType::RocketV: {
                const bool row = p.kind == ItemType::RocketH;
                // Enough steps to reach the farther edge: at x = 2 it is 5, and the step that
                // leaves the board is refused by Extra. Cells are struck outwards, the higher
                // coordinate first.
                const int n = row ? std::max(x, 7 - x) : std::max(y, 7 - y);
                Extra(x, y, next);
                for (int i = 1; i <= n; ++i) {
                    if (row) {
                        Extra(x + i, y, next);
                        Extra(x - i, y, next);
                    } else {
                        Extra(x, y + i, next);
                        Extra(x, y - i, next);
                    }
                }
                break;
            }
            case ItemType::Bomb:
                // All cells within two steps, counted along the axes: 1 + 3 + 5 + 3 + 1 = 13 with
                // its own.
                for (int i = x - 2; i <= x + 2; ++i) {
                    for (int d = -2; d <= 2; ++d) {
                        if (std::abs(i - x) + std::abs(d) <= 2) Extra(i, y + d, next);
                    }
                }
                break;
            case ItemType::Lighting:
                for (int i = 0; i < N; ++i) {
                    // Strikes its own colour across the board, special pieces included.
                    for (int j = 0; j < N; ++j) {
                        if (At(i, j) != nullptr && At(i, j)->color == p.color) Extra(i, j, next);
                    }
                }
                break;
            case ItemType::Ball: {
                // One draw picks the target. If nothing is free, no draw is taken.
                const auto cells = Free(x, y, false);
                if (cells.empty()) break;
                const auto [tx, ty] = cells[static_cast<size_t>(Draw(static_cast<int>(cells.size())))];
                Extra(tx, ty, next);
                break;
            }
            case ItemType::Boxing: {
                // Runs diagonally from its cell to the edge, upwards in each coordinate below 4
                // and downwards otherwise. From (5, 1) it strikes (4, 2), (3, 3), (2, 4), (1, 5)
                // and (0, 6).
                const int dx = x < 4 ? 1 : -1, dy = y < 4 ? 1 : -1;
                for (int k = 1; In(x + k * dx, y + k * dy); ++k) Extra(x + k * dx, y + k * dy, next);
                break;
            }
            case ItemType::Pumpkin: {
                // Counts which of the colours 3, 4 and 5 still have a free piece. With none left
                // the effect ends before it draws.
                int colors = 0;
                for (int c : {3, 4, 5}) {
                    bool active = false;
                    for (int i = 0; i < N; ++i) {
                        for (int j = 0; j < N; ++j) {
                            const Piece* q = At(i, j);
                            active = active || (q != nullptr && q->color == c && !q->collect && q->flags == 0);
                        }
                    }
                    colors += active ? 1 : 0;
                }
                if (colors == 0) break;
                // The result is not used, but the draw moves the generator and must stay, before
                // the shuffle.
                Draw(colors);
                std::vector<int> cells;
                // All far cells are shuffled although at most five are struck, so the number of
                // draws depends on how many are free.
                for (auto [i, j] : Free(x, y, true)) cells.push_back(i | (j << 8));
                Shuffle(cells);
                for (size_t k = 0; k < std::min<size_t>(5, cells.size()); ++k)
                    Extra(cells[k] & 0xff, cells[k] >> 8, next);
                break;
            }
            default: break;
        }
    }
};

TEST(RulesModelTest, ResolutionStepsCollectAsTheModelDoes) {
    constexpr std::array<ItemType, 12> KINDS = {ItemType::RocketH,  ItemType::RocketV, ItemType::Bomb,
                                                ItemType::Lighting, ItemType::Dice,    ItemType::BombIced,
                                                ItemType::Ball,     ItemType::Boxing,  ItemType::Pumpkin,
                                                ItemType::Mine,     ItemType::Skull,   ItemType::MaxValue};
    // The layout has a generator of its own, so building boards does not disturb the shared one.
    engine::Random layout(99);
    int steps = 0;
    for (int round = 0; round < 1500; ++round) {
        // The rounds cycle through the classical, tesla and punch rules.
        const bool tesla = round % 3 == 1;
        const bool punch = round % 3 == 2;
        CellPattern pattern{};
        for (int x : {2, 4}) {
            for (int y : {2, 4}) pattern[x][y] = 1;
        }
        TestHost host(punch   ? BattleMode::BoxingPunch
                      : tesla ? BattleMode::TeslaCell
                              : BattleMode::Classical,
                      tesla ? std::optional(pattern) : std::nullopt);
        StepModel model;
        model.tesla = tesla;
        model.join = punch ? 5 : -1;
        const int colors = 3 + round % 3;
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) {
                int color = layout.Range(0, colors);
                ItemType kind =
                    layout.Range(0, 4) == 0 ? KINDS[static_cast<size_t>(layout.Range(0, 12))] : ItemType::MaxValue;
                // Mines always have colour 6, and skulls stay only where a joining colour exists.
                if (kind == ItemType::Mine) color = 6;
                if (kind == ItemType::Skull && !punch) kind = ItemType::MaxValue;
                if (punch && color == 5 && layout.Range(0, 3) > 0) kind = ItemType::Skull;
                const bool swapped = layout.Range(0, 12) == 0;
                host.grid.SetItemAt(x, y, host.CreateItemType(x, y, color, kind));
                host.grid.GetItemAt(x, y)->swapped = swapped;
                // The model gets the same colour, kind and mark as the engine's item in that cell.
                model.g[x][y] = Piece{.color = color, .kind = kind, .swapped = swapped};
            }
        }
        // Plain kinds passed to the factory come out as plain pieces.
        for (auto& column : model.g) {
            for (auto& p : column) {
                if (ItemTraits::IsItemTypeRegular(p->kind)) p->kind = ItemType::MaxValue;
            }
        }
        const uint32_t seed = static_cast<uint32_t>(round);
        // Seeded after the board is built, so draws made while creating items do not count.
        PlayRandom::SetSeed(seed);
        ItemList collected;
        const bool engineFound = host.grid.ProcessShapes(collected, model.join);
        const PlayRandom::State after = PlayRandom::GetState();
        PlayRandom::SetSeed(seed);
        const bool modelFound = model.Step();
        ASSERT_EQ(engineFound, modelFound) << round;
        // Without a run there is nothing to compare, and the round does not count as a step.
        if (!modelFound) continue;
        ++steps;
        ASSERT_EQ(PlayRandom::GetState(), after) << round;
        ASSERT_EQ(collected.size(), model.collected.size()) << round;
        for (size_t i = 0; i < collected.size(); ++i) {
            // Cells are compared in sequence, so the order in which the engine hands over its
            // items is checked as well.
            ASSERT_EQ(std::pair(collected[i]->x, collected[i]->y), model.collected[i]) << round << " piece " << i;
        }
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) {
                const Item* item = host.grid.GetItemAt(x, y);
                const auto& piece = model.g[x][y];
                ASSERT_EQ(item != nullptr, piece.has_value()) << round << " at " << x << " " << y;
                if (item == nullptr) continue;
                ASSERT_EQ(item->color, piece->color) << round;
                // Regular kinds are folded into MaxValue, the model's mark for a plain piece.
                const ItemType kind =
                    ItemTraits::IsItemTypeRegular(item->typeId()) ? ItemType::MaxValue : item->typeId();
                ASSERT_EQ(kind, piece->kind) << round << " at " << x << " " << y;
                ASSERT_EQ(item->swapped, piece->swapped) << round;
            }
        }
    }
    // More than two thirds of the rounds must have had a run, or the test would pass having
    // compared little.
    EXPECT_GT(steps, 1000);
}

// --- Whole battles of swaps and time-ups: the field's cascade, the modes' pieces, scores, charges and turns ------

class BattleModel : public StepModel {
public:
    // Draws the start board from the shared generator, so the caller must set the seed directly
    // before building the model. The tesla and join settings are in place before the first pieces
    // are made.
    BattleModel(BattleMode mode, const std::array<BattleScript::Side, 2>& sides)
        : m_mode(mode), m_rules(RulesOf(mode)) {
        tesla = mode == BattleMode::TeslaCell;
        join = m_rules.join;
        for (int m = 0; m < 2; ++m) {
            const int hero = DataSetup::FindHeroIndex(sides[static_cast<size_t>(m)].hero);
            // Colours 0 and 1 belong to the two players, so a hero's affinity number is moved up
            // by 2 to give a colour.
            m_affty[m] = DataSetup::GetHero(hero).affinity + 2;
            m_afftyValue[m] = DataSetup::GetHeroPoints(hero, sides[static_cast<size_t>(m)].level).pointsAffty;
        }
        const std::vector<int> colors = StartBoard(m_rules);
        Fill(colors, GridItems::FillMode::Initial);
    }

    // Also sees pieces placed earlier in the same fill, which makes the chances in Create depend
    // on the fill order.
    int Count(ItemType kind) const {
        int n = 0;
        for (const auto& column : g) {
            for (const auto& p : column) n += p && p->kind == kind ? 1 : 0;
        }
        return n;
    }

    // The given percentage holds for refills; a start board uses 10%. There a miss gets a second
    // 10% draw while no piece of the kind is on the board, which makes 19% for the first.
    bool Roll(int percent, GridItems::FillMode fill, ItemType kind) {
        const bool a = Draw(100) < (fill == GridItems::FillMode::Refill ? percent : 10);
        if (fill == GridItems::FillMode::Initial && !a && Count(kind) == 0) return Draw(100) < 10;
        return a;
    }

    // Turns a colour into a piece by the mode's rule. Colours that cannot become special are ruled
    // out before Roll, so they cost no draw.
    Piece Create(int color, GridItems::FillMode fill) {
        Piece p{.color = color};
        switch (m_mode) {
            case BattleMode::DiceCube:
                if (color >= 2 && Roll(30, fill, ItemType::Dice)) p.kind = ItemType::Dice;
                break;
            case BattleMode::FireBall:
                if (color > 5) p.kind = ItemType::Ball;
                break;
            case BattleMode::DeepBlast:
                if (color > 5) p.kind = ItemType::Mine;
                break;
            case BattleMode::GiantSquash:
                if (color == 2 && Roll(50, fill, ItemType::Pumpkin)) p.kind = ItemType::Pumpkin;
                break;
            case BattleMode::BoxingPunch:
                if (color >= 2 && color == join) p.kind = ItemType::Skull;
                break;
            case BattleMode::IceBomb:
                // The chance falls with every iced bomb on the board: 100% with none, 75% with one
                // and 0% from four on, where a draw is still taken.
                if (color >= 2 && Roll(100 - 25 * Count(ItemType::BombIced), fill, ItemType::BombIced)) {
                    p.kind = ItemType::BombIced;
                }
                break;
            default: break;
        }
        // The worth from 1 to 6 is drawn right after the roll that made the piece a dice, before
        // the next cell is handled.
        if (p.kind == ItemType::Dice) p.worth = Draw(6) + 1;
        return p;
    }

    // Hands out the colours to the empty cells in board order, the order in which they were
    // generated. The list must have an entry for every gap.
    void Fill(const std::vector<int>& colors, GridItems::FillMode fill) {
        size_t next = 0;
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) {
                if (!g[x][y]) g[x][y] = Create(colors[next++], fill);
            }
        }
    }

    Colors Board() const {
        Colors c;
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) c[x][y] = g[x][y] ? g[x][y]->color : -1;
        }
        return c;
    }

    // Meant for full boards, as three gaps in a line would count as a run of -1.
    bool Runs(const Colors& c) const {
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) {
                if (x >= 2 && c[x][y] == c[x - 1][y] && c[x][y] == c[x - 2][y]) return true;
                if (y >= 2 && c[x][y] == c[x][y - 1] && c[x][y] == c[x][y - 2]) return true;
            }
        }
        return false;
    }

    // Every swap of neighbours that makes a run, tried by brute force.
    std::vector<std::array<int, 4>> Moves() const {
        std::vector<std::array<int, 4>> moves;
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) {
                // Only the neighbours at x + 1 and y + 1 are tried, so each pair comes up once: 84
                // swaps on the board.
                for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}}) {
                    if (!In(x + dx, y + dy)) continue;
                    Colors c = Board();
                    std::swap(c[x][y], c[x + dx][y + dy]);
                    // Any run on the changed board counts, which is right only while the board
                    // itself has none.
                    if (Runs(c)) moves.push_back({x, y, x + dx, y + dy});
                }
            }
        }
        return moves;
    }

    // Scores what has been taken since the last call for the player whose turn it is, then clears
    // the list. An active ability changes the rules, so it must still be set here.
    void Score() {
        if (taken.empty()) return;
        // Room for extra moves up to the limit of 2; under an ability none are won.
        const int limit = ability ? 0 : 2 - moves[turn];
        // A player charges from pieces of the colour with his own number. Abilities from 9 on are
        // the skills, and they charge nothing.
        const int chargeColor = ability && *ability >= 9 ? -1 : turn;
        int points = 0, extra = 0, charge = 0, affinity = 0;
        std::vector<int> combo;
        for (const Piece& p : taken) {
            points += p.kind == ItemType::Dice ? p.worth : 1;
            if (Plain(p)) {
                // Each plain piece that carried a weld of four or more wins one move, while there
                // is room.
                if (extra < limit && p.welding > 3) ++extra;
                charge += p.color == chargeColor ? 1 : 0;
                affinity += p.color == m_affty[turn] ? 1 : 0;
            }
            // Collects the different colours of swapped pieces that stood in runs. Two of them
            // mean that both halves of the swap lined up, which brings the 10 points below.
            if (p.swapped && p.flags > 0 && std::ranges::find(combo, p.color) == combo.end()) combo.push_back(p.color);
        }
        // Every piece has given one point already, so affinity adds the value less one: three
        // affinity pieces of value 4 give 3 + 3 * 3 = 12.
        points += affinity * (m_afftyValue[turn] - 1) + (combo.size() >= 2 ? 10 : 0);
        score[turn] += points;
        this->charge[turn] += charge;
        moves[turn] = std::clamp(moves[turn] + extra, 0, 2);
        taken.clear();
    }

    // Lets the pieces of each column drop towards y = 0 and keeps their order, so all gaps end up
    // at the top.
    void Shrink() {
        for (int x = 0; x < N; ++x) {
            std::vector<Piece> column;
            for (int y = 0; y < N; ++y) {
                if (g[x][y]) column.push_back(*g[x][y]);
                g[x][y].reset();
            }
            for (size_t y = 0; y < column.size(); ++y) g[x][y] = column[y];
        }
    }

    // Sets off every mine that has reached the bottom row and returns whether any did. Such a mine
    // needs no run, so it is marked here directly instead of through Collect.
    bool Jagged() {
        bool fired = false;
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) {
                Piece* p = At(x, y);
                if (p == nullptr || p->kind != ItemType::Mine || y != 0) continue;
                p->collect = true;
                for (int i = x - 3; i <= x + 3; ++i) {
                    for (int d = 0; d <= 3; ++d) {
                        // The same triangle as for a mine in a run, with y being 0. Another mine
                        // in the bottom row is left by Extra and fires when the scan gets to it.
                        if (std::abs(i - x) + d <= 3) Extra(i, d, 0);
                    }
                }
                fired = true;
            }
        }
        // One finalisation for all mines together; the gaps are left for the caller to close.
        if (fired) Finalize();
        return fired;
    }

    void Swap(const std::array<int, 4>& m) {
        // The marks are set on the pieces before they change places and travel with them.
        At(m[0], m[1])->swapped = true;
        At(m[2], m[3])->swapped = true;
        std::swap(g[m[0]][m[1]], g[m[2]][m[3]]);
        // Paid before the cascade, so a weld in it can win the move back: from 2 to 1, and then up
        // to 2 again.
        moves[turn] = std::max(moves[turn] - 1, 0);
        Cascade();
    }

    // From run detection on: the run resolution, fall and refill until no run is left, then the move check.
    void Cascade() {
        while (Step()) ShrinkAndRefill();
        // Reached only once no run is left, which Moves relies on.
        MoveCheck();
    }

    void ShrinkAndRefill() {
        // Scoring comes first, then the fall. If the fall brings mines to the bottom, their blast
        // is scored and closed in the same way before anything is refilled.
        do {
            Score();
            Shrink();
        } while (Jagged());
        std::vector<int> colors;
        // Taken once before the refill: the colour rule sees the board with its gaps, and the new
        // colours through the list.
        const Colors holes = Board();
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) {
                if (holes[x][y] < 0) colors.push_back(NextColor(m_rules, true, {}, holes, x, y, colors));
            }
        }
        // Kinds are drawn only after all colours have been, so the two must not be merged into one
        // loop.
        Fill(colors, GridItems::FillMode::Refill);
    }

    // Ends every operation that did not run out of time. The ability is dropped only now because
    // Score reads it throughout the cascade.
    void MoveCheck() {
        if (Moves().empty()) Reshuffle();
        ability.reset();
        EndMove();
    }

    void Reshuffle() {
        const std::vector<int> plan = ShufflePlan(Board(), m_mode == BattleMode::DeepBlast);
        // Sources are read from a copy, since cells are overwritten one after another. Entry 17 of
        // the plan fills cell (2, 3), and whole pieces move, with kind and worth.
        const auto copy = g;
        for (size_t i = 0; i < plan.size(); ++i) {
            g[i / 7][i % 7] = copy[static_cast<size_t>(plan[i] & 0xff)][static_cast<size_t>(plan[i] >> 8)];
        }
    }

    // Forfeits all remaining moves along with a waiting ability; the board is left alone and
    // nothing is drawn.
    void TimeIsUp() {
        ability.reset();
        moves[turn] = 0;
        EndMove();
    }

    void EndMove() {
        // The same player goes on while he has moves left.
        if (moves[turn] > 0) return;
        // A battle ends from round 5 on, when both have used their moves and the scores differ. A
        // tie adds another round.
        if (round >= 5 && moves[0] == 0 && moves[1] == 0 && score[0] != score[1]) {
            over = true;
            return;
        }
        turn = 1 - turn;
        // The next player having no moves means that both have played, so a new round starts with
        // two moves each.
        if (moves[turn] == 0) {
            ++round;
            moves = {2, 2};
        }
    }

    // Builds the same text as the engine's runner, which is compared character by character. Two
    // words of the generator are part of it, so a surplus draw shows up at the operation that made
    // it.
    std::string State() const {
        const PlayRandom::State rng = PlayRandom::GetState();
        if (over) return fmt::format("over {} {}", score[0], score[1]);
        std::string line = fmt::format("round {} turn {} moves {} {} score {} {} charge {} {} rng {} {} board", round,
                                       turn, moves[0], moves[1], score[0], score[1], charge[0], charge[1],
                                       static_cast<uint32_t>(rng[4]), static_cast<uint32_t>(rng[5]));
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) {
                // Needs a full board, which holds between operations.
                const Piece& p = *g[x][y];
                if (Plain(p)) {
                    line += fmt::format(" {}", p.color);
                } else if (p.kind == ItemType::Dice) {
                    line += fmt::format(" {}:16:{}", p.color, p.worth);
                } else {
                    line += fmt::format(" {}:{}", p.color, static_cast<int>(p.kind));
                }
            }
        }
        return line;
    }

    std::optional<int> ability;  // the active skill or gadget
    int round = 1, turn = 0;
    std::array<int, 2> moves{2, 2}, score{}, charge{};
    bool over = false;

protected:
    BattleMode m_mode;
    ModeRules m_rules;
    std::array<int, 2> m_affty{}, m_afftyValue{};
};

TEST(RulesModelTest, BattlesOfSwapsTraceAsTheModelDoes) {
    engine::Host host{testing::BattleHostSettings()};
    // A separate generator picks heroes and moves, so these choices leave the battle's draws
    // untouched.
    engine::Random choose(5);
    int ops = 0;
    for (int battle = 0; battle < 48; ++battle) {
        BattleScript script;
        script.name = "model";
        script.mode = battle % 8;
        script.seed = 1000u + static_cast<uint32_t>(battle);
        // Switches after every eight battles, so each mode is played with either side local.
        script.local = (battle / 8) % 2;
        const auto side = [&] {
            const auto& hero = DataSetup::HeroesSetup[static_cast<size_t>(choose.Range(0, DataSetup::HEROES_COUNT))];
            return BattleScript::Side{
                .hero = std::string(hero.uid), .level = choose.Range(1, 10), .gadgets = {"G01", "G02"}};
        };
        script.first = side();
        script.second = side();
        // Both draw from the one shared generator: each step of the engine is replayed by the model from the
        // generator's state before it.
        BattleRunner runner(script);
        ASSERT_TRUE(runner.started());
        const std::string start = runner.State();
        // The runner has already drawn its start board; the seed is set again so that the model
        // draws the same one.
        PlayRandom::SetSeed(script.seed);
        BattleModel model(static_cast<BattleMode>(script.mode), {script.first, script.second});
        ASSERT_EQ(start, model.State()) << "battle " << battle << " start";
        for (int op = 0; op < 400 && !model.over; ++op) {
            // About one operation in fifty lets the time run out.
            const bool timeIsUp = choose.Range(0, 50) == 0;
            const auto moves = model.Moves();
            // Holds because a finished operation reshuffles any board without a move.
            ASSERT_FALSE(moves.empty());
            const auto move = moves[static_cast<size_t>(choose.Range(0, static_cast<int>(moves.size())))];
            const PlayOperate::Wire wire =
                timeIsUp ? PlayOperate(PlayOperate::Action::TimeIsUp).Serialize()
                         : PlayOperate(PlayOperate::Action::Swap, Point{move[0], move[1]}, Point{move[2], move[3]})
                               .Serialize();
            // The runner moves the generator on; the model is then started from this saved state
            // to repeat the same operation.
            const PlayRandom::State before = PlayRandom::GetState();
            const bool applied = runner.Apply(wire);
            // A refusal is accepted only if the battle is over.
            ASSERT_TRUE(applied || runner.over()) << "battle " << battle << " op " << op;
            const std::string traced = runner.over() ? runner.Over() : runner.State();
            PlayRandom::SetState(before);
            if (timeIsUp) {
                model.TimeIsUp();
            } else {
                model.Swap(move);
            }
            ASSERT_EQ(traced, model.State()) << "battle " << battle << " mode " << script.mode << " op " << op;
            ++ops;
        }
        // Fails if a battle has not ended within the 400 operations.
        EXPECT_TRUE(model.over) << battle;
    }
    EXPECT_GT(ops, 1000);
}

// --- The skills and gadgets on top: targets, routines, what they score and charge ------------------------------

class AbilityModel : public BattleModel {
public:
    AbilityModel(BattleMode mode, const std::array<BattleScript::Side, 2>& sides) : BattleModel(mode, sides) {
        for (int m = 0; m < 2; ++m) {
            const auto& side = sides[static_cast<size_t>(m)];
            const int hero = DataSetup::FindHeroIndex(side.hero);
            skill[m] = DataSetup::GetHeroSkillType(hero);
            skillValue[m] = DataSetup::GetHeroPoints(hero, side.level).pointsSkill;
            // Turns a name into an ability number: G01 is 0 and G09 is 8. That puts the gadgets
            // below 9, where the skills begin.
            for (int i = 0; i < 2; ++i) gadgets[m][i] = side.gadgets[i][2] - '1';
        }
    }

    // An empty or outside cell gives the highest integer, which equals no colour and fails the
    // test for a colour below 6.
    int ColorAt(int x, int y) { return At(x, y) ? At(x, y)->color : std::numeric_limits<int>::max(); }
    // Looks in all eight directions, so pieces touching at a corner count as neighbours.
    bool Neighbour(int x, int y, int c) {
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            if (At(x + dx, y + dy) && At(x + dx, y + dy)->color == c) return true;
        }
        return false;
    }
    bool PairsOf(int c) {
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) {
                if (ColorAt(x, y) == c && Neighbour(x, y, c)) return true;
            }
        }
        return false;
    }
    // Whether the piece at (x, y) stands in a run of the colours `c`.
    static bool InRun(const Colors& c, int x, int y) {
        for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}}) {
            int n = 1;
            // The count starts with the piece itself and grows to both sides, so its place within
            // the run does not matter.
            for (int k = 1; In(x + k * dx, y + k * dy) && c[x + k * dx][y + k * dy] == c[x][y]; ++k) ++n;
            for (int k = 1; In(x - k * dx, y - k * dy) && c[x - k * dx][y - k * dy] == c[x][y]; ++k) ++n;
            if (n >= 3) return true;
        }
        return false;
    }
    // Checks only the two cells that change, as a run made by a swap must pass through one of
    // them. It may be of either colour.
    bool ValidSwap(int ax, int ay, int bx, int by) const {
        Colors c = Board();
        std::swap(c[ax][ay], c[bx][by]);
        return InRun(c, ax, ay) || InRun(c, bx, by);
    }
    bool AutoMovesFor(int c) {
        // Some swap lines up a run of the colour.
        for (const auto& m : Moves()) {
            // A swap that only lines up the other colour does not count here.
            Colors after = Board();
            std::swap(after[m[0]][m[1]], after[m[2]][m[3]]);
            if ((after[m[0]][m[1]] == c && InRun(after, m[0], m[1])) ||
                (after[m[2]][m[3]] == c && InRun(after, m[2], m[3]))) {
                return true;
            }
        }
        return false;
    }

    /// Whether the player's input would take this cell (or gesture) as the ability's target.
    bool Accepts(int type, int x, int y, int dx, int dy) {
        // Leaves out balls and mines, which have colour 6.
        const bool plain = ColorAt(x, y) < 6;
        switch (type) {
            case 2:
            case 4:
            case 7:
            case 11:
            case 13:
            case 14:
            case 15:
            case 18:
            case 19:
            case 20:
            case 22: return plain;
            // Here dx and dy are the second cell itself and not an offset; neither cell may hold a
            // mine.
            case 3: return !(At(x, y)->kind == ItemType::Mine) && !(At(dx, dy)->kind == ItemType::Mine);
            case 9: return At(x, y)->kind != ItemType::Mine;
            // The target's colour must have something to act on, a touching pair here and a
            // possible move in the next case.
            case 16: return plain && PairsOf(ColorAt(x, y));
            case 17: return plain && AutoMovesFor(ColorAt(x, y));
            default: return true;
        }
    }

    // Puts a new piece in the cell, with no marks and a new id. A dice draws a new worth even if
    // it replaces another dice.
    void Replace(int x, int y, int color, ItemType kind) {
        Piece p{.color = color, .kind = ItemTraits::IsItemTypeRegular(kind) ? ItemType::MaxValue : kind};
        if (p.kind == ItemType::Dice) p.worth = Draw(6) + 1;
        g[x][y] = p;
    }

    // Takes the same draws as Shuffle, for lists of any type.
    template <typename T>
    void ShuffleList(std::vector<T>& v) {
        for (int i = static_cast<int>(v.size()) - 1; i >= 1; --i) {
            const int j = Draw(i + 1);
            if (j != i) std::swap(v[static_cast<size_t>(i)], v[static_cast<size_t>(j)]);
        }
    }

    // Returns the cells in board order; the lists are often shuffled afterwards, so a different
    // order would lead to different pieces.
    std::vector<std::pair<int, int>> CellsWhere(const std::function<bool(const Piece&)>& pick) {
        std::vector<std::pair<int, int>> cells;
        for (int x = 0; x < N; ++x) {
            for (int y = 0; y < N; ++y) {
                if (At(x, y) && pick(*At(x, y))) cells.emplace_back(x, y);
            }
        }
        return cells;
    }

    // Tells Apply what must follow. Void needs only the move check, Shapes a search for runs on a
    // full board, and Shrink has left gaps to score and refill first. None means that nothing was
    // done.
    enum class Final { Void, Shapes, Shrink, None };

    /// The routine of the ability at its target; None when its first step finds nothing to act on.
    Final Routine(int type, int x, int y, int dx, int dy) {
        const int c = In(x, y) ? ColorAt(x, y) : -1;
        switch (type) {
            case 0: Reshuffle(); return Final::Void;
            case 1: return Final::Void;
            case 2:
                Extra(x, y, 0);
                Finalize();
                return Final::Shrink;
            // A plain exchange: the pieces are not marked as swapped and no move is paid. It need
            // not make a run.
            case 3: std::swap(g[x][y], g[dx][dy]); return Final::Shapes;
            case 4:
            case 7:
                // Refused for colour 6 and for an empty cell; otherwise the piece keeps its colour
                // and gets a new kind.
                if (c >= 6) return Final::None;
                Replace(x, y, c, type == 4 ? ItemType::Dice : ItemType::RocketV);
                return Final::Void;
            case 5:
                for (auto [i, j] : CellsWhere([](const Piece& p) { return p.color == 0 || p.color == 1; })) {
                    // Exchanges the two players' colours and keeps each piece's kind.
                    Replace(i, j, 1 - At(i, j)->color, At(i, j)->kind);
                }
                return Final::Void;
            // Gives one more move, never beyond two.
            case 6: moves[turn] = std::min(moves[turn] + 1, 2); return Final::Void;
            case 8: {
                // Up to four random plain pieces take the player's own colour, which has the
                // number of the turn.
                auto cells = CellsWhere([&](const Piece& p) { return Plain(p) && p.color != turn; });
                if (cells.empty()) return Final::None;
                ShuffleList(cells);
                for (size_t i = 0; i < std::min<size_t>(4, cells.size()); ++i)
                    Replace(cells[i].first, cells[i].second, turn, ItemType::MaxValue);
                return Final::Shapes;
            }
            case 9: {
                const auto d = [&](std::pair<int, int> p) { return std::abs(p.first - x) + std::abs(p.second - y); };
                auto cells = CellsWhere([&](const Piece&) { return true; });
                // Keeps the other cells within three steps of the target, counted along the axes.
                std::erase_if(cells, [&](auto p) { return p == std::pair{x, y} || d(p) > 3; });
                ShuffleList(cells);
                // Six cells are kept from the shuffled list, then the target joins them. The sort
                // by distance puts the target first and is stable, so cells equally far stay in
                // shuffled order.
                cells.resize(std::min<size_t>(6, cells.size()));
                cells.emplace_back(x, y);
                std::ranges::stable_sort(cells, {}, d);
                for (auto [i, j] : cells) Extra(i, j, 0);
                Finalize();
                return Final::Shrink;
            }
            case 10:
            case 21:
                // The square of nine around the target; Extra refuses what lies off the board.
                for (int i = x - 1; i <= x + 1; ++i) {
                    for (int j = y - 1; j <= y + 1; ++j) Extra(i, j, 0);
                }
                Finalize();
                return Final::Shrink;
            case 11: {
                bool falls = false;
                // The ability acts only if some piece of the colour has another colour directly
                // below it. Otherwise the colour already lies at the bottom of every column.
                for (int i = 0; i < N; ++i) {
                    for (int j = 1; j < N; ++j) falls = falls || (ColorAt(i, j) == c && ColorAt(i, j - 1) != c);
                }
                if (!falls) return Final::None;
                for (int i = 0; i < N; ++i) {
                    // Splits each column in two, the chosen colour below and the rest above, with
                    // both groups keeping their order.
                    std::vector<Piece> mine, other;
                    for (int j = 0; j < N; ++j) (At(i, j)->color == c ? mine : other).push_back(*At(i, j));
                    for (const Piece& p : other) mine.push_back(p);
                    for (int j = 0; j < N; ++j) g[i][j] = mine[static_cast<size_t>(j)];
                }
                return Final::Shapes;
            }
            case 12:
                for (int i = 0; i < N; ++i) Extra(i, y, 0);
                Finalize();
                return Final::Shrink;
            case 13: {
                // Up to ten random plain pieces of other colours take the target's colour.
                auto cells = CellsWhere([&](const Piece& p) { return Plain(p) && p.color != c; });
                if (cells.empty()) return Final::None;
                ShuffleList(cells);
                for (size_t i = 0; i < std::min<size_t>(10, cells.size()); ++i)
                    Replace(cells[i].first, cells[i].second, c, ItemType::MaxValue);
                return Final::Shapes;
            }
            case 14: {
                auto cells = CellsWhere([&](const Piece& p) { return Plain(p) && p.color != c; });
                ShuffleList(cells);
                // One draw shifts the table of kinds for all five cells. With a = 4, the cell (3,
                // 5) gets entry (4 + 3 + 5) % 6 = 0, a Bomb.
                const int a = Draw(6);
                constexpr ItemType K[6] = {ItemType::Bomb,    ItemType::Bomb,    ItemType::Bomb,
                                           ItemType::RocketV, ItemType::RocketV, ItemType::RocketH};
                for (size_t i = 0; i < std::min<size_t>(5, cells.size()); ++i) {
                    const auto [i2, j2] = cells[i];
                    Replace(i2, j2, c, K[(a + i2 + j2) % 6]);
                }
                return Final::Shapes;
            }
            case 15:
            case 22: {
                const auto other = [&](int i, int j) { return At(i, j) && Plain(*At(i, j)) && At(i, j)->color != c; };
                // The sources are listed before anything changes, so a piece recoloured here does
                // not spread in turn.
                const auto sources = CellsWhere([&](const Piece& p) { return Plain(p) && p.color == c; });
                bool any = false;
                // Asks first whether any source can spread, so a refusal comes before the first
                // draw.
                for (auto [i, j] : sources) any = any || other(i - 1, j) || other(i + 1, j);
                if (!any) return Final::None;
                for (auto [i, j] : sources) {
                    std::vector<int> near;
                    for (int k : {i - 1, i + 1}) {
                        if (other(k, j)) near.push_back(k);
                    }
                    if (near.empty()) continue;
                    // The draw is taken even with a single neighbour to choose from. Neighbours
                    // are read from the live board, so one recoloured by an earlier source no
                    // longer counts.
                    Replace(near[static_cast<size_t>(Draw(static_cast<int>(near.size())))], j, c, ItemType::MaxValue);
                }
                return Final::Shapes;
            }
            case 16: {
                const auto pieces = CellsWhere([&](const Piece& p) { return p.color == c; });
                std::vector<std::pair<int, int>> set;
                bool pair = false;
                // Compares every pair once. Cells enter the set in the order they are first met,
                // which is also the order in which they are struck.
                for (size_t i = 0; i < pieces.size(); ++i) {
                    for (size_t j = i + 1; j < pieces.size(); ++j) {
                        if (std::abs(pieces[i].first - pieces[j].first) > 1 ||
                            std::abs(pieces[i].second - pieces[j].second) > 1)
                            continue;
                        pair = true;
                        const bool hasI = std::ranges::find(set, pieces[i]) != set.end();
                        const bool hasJ = std::ranges::find(set, pieces[j]) != set.end();
                        if (!hasI) set.push_back(pieces[i]);
                        if (!hasJ) set.push_back(pieces[j]);
                    }
                }
                if (!pair) return Final::None;
                for (auto [i, j] : set) Extra(i, j, 0);
                Finalize();
                return Final::Shrink;
            }
            case 17: {
                std::vector<std::pair<int, int>> candidates;  // (kind rank, piece id)
                for (auto [i, j] : CellsWhere([&](const Piece& p) { return p.color == c; })) {
                    candidates.emplace_back(Plain(*At(i, j)) ? -1 : static_cast<int>(At(i, j)->kind), At(i, j)->id);
                }
                // Shuffled first and then sorted stably by kind, so special pieces go first,
                // higher kinds ahead, and equal ones stay in random order.
                ShuffleList(candidates);
                std::ranges::stable_sort(candidates, std::ranges::greater{}, [](const auto& p) { return p.first; });
                // Pieces are looked up by id, because earlier swaps may have moved a candidate
                // from the cell where it was found.
                const auto where = [&](int id) {
                    for (int i = 0; i < N; ++i) {
                        for (int j = 0; j < N; ++j) {
                            if (At(i, j)->id == id) return std::pair{i, j};
                        }
                    }
                    return std::pair{-1, -1};
                };
                // Goes through the candidates again after any pass that made a swap, since a swap
                // can open a way for others.
                for (bool swapped = true; swapped;) {
                    swapped = false;
                    for (const auto& cand : candidates) {
                        const auto [i, j] = where(cand.second);
                        // A piece already in a run stays there; moving it would break the run.
                        if (InRun(Board(), i, j)) continue;
                        for (auto [ddx, ddy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                            const int ni = i + ddx, nj = j + ddy;
                            // Neighbours of the same colour or standing in a run are left alone,
                            // and the swap must make a run. The first direction that fits is
                            // taken.
                            if (!At(ni, nj) || At(ni, nj)->color == c || InRun(Board(), ni, nj) ||
                                !ValidSwap(i, j, ni, nj))
                                continue;
                            // Marked as in a player's swap, so welding and the bonus for two
                            // colours treat these pieces alike.
                            At(i, j)->swapped = true;
                            At(ni, nj)->swapped = true;
                            std::swap(g[i][j], g[ni][nj]);
                            swapped = true;
                            break;
                        }
                    }
                }
                return Final::Shapes;
            }
            case 18:
                for (auto [i, j] : CellsWhere([&](const Piece& p) { return p.color == c; })) Extra(i, j, 0);
                Finalize();
                return Final::Shrink;
            case 19:
                // Recolours the target's row and then its column. Pieces that already have the
                // colour keep their kind; any others become plain.
                for (int i = 0; i < N; ++i)
                    if (ColorAt(i, y) != c) Replace(i, y, c, ItemType::MaxValue);
                for (int i = 0; i < N; ++i)
                    if (ColorAt(x, i) != c) Replace(x, i, c, ItemType::MaxValue);
                return Final::Shapes;
            case 20: {
                // Finds the cells between neighbouring pieces of the colour, rows first and then
                // columns. Pieces at 1 and 4 of a line give 2 and 3, adjacent ones give nothing.
                std::vector<std::pair<int, int>> places;
                for (int pass = 0; pass < 2; ++pass) {
                    for (int line = 0; line < N; ++line) {
                        const auto cell = [&](int at) { return pass == 0 ? std::pair{at, line} : std::pair{line, at}; };
                        int previous = -1;
                        for (int at = 0; at < N; ++at) {
                            if (ColorAt(cell(at).first, cell(at).second) != c) continue;
                            if (previous >= 0) {
                                for (int b = previous + 1; b < at; ++b) places.push_back(cell(b));
                            }
                            previous = at;
                        }
                    }
                }
                if (places.empty()) return Final::None;
                // A cell found in both passes is refused the second time once it has been
                // collected.
                for (auto [i, j] : places) Extra(i, j, 0);
                Finalize();
                return Final::Shrink;
            }
            default: return Final::None;
        }
    }

    /// Applies the active ability; false when it was not applied and stays waiting.
    bool Apply(int x, int y, int dx, int dy) {
        const int type = *ability;
        const Final final = Routine(type, x, y, dx, dy);
        // Each refusal in Routine comes before any draw or change, so the ability can wait for
        // another target.
        if (final == Final::None) return false;
        if (type >= 9) {
            // A skill scores its own points and empties the charge before the cascade is scored.
            score[turn] += skillValue[turn];
            charge[turn] = 0;
        } else {
            // Marks the gadget as spent, which keeps its slot from being activated again.
            for (int i = 0; i < 2; ++i) {
                if (gadgets[turn][i] == type) {
                    used[turn][i] = true;
                    break;
                }
            }
        }
        if (final == Final::Void) {
            MoveCheck();
        } else {
            // Taken pieces are scored and the gaps refilled before runs are searched, as Step
            // needs a full board.
            if (final == Final::Shrink) ShrinkAndRefill();
            Cascade();
        }
        return true;
    }

    std::array<int, 2> skill{}, skillValue{};
    std::array<std::array<int, 2>, 2> gadgets{};
    std::array<std::array<bool, 2>, 2> used{};
};

TEST(RulesModelTest, BattlesWithSkillsAndGadgetsTraceAsTheModelDoes) {
    engine::Host host{testing::BattleHostSettings()};
    engine::Random choose(11);
    const auto percent = [&](int p) { return choose.Range(0, 100) < p; };
    // Counts the successful applications by ability number, for the check at the end.
    std::array<int, 23> applied{};
    for (int battle = 0; battle < 160; ++battle) {
        BattleScript script;
        script.name = "model";
        script.mode = battle % 8;
        script.seed = 5000u + static_cast<uint32_t>(battle);
        script.local = (battle / 8) % 2;
        const auto side = [&] {
            const auto& hero = DataSetup::HeroesSetup[static_cast<size_t>(choose.Range(0, DataSetup::HEROES_COUNT))];
            const int a = choose.Range(0, 9);
            // The second gadget lies 1 to 8 places after the first, modulo 9, so the two always
            // differ: a = 8 with a draw of 7 gives 16 % 9 = 7.
            const int b = (a + 1 + choose.Range(0, 8)) % 9;
            return BattleScript::Side{.hero = std::string(hero.uid),
                                      .level = choose.Range(1, 10),
                                      .gadgets = {fmt::format("G0{}", a + 1), fmt::format("G0{}", b + 1)}};
        };
        script.first = side();
        script.second = side();
        BattleRunner runner(script);
        ASSERT_TRUE(runner.started());
        const std::string start = runner.State();
        PlayRandom::SetSeed(script.seed);
        AbilityModel model(static_cast<BattleMode>(script.mode), {script.first, script.second});
        ASSERT_EQ(start, model.State());
        for (int op = 0; op < 400 && !model.over; ++op) {
            const int t = model.turn;
            // The time-up is the default. Each branch below replaces the operation, the model's
            // counterpart and the label together, so that both sides play the same thing.
            PlayOperate operate(PlayOperate::Action::TimeIsUp);
            std::function<void()> play = [&] { model.TimeIsUp(); };
            std::string what = "time-up";
            if (model.ability) {
                const int type = *model.ability;
                std::vector<std::array<int, 4>> targets;
                for (int x = 0; x < N; ++x) {
                    for (int y = 0; y < N; ++y) {
                        // Ability 3 takes two neighbouring cells, each pair offered once; the
                        // others take a single one.
                        if (type == 3) {
                            if (x + 1 < N && model.Accepts(type, x, y, x + 1, y)) targets.push_back({x, y, x + 1, y});
                            if (y + 1 < N && model.Accepts(type, x, y, x, y + 1)) targets.push_back({x, y, x, y + 1});
                        } else if (model.Accepts(type, x, y, 0, 0)) {
                            targets.push_back({x, y, NONE_CELL, NONE_CELL});
                        }
                    }
                }
                // Also the way out when no cell is accepted, as the ability would otherwise stay
                // active without a target.
                if (percent(8) || targets.empty()) {
                    // Activating -1 cancels the waiting ability; the turn and the moves stay as
                    // they are.
                    operate = PlayOperate(PlayOperate::Action::AbilityActive, -1);
                    play = [&] { model.ability.reset(); };
                    what = "cancel";
                } else {
                    const auto target = targets[static_cast<size_t>(choose.Range(0, static_cast<int>(targets.size())))];
                    const Point src{target[0], target[1]};
                    const Point dst = type == 3 ? Point{target[2], target[3]} : Point::Undefined;
                    operate = PlayOperate(PlayOperate::Action::AbilityApply, src, dst);
                    // Target and type are captured by value, because the call happens after this
                    // block has ended.
                    play = [&, target, type] {
                        if (model.Apply(target[0], target[1], target[2], target[3]))
                            ++applied[static_cast<size_t>(type)];
                    };
                    what = fmt::format("apply {} at {} {}", type, target[0], target[1]);
                }
            } else if (percent(1)) {
                // the time-up set above
            } else if (model.charge[t] >= 7 && percent(70)) {
                // A skill needs a charge of 7 and is then used in about 70% of the cases, so
                // charge may build up further.
                operate = PlayOperate(PlayOperate::Action::AbilityActive, model.skill[t]);
                play = [&, t] { model.ability = model.skill[t]; };
                what = fmt::format("skill {}", model.skill[t]);
            } else {
                int slot = -1;
                // The chance is drawn only for unused slots, and the first one hit ends the
                // search.
                for (int i = 0; i < 2 && slot < 0; ++i) {
                    if (!model.used[t][i] && percent(12)) slot = i;
                }
                if (slot >= 0) {
                    const int gadget = model.gadgets[t][slot];
                    operate = PlayOperate(PlayOperate::Action::AbilityActive, gadget);
                    play = [&, gadget] { model.ability = gadget; };
                    what = fmt::format("gadget {}", gadget);
                } else {
                    // Not empty, since the last operation left a board with a move.
                    const auto moves = model.Moves();
                    const auto move = moves[static_cast<size_t>(choose.Range(0, static_cast<int>(moves.size())))];
                    operate = PlayOperate(PlayOperate::Action::Swap, Point{move[0], move[1]}, Point{move[2], move[3]});
                    play = [&, move] { model.Swap(move); };
                    what = "swap";
                }
            }
            const PlayRandom::State before = PlayRandom::GetState();
            const bool done = runner.Apply(operate.Serialize());
            ASSERT_TRUE(done || runner.over()) << "battle " << battle << " op " << op << " " << what;
            const std::string traced = runner.over() ? runner.Over() : runner.State();
            // The model starts from the state the engine had before this operation; the comparison
            // below then shows whether both ended in the same one.
            PlayRandom::SetState(before);
            play();
            ASSERT_EQ(traced, model.State())
                << "battle " << battle << " mode " << script.mode << " op " << op << " " << what;
        }
    }
    // Every ability from 0 to 20 must have been applied at least once, otherwise the battles would
    // not have tested its routine.
    for (int type = 0; type <= 20; ++type) EXPECT_GT(applied[static_cast<size_t>(type)], 0) << "ability " << type;
}

}  // namespace
}  // namespace sevenfold

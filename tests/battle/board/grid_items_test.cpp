/*
 * Checks the board's rules on the grid itself, with no field or real view behind it. Runs go
 * through ProcessShapes, which clears them and may leave a special piece; special pieces go
 * through CollectExtraItem, which marks what they hit, and FinalizeState, which takes the marked
 * pieces off. Most cases lay a few pieces over a quiet board that has neither a run nor a move, so
 * what happens comes from those pieces. The last two tests sweep many seeds instead.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/play_random.h"
#include "tests/battle/board/board_fixture.h"

namespace sevenfold {
namespace {

using testing::QuietBoard;
using testing::TestHost;

// The quiet board: row y holds (x + 2y) mod 6, so no run anywhere.
//   6: 0123450   5: 4501234   4: 2345012   3: 0123450   2: 4501234   1: 2345012   0: 0123450

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayRandom::SetSeed(1);
        host.Set(QuietBoard());
    }
    void Put(int x, int y, int color, ItemType type = ItemType::MaxValue) {
        host.grid.SetItemAt(x, y, host.CreateItemType(x, y, color, type));
    }
    // Dereferences without a check, so the cell must hold a piece; use Collected where it may be
    // empty.
    Item& At(int x, int y) { return *host.grid.GetItemAt(x, y); }
    bool Collected(int x, int y) { return host.grid.GetItemAt(x, y) == nullptr; }

    TestHost host;
    ItemList collected;
};

TEST_F(GridTest, RowOfFourWeldsARocketAtTheSwappedPiece) {
    // Row 3 is 0123450: make 0 0 0 0 at x 0..3 with the piece at x 2 swapped.
    for (int x = 0; x < 4; ++x) Put(x, 3, 0);
    Put(0, 4, 3);  // keeps column 0 quiet
    At(2, 3).swapped = true;
    // The second argument is the colour whose skulls join into a glove; -1 is what the host gives
    // for modes without one.
    ASSERT_TRUE(host.grid.ProcessShapes(collected, -1));
    // All four old pieces are collected, the swapped one too; the rocket is a new piece put in its
    // cell.
    EXPECT_EQ(collected.size(), 4u);
    ASSERT_NE(host.grid.GetItemAt(2, 3), nullptr);
    EXPECT_EQ(At(2, 3).typeId(), ItemType::RocketH);
    EXPECT_EQ(At(2, 3).color, 0);
    EXPECT_EQ(collected[0]->posweld, Point(2, 3));
}

TEST_F(GridTest, CrossingRunsLeaveALightningAndColumnFiveABomb) {
    // A plus of colour 2 centred at (3, 3).
    for (int i = 2; i <= 4; ++i) {
        // The two runs share (3, 3), which is set twice, so the plus has five pieces and not six.
        Put(i, 3, 2);
        Put(3, i, 2);
    }
    ASSERT_TRUE(host.grid.ProcessShapes(collected, -1));
    EXPECT_EQ(collected.size(), 5u);
    EXPECT_EQ(At(3, 3).typeId(), ItemType::Lighting);

    host.Set(QuietBoard());
    // The list carries over between the two halves of the test, so it is emptied before the next
    // count.
    collected.clear();
    for (int y = 0; y < 5; ++y) Put(6, y, 1);
    ASSERT_TRUE(host.grid.ProcessShapes(collected, -1));
    // No piece is marked as swapped here, and the bomb is left at the lowest cell of the run.
    EXPECT_EQ(At(6, 0).typeId(), ItemType::Bomb);
    for (int y = 1; y < 5; ++y) EXPECT_TRUE(Collected(6, y));
}

TEST_F(GridTest, RunOfThreeLeavesNothing) {
    for (int x = 4; x < 7; ++x) Put(x, 0, 2);
    ASSERT_TRUE(host.grid.ProcessShapes(collected, -1));
    EXPECT_EQ(collected.size(), 3u);
    for (int x = 4; x < 7; ++x) EXPECT_TRUE(Collected(x, 0));
}

TEST_F(GridTest, SkullsJoinIntoABoxingGlove) {
    for (int x = 0; x < 3; ++x) Put(x, 6, 5, ItemType::Skull);
    At(1, 6).swapped = true;
    ASSERT_TRUE(host.grid.ProcessShapes(collected, 5));
    EXPECT_EQ(At(1, 6).typeId(), ItemType::Boxing);

    host.Set(QuietBoard());
    collected.clear();
    Put(0, 6, 5, ItemType::Skull);
    Put(1, 6, 5, ItemType::Skull);
    // A run of the joining colour with one piece that is not a skull: it still clears, but no
    // glove is left where the skulls were.
    Put(2, 6, 5, ItemType::RocketV);
    ASSERT_TRUE(host.grid.ProcessShapes(collected, 5));
    EXPECT_TRUE(Collected(0, 6));
    EXPECT_TRUE(Collected(1, 6));
}

TEST_F(GridTest, RocketClearsItsRowFromTheCentreOutward) {
    Put(3, 2, 0, ItemType::RocketH);
    ItemList order;
    // Two steps: the first only sets the collect flag on the pieces hit, the second empties their
    // cells and fills the list. The cells can't be tested as empty before both have run.
    host.grid.CollectExtraItem(3, 2, 0);
    host.grid.FinalizeState(order);
    ASSERT_EQ(order.size(), 7u);
    // Collected in board order, but every cell of row 2 and nothing else.
    for (int x = 0; x < 7; ++x) EXPECT_TRUE(Collected(x, 2));
    EXPECT_FALSE(Collected(3, 1));
}

TEST_F(GridTest, BombAtTheCornerTakesItsDiamondOnTheBoard) {
    Put(0, 0, 0, ItemType::Bomb);
    host.grid.CollectExtraItem(0, 0, 0);
    host.grid.FinalizeState(collected);
    // The diamond reaches two steps from the bomb, 13 cells in the open. At the corner six are on
    // the board, the bomb's own among them; (2, 1) is three steps away.
    EXPECT_EQ(collected.size(), 6u);
    for (auto [x, y] : {std::pair{0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}}) EXPECT_TRUE(Collected(x, y));
    EXPECT_FALSE(Collected(2, 1));
}

TEST_F(GridTest, BoxingFliesToTheFarCorner) {
    Put(3, 3, 2, ItemType::Boxing);
    // (3, 3) is the centre, with every corner three steps off, and (6, 6) is the one expected.
    // From (4, 4) the corner (0, 0) is four steps away and (6, 6) only two.
    EXPECT_EQ(host.grid.ExplodeDiagonalItems(3, 3, 1), Point(6, 6));
    EXPECT_EQ(host.grid.ExplodeDiagonalItems(4, 4, 1), Point(0, 0));
    // Without FinalizeState the pieces on both paths are flagged but still on the board, so At may
    // read them.
    EXPECT_TRUE(At(5, 5).collect);
    EXPECT_TRUE(At(1, 1).collect);
}

TEST_F(GridTest, MineStaysWhenHitAndExplodesOnTheBottomRow) {
    Put(3, 4, 6, ItemType::Mine);
    // The mine is two cells above the bomb, inside its diamond, so it is hit and yet must stay.
    Put(3, 2, 0, ItemType::Bomb);
    host.grid.CollectExtraItem(3, 2, 0);
    host.grid.FinalizeState(collected);
    ASSERT_NE(host.grid.GetItemAt(3, 4), nullptr);
    EXPECT_EQ(At(3, 4).typeId(), ItemType::Mine);

    host.Set(QuietBoard());
    collected.clear();
    Put(1, 0, 6, ItemType::Mine);
    Put(5, 0, 6, ItemType::Mine);
    // One call sets off both mines on row 0, and the blast clears at least as far as the piece
    // three rows above the first.
    EXPECT_TRUE(host.grid.ProcessJagged(collected));
    EXPECT_TRUE(Collected(1, 0));
    EXPECT_TRUE(Collected(5, 0));
    EXPECT_TRUE(Collected(1, 3));
}

TEST_F(GridTest, TeslaCellTakesItsCorners) {
    CellPattern pattern{};
    // The special cell is fixed when the grid is built, so this test makes a host of its own. Both
    // indices are equal, so their order doesn't matter here.
    pattern[2][2] = 1;
    TestHost tesla(BattleMode::TeslaCell, pattern);
    tesla.Set(QuietBoard());
    tesla.grid.CollectExtraItem(2, 2, 0);
    for (auto [x, y] : {std::pair{1, 1}, {3, 1}, {1, 3}, {3, 3}}) EXPECT_TRUE(tesla.grid.GetItemAt(x, y)->collect);
    EXPECT_EQ(tesla.activated.size(), 1u);
}

TEST_F(GridTest, ShrinkAndRefillLeaveAFullBoardInColumnOrder) {
    const Item* low = host.grid.GetItemAt(2, 0);
    const Item* high = host.grid.GetItemAt(2, 6);
    host.grid.RemoveItemAt(2, 1);
    host.grid.RemoveItemAt(2, 4);
    host.grid.Shrink();
    EXPECT_EQ(host.grid.GetItemAt(2, 0), low);
    // Two holes lay below the top piece, so it drops from row 6 to row 4 and rows 5 and 6 are left
    // empty; hence the two refill colours.
    EXPECT_EQ(host.grid.GetItemAt(2, 4), high);
    EXPECT_EQ(host.grid.GetItemAt(2, 5), nullptr);
    const auto colors = host.grid.GenerateRefillColors(BattleMode::Classical);
    ASSERT_EQ(colors.size(), 2u);
    host.grid.Fill(colors, GridItems::FillMode::Refill);
    EXPECT_TRUE(host.grid.IsFull());
}

TEST_F(GridTest, MoveDetectionFindsTheEdgeCases) {
    // Colour 3 at (0, 0), (1, 1), (2, 1): (0, 0) moves up into row 1.
    std::vector<std::string> rows = {"0123450", "4501234", "2345012", "0123450", "4501234", "2335012", "3123450"};
    host.Set(rows);
    // The 3 from (0, 0) joins those at (1, 1) and (2, 1), which makes row 1 start with 3 3 3.
    EXPECT_TRUE(host.grid.IsValidSwap(0, 0, 0, 1));
    EXPECT_TRUE(Matcher(host.grid.items()).FastDetectMove(1, 1));
    // Row 3 would become 0 1 2 4 3 5 0, with no run in it or in the two columns.
    EXPECT_FALSE(host.grid.IsValidSwap(3, 3, 4, 3));
    host.Set(QuietBoard());
    EXPECT_FALSE(host.grid.IsHaveMove());
}

TEST(ColorsTest, StartBoardsHoldNoRunAndAMoveInEveryMode) {
    // Eight modes with 40 seeds each give 320 start boards; a failure names its mode and seed.
    for (int mode = 0; mode < 8; ++mode) {
        for (uint32_t seed = 0; seed < 40; ++seed) {
            PlayRandom::SetSeed(seed);
            TestHost host(static_cast<BattleMode>(mode));
            host.grid.Fill(host.grid.GenerateStableColors(host.mode), GridItems::FillMode::Initial);
            ASSERT_TRUE(host.grid.IsFull());
            EXPECT_TRUE(testing::HasNoRun(host.grid)) << mode << " " << seed;
            EXPECT_TRUE(host.grid.IsHaveMove()) << mode << " " << seed;
            if (host.mode == BattleMode::DeepBlast) {
                EXPECT_EQ(host.grid.CountItemTypeExists(ItemType::Mine), 2);
                int left = 0;
                for (int x = 0; x < 3; ++x) left += host.grid.IsItemTypeAt(x, 6, ItemType::Mine) ? 1 : 0;
                // Of the two mines, exactly one is in the three left columns of the top row.
                EXPECT_EQ(left, 1);
            }
        }
    }
}

TEST(ColorsTest, ReshuffleKeepsEveryPieceAndLeavesAMove) {
    for (uint32_t seed = 0; seed < 40; ++seed) {
        PlayRandom::SetSeed(seed);
        TestHost host(BattleMode::DeepBlast);
        host.grid.Fill(host.grid.GenerateStableColors(host.mode), GridItems::FillMode::Initial);
        ItemList before = host.grid.EnumItems();
        host.grid.Shuffle();
        ItemList after = host.grid.EnumItems();
        // The lists hold pointers, so once sorting has removed the board order, equality means the
        // very same pieces and not just the same colours.
        std::ranges::sort(before);
        std::ranges::sort(after);
        EXPECT_EQ(before, after);
        EXPECT_TRUE(testing::HasNoRun(host.grid));
        EXPECT_TRUE(host.grid.IsHaveMove());
        // A mine on the bottom row would explode in ProcessJagged, so a reshuffle must not put one
        // there.
        for (int x = 0; x < 7; ++x) EXPECT_FALSE(host.grid.IsItemTypeAt(x, 0, ItemType::Mine));
    }
}

}  // namespace
}  // namespace sevenfold

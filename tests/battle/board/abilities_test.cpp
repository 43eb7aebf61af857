/*
 * Runs play abilities on a small real board and checks which pieces are gone, moved or replaced.
 * Each test starts from the quiet board, puts a few pieces over it and sends an ability through
 * Create, Bind, Apply and Advance, or hands it a click or swap directly. Cleared pieces land in a
 * list that the whole test shares.
 */
#include <gtest/gtest.h>

#include "battle/ability/play_ability.h"
#include "battle/play_random.h"
#include "tests/battle/board/board_fixture.h"

namespace sevenfold {
namespace {

using testing::QuietBoard;
using testing::TestHost;

// The leading :: is needed: inside sevenfold, plain testing names the board fixture's namespace,
// not GoogleTest's.
class AbilitiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayRandom::SetSeed(3);
        host.Set(QuietBoard());
    }
    void Put(int x, int y, int color, ItemType type = ItemType::MaxValue) {
        host.grid.SetItemAt(x, y, host.CreateItemType(x, y, color, type));
    }
    /// Applies an ability at a cell and runs its routine to the end; false when it was not applied.
    bool Run(AbilityType type, Point src, Point dst = Point::Undefined) {
        ability = PlayAbility::Create(static_cast<int>(type));
        ability->Bind(host.grid, host.view);
        // A refused ability is not advanced, but it stays in the member. The collected list is not
        // cleared here, so its size is one ability's count only while a test runs one.
        if (!ability->Apply(src, dst, collected)) return false;
        host.grid.frameTime(1.0f);
        while (ability->state() == PlayAbility::State::InProgress) ability->Advance();
        return true;
    }
    bool Gone(int x, int y) const { return host.grid.GetItemAt(x, y) == nullptr; }

    TestHost host;
    ItemList collected;
    // Declared last and so destroyed first, while the grid and view it was bound to still exist.
    std::unique_ptr<PlayAbility> ability;
};

TEST_F(AbilitiesTest, LinkColorTakesWhatLiesBetween) {
    // Row 0 is 0123450; colour 0 at 0 and 6; put it at 3 and 4 as well.
    Put(3, 0, 0);
    Put(4, 0, 0);
    Put(4, 1, 1);  // keeps column 4 from linking
    ASSERT_TRUE(Run(AbilityType::LinkColor, {0, 0}));
    // Colour 0 now stands at 0, 3, 4 and 6. Cells 1 and 2 lie between the first two, 5 between the
    // last two, and the zeros themselves stay.
    for (int x : {1, 2, 5}) EXPECT_TRUE(Gone(x, 0)) << x;
    for (int x : {0, 3, 4, 6}) EXPECT_FALSE(Gone(x, 0)) << x;
}

TEST_F(AbilitiesTest, FallingSortsEachColumnByColour) {
    // Column 0 from the bottom: A c B c ... with c = 5.
    Put(0, 1, 5);
    Put(0, 3, 5);
    const Item* a = host.grid.GetItemAt(0, 0);
    const Item* b = host.grid.GetItemAt(0, 2);
    // Column 0 now reads 0 5 4 5 2 4 0 from the bottom. The two fives sink to rows 0 and 1 and the
    // rest keep their order, so a lands on row 2 and b on row 3; comparing pointers shows that the
    // same pieces moved.
    ASSERT_TRUE(Run(AbilityType::Falling, {0, 1}));
    EXPECT_EQ(host.grid.GetItemColorAt(0, 0), 5);
    EXPECT_EQ(host.grid.GetItemColorAt(0, 1), 5);
    EXPECT_EQ(host.grid.GetItemAt(0, 2), a);
    EXPECT_EQ(host.grid.GetItemAt(0, 3), b);
}

TEST_F(AbilitiesTest, RemovePairsTakesTouchingPiecesOnly) {
    // A diagonal chain of colour 0; the board's other pieces of it touch none of the same colour.
    Put(2, 2, 0);
    // The quiet board already has colour 0 at (2, 2) and (4, 4), so this is the piece that links
    // them, by corners alone.
    Put(3, 3, 0);
    Put(4, 4, 0);
    ASSERT_TRUE(host.grid.CheckAbilityRemovePairs(2, 2));
    ASSERT_TRUE(Run(AbilityType::RemovePairs, {2, 2}));
    EXPECT_EQ(collected.size(), 3u);
    EXPECT_TRUE(Gone(3, 3));
}

TEST_F(AbilitiesTest, TargetsThatNothingActsOnAreNotApplied) {
    Put(2, 2, 6, ItemType::Ball);
    EXPECT_FALSE(Run(AbilityType::ExtraScore, {2, 2}));
    EXPECT_FALSE(Run(AbilityType::CreateRocket, {2, 2}));
    EXPECT_EQ(host.grid.GetItemAt(2, 2)->typeId(), ItemType::Ball);
    ability = PlayAbility::Create(static_cast<int>(AbilityType::DestroyItem));
    ability->Bind(host.grid, host.view);
    EXPECT_FALSE(ability->OnInputClick(2, 2));
    EXPECT_EQ(ability->state(), PlayAbility::State::Pending);

    Put(4, 4, 6, ItemType::Mine);
    ability = PlayAbility::Create(static_cast<int>(AbilityType::SwapAny));
    ability->Bind(host.grid, host.view);
    EXPECT_FALSE(ability->OnInputSwap(4, 3, 4, 4));
    EXPECT_FALSE(ability->OnInputClick(1, 1));
    // The same ability still takes a good swap after two refusals, and this one makes no run.
    EXPECT_TRUE(ability->OnInputSwap(1, 1, 1, 2));

    // Every plain piece already has the charge colour: nothing to add.
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 7; ++y) Put(x, y, 0);
    }
    EXPECT_FALSE(Run(AbilityType::AddStars, Point::Undefined));
}

TEST_F(AbilitiesTest, CreateRocketAndInversionReplacePieces) {
    Put(3, 3, 3, ItemType::RocketH);
    ASSERT_TRUE(Run(AbilityType::CreateRocket, {3, 3}));
    EXPECT_EQ(host.grid.GetItemAt(3, 3)->typeId(), ItemType::RocketV);
    EXPECT_EQ(host.grid.GetItemColorAt(3, 3), 3);

    // The dice keeps its kind and only turns from colour 1 to 0, while the plain piece at (0, 0)
    // goes from 0 to 1.
    Put(1, 1, 1, ItemType::Dice);
    ASSERT_TRUE(Run(AbilityType::BlueRedInverse, Point::Undefined));
    EXPECT_EQ(host.grid.GetItemAt(1, 1)->typeId(), ItemType::Dice);
    EXPECT_EQ(host.grid.GetItemColorAt(1, 1), 0);
    EXPECT_EQ(host.grid.GetItemColorAt(0, 0), 1);
}

TEST_F(AbilitiesTest, RemoveItemsTakesSevenNearTheTarget) {
    ASSERT_TRUE(Run(AbilityType::RemoveItems, {3, 3}));
    EXPECT_EQ(collected.size(), 7u);
    // Taken pieces still hold their cell, so their distance from the target can be measured after
    // they have left the grid.
    for (const auto& item : collected) EXPECT_LE(Point::GridDistance(item->x, item->y, 3, 3), 3);
    EXPECT_TRUE(Gone(3, 3));
}

}  // namespace
}  // namespace sevenfold

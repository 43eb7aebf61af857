#include <gtest/gtest.h>

#include "battle/play_random.h"
#include "tests/battle/board/board_fixture.h"

namespace sevenfold {
namespace {

using testing::QuietBoard;
using testing::TestHost;

/// How many draws the shared generator makes while `work` runs.
template <typename F>
int Draws(F&& work) {
    const PlayRandom::State before = PlayRandom::GetState();
    work();
    const PlayRandom::State after = PlayRandom::GetState();
    PlayRandom::SetState(before);
    for (int draws = 0; draws < 100; ++draws) {
        if (PlayRandom::GetState() == after) return draws;
        PlayRandom::Next();
    }
    return -1;
}

TEST(ModePiecesTest, RollsDrawOnlyForEligibleColours) {
    TestHost dice(BattleMode::DiceCube);
    dice.Set(QuietBoard());
    const auto refill = GridItems::FillMode::Refill;
    PlayRandom::SetSeed(11);
    EXPECT_EQ(Draws([&] { CreateModeItem(dice.grid, BattleMode::DiceCube, -1, 0, 0, 1, refill, 0); }), 0);
    for (uint32_t seed = 0; seed < 20; ++seed) {
        PlayRandom::SetSeed(seed);
        std::shared_ptr<Item> item;
        const int draws =
            Draws([&] { item = CreateModeItem(dice.grid, BattleMode::DiceCube, -1, 0, 0, 3, refill, 0); });
        EXPECT_EQ(draws, item->typeId() == ItemType::Dice ? 2 : 1);
    }

    // Four iced bombs leave no chance, but the roll is still drawn.
    TestHost ice(BattleMode::IceBomb);
    ice.Set(QuietBoard());
    for (int x = 0; x < 4; ++x) ice.grid.SetItemAt(x, 6, ice.CreateItemType(x, 6, 2, ItemType::BombIced));
    for (uint32_t seed = 0; seed < 20; ++seed) {
        PlayRandom::SetSeed(seed);
        std::shared_ptr<Item> item;
        EXPECT_EQ(Draws([&] { item = CreateModeItem(ice.grid, BattleMode::IceBomb, -1, 0, 0, 4, refill, 0); }), 1);
        EXPECT_EQ(item->typeId(), ItemType::Penta);
    }
}

TEST(ModePiecesTest, PumpkinDrawsOnlyWhenThereIsATarget) {
    TestHost host(BattleMode::GiantSquash);
    host.Set(QuietBoard());
    host.grid.SetItemAt(3, 3, host.CreateItemType(3, 3, 2, ItemType::Pumpkin));
    PlayRandom::SetSeed(5);
    ItemList collected;
    // One draw for the colours, then the far pieces are shuffled: 3 + 3 columns and 3 + 3 rows away, 16 pieces.
    EXPECT_EQ(Draws([&] { host.grid.CollectExtraItem(3, 3, 0); }), 1 + 15);

    // Nothing free of colours 3, 4 and 5: no draw, nothing cleared.
    TestHost plain(BattleMode::GiantSquash);
    for (int x = 0; x < 7; ++x) {
        for (int y = 0; y < 7; ++y)
            plain.grid.SetItemAt(x, y, plain.CreateItemType(x, y, (x + y) % 3, ItemType::MaxValue));
    }
    plain.grid.SetItemAt(3, 3, plain.CreateItemType(3, 3, 2, ItemType::Pumpkin));
    EXPECT_EQ(Draws([&] { plain.grid.CollectExtraItem(3, 3, 0); }), 0);
    plain.grid.FinalizeState(collected);
    EXPECT_EQ(collected.size(), 1u);
}

}  // namespace
}  // namespace sevenfold

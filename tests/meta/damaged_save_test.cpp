/*
 * Writes a save whose indexes, levels and ids lie outside their tables, then starts a game from it
 * and checks what became of each value. The order matters: MetaGame sets up the clock first, the
 * damaged save is written in its own scope, and only then does Start() read it.
 */
#include <gtest/gtest.h>

#include "meta/item_status.h"
#include "tests/meta/meta_game.h"

namespace sevenfold::DataSetup {
namespace {

using testing::At;
using testing::MetaGame;

// A save (or the backend's copy of it) can hold indexes and levels outside their tables. The restore ignores or
// clamps each of them and never reads past a table.
TEST(DamagedSave, OutOfRangeValuesAreIgnoredOrClamped) {
    // Built but not started here, so that the save can be damaged before the first restore.
    MetaGame game{At(2026, 3, 14, 9), "Europe/Berlin", testing::TestProfile()};
    {
        LocalData damaged(LocalDataLinks{.generateBaseUserNick = GenerateBaseUserNick});
        damaged.LoadPrefs();
        damaged.LoadSetup();
        damaged.userAvatarIndex(999);
        damaged.userTotalLevel(99);
        damaged.SetHeroLevel("H01", 50);
        damaged.SetHeroLevel("H77", 3);
        damaged.SetTitanData(9, 1, "T01", 0, 0, 0, 0, 0);
        damaged.SetTitanData(0, 7, "T99", 42, 1, 1, 3, 0);
        // Dating the tasks and deals today makes the restore treat them as current and look at the
        // bad values, not simply deal new ones. Tasks go by the UTC day, the shop by the local
        // day.
        damaged.battleTasksStartDate(DateTime{date::floor<date::days>(DeviceUtcNow())});
        damaged.SetBattleTaskState(0, 7, 3, 1);
        damaged.SetBattleTaskState(1, 1, -4, 0);
        damaged.shopStartDate(DateTime{date::floor<date::days>(LocalNow())});
        damaged.SetShopDeal(12, 0);
        damaged.SetShopDeal(-7, 1);
        damaged.StoreGadgetSelected("G09", 0);
        damaged.SetAvatarPackUnlocked(77);
        damaged.SetTaskState("MT_XX", 4, 1, {}, LocalNow());
        damaged.Validate();
    }
    game.Start();
    EXPECT_EQ(AvatarSelected->valueOf(), 0);
    EXPECT_EQ(TotalUserLevel->valueOf(), 7);
    // Level 50 comes down to 9, the highest, where no further level can be bought and the cost is
    // 0.
    EXPECT_EQ(HeroLevels->GetValueAsInteger(0), 9);
    EXPECT_EQ(HeroLvlUpCosts->GetValueAsInteger(0), 0);
    EXPECT_EQ(TitanPlayStates->GetValueAsInteger(0), TITAN_STATE_PLAY);
    EXPECT_EQ(TitanPlayIndex->GetValueAsInteger(0), 0);
    EXPECT_EQ(TitanPlayMode->GetValueAsInteger(0), 0);
    // Starting the battle copies the restored mode, so the saved 7 must be gone by now.
    OnTitanBattleStart();
    EXPECT_EQ(PlayBattleMode->valueOf(), 0);
    // Any valid task will do as a replacement: a type from 0 to 2 with a goal above 0.
    for (int slot = 0; slot < 2; ++slot) {
        EXPECT_GE(BtlTask_Types->GetValueAsInteger(slot), 0);
        EXPECT_LT(BtlTask_Types->GetValueAsInteger(slot), 3);
        EXPECT_GT(static_cast<DataStep&>(*BtlTask_Steps->Item(slot)).limit(), 0);
    }
    EXPECT_EQ(ShopDealOptions->GetValueAsInteger(0), -1);
    EXPECT_EQ(ShopDealOptions->GetValueAsInteger(1), -1);
    EXPECT_EQ(GadgetsSelected->GetValueAsInteger(0), -1);  // G09 is not owned
    EXPECT_EQ(GtStatusFlags->GetLoByte(8), ItemStatusFlag::Locked);
    // The unknown quest id takes up no place among the four.
    EXPECT_EQ(TaskStates.size(), 4U);
}

}  // namespace
}  // namespace sevenfold::DataSetup

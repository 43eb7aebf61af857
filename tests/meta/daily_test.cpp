/*
 * Plays through battle tasks, shop deals, shop items and quests on a fixed date, and compares the
 * global data objects with what the save holds. Tests cross into another day by moving the clock.
 * Battle tasks then need another SetupBattles call to be dealt anew, while AdvanceQuestTasks
 * notices the new day by itself. The globals outlive a test, so each test relies on the fixture to
 * start a new game.
 */
#include <gtest/gtest.h>

#include "meta/battle_tasks.h"
#include "meta/item_status.h"
#include "meta/setup/battle_tasks_setup.h"
#include "tests/meta/meta_game.h"

namespace sevenfold::DataSetup {
namespace {

using namespace std::chrono_literals;
using testing::At;
using testing::MetaGame;

class Daily : public ::testing::Test {
protected:
    // 14 March 2026 is day 73 of the year: row 15 of the combinations, modes 3, 5 and 7.
    MetaGame game{At(2026, 3, 14, 9), "Europe/Berlin", testing::TestProfile()};
    // Must stay below game: members are initialised in order of declaration, and Started() needs a
    // finished MetaGame.
    LocalData& data = game.Started();

    // The cast is unchecked, so slot must be one of the day's three tasks.
    DataStep& TaskStep(int slot) { return static_cast<DataStep&>(*BtlTask_Steps->Item(slot)); }
    // The mode has to be set first, because AdvanceBattleTask is told only whether the battle was
    // won.
    void Battle(int mode, bool victory) {
        PlayBattleMode->SetValue(mode);
        AdvanceBattleTask(victory, data);
    }
};

TEST_F(Daily, ANewPlayerGetsTheFirstPredefinedTasks) {
    EXPECT_EQ(ActiveBattles->GetValueAsInteger(0), 3);
    EXPECT_EQ(ActiveBattles->GetValueAsInteger(2), 7);
    EXPECT_EQ(ABL_Title->GetValueAsString(1), "HEAVY PUNCH");
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(BtlTask_Types->GetValueAsInteger(slot), BattleTaskSetup::CountFights);
        EXPECT_EQ(TaskStep(slot).limit(), 2);
    }
    Battle(0, true);  // not a mode of the day
    EXPECT_EQ(TaskStep(0).steps(), 0);
}

TEST_F(Daily, TheThirdTaskEarnsThePrizeWhichCarriesIntoTheNextDay) {
    // Defeats count as fights. Modes 3 and 5 reach their goal of 2, mode 7 stands at 1 of 2, so
    // two tasks are done and no prize is due yet.
    for (int mode : {3, 3, 5, 5, 7}) Battle(mode, false);
    EXPECT_EQ(BTL_StepsDoAll->steps(), 2);
    EXPECT_EQ(BTL_StateDoAll->valueOf(), 0);
    Battle(7, false);
    EXPECT_EQ(BTL_StateDoAll->valueOf(), 1);
    EXPECT_EQ(data.battleTasksState(), 1);
    // A further battle does not push a finished task past its limit.
    Battle(7, false);
    EXPECT_EQ(TaskStep(2).steps(), 2);
    // Midnight UTC: new tasks, the prize waits.
    game.clock().Jump(16h);
    // 16 hours after 09:00 is 01:00 on the next day, so setup deals new tasks. The count of
    // finished tasks returns to 0, but the unclaimed prize stays.
    SetupBattles(*game.data);
    EXPECT_EQ(BTL_StateDoAll->valueOf(), 1);
    EXPECT_EQ(BTL_StepsDoAll->steps(), 0);
    SetBattleTasksPrizeClaimed(data);
    EXPECT_EQ(data.battleTasksClaimed(), 1);
    EXPECT_EQ(BtlTask_Types->GetValueAsInteger(2), BattleTaskSetup::CountFights);
}

TEST_F(Daily, WinningStreaksResetOnADefeat) {
    // The number of claimed prizes selects the predefined row. It takes effect when a new day is
    // dealt, hence the jump before SetupBattles.
    data.battleTasksClaimed(4);  // predefined row 4: fights, fights, streak
    game.clock().Jump(24h);
    SetupBattles(data);
    // Read back instead of written as a number, since the modes change with the day.
    const int streakMode = ActiveBattles->GetValueAsInteger(2);
    ASSERT_EQ(BtlTask_Types->GetValueAsInteger(2), BattleTaskSetup::WinStreak);
    Battle(streakMode, true);
    EXPECT_EQ(TaskStep(2).steps(), 1);
    Battle(streakMode, false);
    EXPECT_EQ(TaskStep(2).steps(), 0);
    int type = 0;
    int goal = 0;
    // Starts at a value that is not expected, so the 0 below must come from the save.
    int steps = 5;
    data.GetBattleTaskState(2, type, goal, steps);
    EXPECT_EQ(steps, 0);
    Battle(streakMode, true);
    Battle(streakMode, true);
    Battle(streakMode, false);
    EXPECT_EQ(TaskStep(2).steps(), 2);  // complete: a defeat changes nothing
}

TEST_F(Daily, DealsAreKeptForTheDayAndSkipOwnedItems) {
    const int first = ShopDealOptions->GetValueAsInteger(0);
    const int second = ShopDealOptions->GetValueAsInteger(1);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_NE(first, second);
    // Clears the deals in memory only. SetupShop must bring the same two back from the save for
    // this day, not draw new ones.
    ShopDealOptions->SetValue(-1, 0);
    ShopDealOptions->SetValue(-1, 1);
    SetupShop(data);
    EXPECT_EQ(ShopDealOptions->GetValueAsInteger(0), first);
    EXPECT_EQ(ShopDealOptions->GetValueAsInteger(1), second);

    // MAX_VALUE means nothing was bought, and deficit then names the currency that was short.
    TotalGems->SetValue(10);
    int deficit = -1;
    EXPECT_EQ(OnShopAcquireDeal(0, data, deficit), ModeId::MAX_VALUE);
    EXPECT_EQ(deficit, CurrencyID::Gems);
    TotalGems->SetValue(5000);
    deficit = -1;
    EXPECT_NE(OnShopAcquireDeal(0, data, deficit), ModeId::MAX_VALUE);
    // A bought deal leaves -1 both on display and in the save, so it cannot come back on a
    // restart.
    EXPECT_EQ(ShopDealOptions->GetValueAsInteger(0), -1);
    EXPECT_EQ(data.GetShopDeal(0), -1);
    // The marker 7 shows that an empty slot leaves deficit alone, unlike a lack of funds.
    deficit = 7;
    EXPECT_EQ(OnShopAcquireDeal(0, data, deficit), ModeId::MAX_VALUE);  // an empty slot
    EXPECT_EQ(deficit, 7);

    // Takes every item a deal could offer: these heroes, these gadgets and the remaining packs.
    // The restart then finds nothing and leaves the slots at -1.
    for (int hero = 9; hero < 12; ++hero) SetClaimNewHero(hero, data);
    for (int gadget = 6; gadget < 9; ++gadget) GadgetUnlock(gadget, data);
    while (FindNextLockedAvatarsPack(true, true) >= 0) UnlockNextAvatarsPack(true, true, data);
    ShopRestartState(data);
    EXPECT_EQ(ShopDealOptions->GetValueAsInteger(0), -1);
    EXPECT_EQ(data.GetShopDeal(1), -1);
}

TEST_F(Daily, OneOfferableDealFillsTheFirstSlot) {
    for (int hero = 9; hero < 12; ++hero) SetClaimNewHero(hero, data);
    // Stops one gadget earlier than the test above, so index 8 stays locked and a single deal
    // remains.
    for (int gadget = 6; gadget < 8; ++gadget) GadgetUnlock(gadget, data);
    while (FindNextLockedAvatarsPack(true, true) >= 0) UnlockNextAvatarsPack(true, true, data);
    ShopRestartState(data);
    EXPECT_EQ(ShopDealOptions->GetValueAsInteger(0), 5);  // G09, the one epic item left
    EXPECT_EQ(ShopDealTitles->GetValueAsString(0), "GADGET");
    EXPECT_EQ(ShopDealCosts->GetValueAsInteger(0), 300);
    EXPECT_EQ(ShopDealOptions->GetValueAsInteger(1), -1);
}

TEST_F(Daily, ShopItems) {
    TotalCoins->SetValue(800);
    int deficit = -1;
    EXPECT_EQ(OnShopAcquireItem(0, data, deficit), ModeId::ClaimItem);
    // The 40 may fall on the two gadgets in any split, so only their sum is checked.
    EXPECT_EQ(GtQuantities->GetValueAsInteger(0) + GtQuantities->GetValueAsInteger(1), 40);
    EXPECT_EQ(TotalCoins->valueOf(), 0);
    // The first purchase used up all 800 coins, so this one fails for coins.
    EXPECT_EQ(OnShopAcquireItem(1, data, deficit), ModeId::MAX_VALUE);
    EXPECT_EQ(deficit, CurrencyID::Coins);
    EXPECT_EQ(OnShopAcquireItem(8, data, deficit), ModeId::MAX_VALUE);
    TotalGems->SetValue(900);
    EXPECT_EQ(OnShopAcquireItem(3, data, deficit), ModeId::ClaimItem);
    EXPECT_EQ(TimeGoldPass->GetDurationHours(), 48);
}

TEST_F(Daily, QuestsAreTakenInTableOrderOnePerKind) {
    ASSERT_EQ(TaskStates.size(), 4U);
    EXPECT_EQ(TaskStates[0].setup->uid.view(), "DR");
    EXPECT_EQ(TaskStates[1].setup->uid.view(), "CB");
    EXPECT_EQ(TaskStates[2].setup->uid.view(), "CW");
    EXPECT_EQ(TaskStates[3].setup->uid.view(), "UV");
    EXPECT_EQ(TaskStates[0].start, DATE_TIME_MIN);
    EXPECT_EQ(TasksTitlesL1->GetValueAsString(1), "FEARLESS");
    EXPECT_EQ(TasksDescript->GetValueAsString(2), "Win 5 fights in any mode.");

    for (int i = 0; i < 5; ++i) AdvanceQuestTasks(true, data, true);
    // The ratio is in thousandths: 5 wins of 5 give 1000.
    EXPECT_EQ(TasksDoRatio->GetValueAsInteger(2), 1000);
    EXPECT_EQ(TaskStates[0].score, 1);  // one day, however many battles
    const int gems = TotalGems->valueOf();
    EXPECT_EQ(OnClaimTaskReward(2, data), ModeId::ClaimItem);
    EXPECT_EQ(TotalGems->valueOf(), gems + 2);
    // The next wins quest must wait for another kind's claim; the mode variety quest comes in.
    ASSERT_EQ(TaskStates.size(), 4U);
    // The claimed quest has left the list and the new one stands at its end, where UV was. It
    // carries a real start time, unlike the first quest, whose start is DATE_TIME_MIN.
    EXPECT_EQ(TaskStates[3].setup->uid.view(), "MV");
    EXPECT_NE(TaskStates[3].start, DATE_TIME_MIN);
    // Progress of a claimed quest is kept under its uid.
    EXPECT_EQ(TasksHistory["CW"], 5);
    // Two battles in the same mode add one point, because this quest counts different modes.
    PlayBattleMode->SetValue(3);
    AdvanceQuestTasks(true, data, true);
    AdvanceQuestTasks(true, data, true);
    EXPECT_EQ(TaskStates[3].score, 1);
    AdvanceQuestTasks(true, data, false);  // a titan battle has no mode
    EXPECT_EQ(TaskStates[3].score, 1);
}

TEST_F(Daily, DaysInARowBreakOnAMissedDay) {
    // A defeat counts as a day played. The days are the 14th, 16th, 17th and 19th: the gap on the
    // 15th restarts the count at 1, the 17th makes it 2, and the gap on the 18th comes after the
    // goal.
    AdvanceQuestTasks(false, data, true);
    EXPECT_EQ(TaskStates[0].score, 1);
    game.clock().Jump(48h);
    AdvanceQuestTasks(false, data, true);
    EXPECT_EQ(TaskStates[0].score, 1);
    game.clock().Jump(24h);
    AdvanceQuestTasks(false, data, true);
    EXPECT_EQ(TaskStates[0].score, 2);
    EXPECT_EQ(TasksDoRatio->GetValueAsInteger(0), 1000);
    game.clock().Jump(48h);
    AdvanceQuestTasks(false, data, true);
    EXPECT_EQ(TaskStates[0].score, 2);  // a reached goal stays reached
}

TEST_F(Daily, LevelUpsCountEachHeroOnce) {
    // Hero 0 reaches levels 2 and 3 but adds one point. The next point needs another hero.
    for (int i = 0; i < 2; ++i) AdvanceQuestHeroLevelUp(0, 2 + i, data);
    EXPECT_EQ(TaskStates[3].score, 1);
    ActiveHeroIdx->SetValue(1);
    AdvanceQuestHeroLevelUp(1, 2, data);
    EXPECT_EQ(TaskStates[3].score, 2);
}

}  // namespace
}  // namespace sevenfold::DataSetup

/*
 * Plays the progress side of the meta-game from a fresh save: items, heroes, the trophy road,
 * statistic prizes and user levels. Each test calls a rule function, usually with the save store,
 * then reads the outcome from the global values that the setup steps filled, and sometimes from
 * the store as well. Where a test writes a value or statistic directly, the matching Validate or
 * Setup call has to follow before derived values are read. Since those globals outlive a fixture,
 * a test relies on starting in its own process.
 */
#include <gtest/gtest.h>

#include "meta/item_status.h"
#include "meta/setup/trophies_setup.h"
#include "tests/meta/meta_game.h"

namespace sevenfold::DataSetup {
namespace {

using testing::At;
using testing::MetaGame;

// Members initialise in declaration order, so game has to stay above data: Started() loads the
// store and fills the global values, and data only refers to the store that game owns. The profile
// folder is emptied first, which makes each test begin as a new player at 09:00 UTC on 14 March
// 2026.
class Progress : public ::testing::Test {
protected:
    MetaGame game{At(2026, 3, 14, 9), "UTC", testing::TestProfile()};
    LocalData& data = game.Started();
};

// Turns a trophy score into its row, so the tests can name rows by score without depending on the
// order of the list. Gives -1 when no row has that score; callers use the result as an index
// unchecked, so pass only scores that the table holds.
int TrophyElement(int score) {
    for (int element = 0; element < TROPHIES_COUNT; ++element) {
        if (TrophyScores->GetValueAsInteger(element) == score) return element;
    }
    return -1;
}

// GetLoByte compares the low byte of a status alone, while GetValueAsInteger compares the whole
// value with any marks it carries. The first avatar pack covers indexes 0 to 14, so 15 is the
// first locked one. Gadget uids count from one: indexes 0 and 1 are saved as G01 and G02.
TEST_F(Progress, NewPlayerOwnsTheStartingItems) {
    EXPECT_EQ(AvatarSelected->valueOf(), 0);
    EXPECT_EQ(AvatarStatus->GetLoByte(0), ItemStatusFlag::Selected);
    EXPECT_EQ(AvatarStatus->GetLoByte(14), ItemStatusFlag::Owned);
    EXPECT_EQ(AvatarStatus->GetLoByte(15), ItemStatusFlag::Locked);
    EXPECT_EQ(AvatarOrderView->GetValueAsInteger(14), 14);
    EXPECT_EQ(GadgetsSelected->GetValueAsInteger(0), 0);
    EXPECT_EQ(GadgetsSelected->GetValueAsInteger(1), 1);
    EXPECT_EQ(GtQuantities->GetValueAsInteger(1), 10);
    EXPECT_EQ(SerializeGadgetsSelected(), "G01,G02");
    EXPECT_EQ(HeroStatusFlags->GetLoByte(0), ItemStatusFlag::Selected);
    EXPECT_EQ(HeroStatusFlags->GetLoByte(1), ItemStatusFlag::Owned);
    EXPECT_EQ(HeroStatusFlags->GetValueAsInteger(9), ItemStatusFlag::Epic);
    EXPECT_EQ(TutorialPlayMode->valueOf(), 1);
    EXPECT_EQ(UserLUP_Ratio->valueOf(), 0);
    EXPECT_EQ(UserRankName->GetValueAsString(), "NOVICE");
    EXPECT_EQ(TitanPlayStates->GetValueAsInteger(0), TITAN_STATE_PLAY);
    EXPECT_EQ(TitanPlayIndex->GetValueAsInteger(0), 0);
}

TEST_F(Progress, AvatarPacksUnlockAndSelect) {
    UnlockNextAvatarsPack(false, false, data);
    EXPECT_EQ(AvatarStatus->GetValueAsInteger(15), ItemStatusFlag::OwnedNew);
    EXPECT_EQ(AvatarOrderView->GetValueAsInteger(29), 29);
    EXPECT_EQ(AvatarNewPack->valueOf(), 1);
    // Two choices in a row show that the earlier one falls back to Owned, so one avatar at a time
    // is Selected.
    ApplyUserAvatar(3);
    ApplyUserAvatar(20);
    EXPECT_EQ(AvatarStatus->GetLoByte(3), ItemStatusFlag::Owned);
    EXPECT_EQ(AvatarStatus->GetLoByte(20), ItemStatusFlag::Selected);
    EXPECT_EQ(AvatarOwnImage->GetValueAsString(), "Illustrations/Avatars/Avatar_20");
    // Only the pack starting at avatar 15 was unlocked, so the result 12 comes from the flags and
    // is not simply the next pack in line.
    EXPECT_EQ(FindNextLockedAvatarsPack(true, true), 12);
    EXPECT_EQ(GetNextLockedAvatarsPackSize(true, false), 12);
}

// The limit is exclusive: 11 h 59 min after unlocking an item is still new, at exactly 12 h it is
// not. Packs 1 and 2 start at avatars 15 and 30. Avatars get their mark in a separate validation
// pass, whereas LoadGadgetData settles the gadget's status itself. Pack 99 and G99 name nothing
// and must not disturb the entries around them.
TEST_F(Progress, NewMarksLastTwelveHours) {
    using namespace std::chrono_literals;
    RestoreEnabledAvatars(1, LocalNow() - 11h - 59min);
    RestoreEnabledAvatars(2, LocalNow() - 12h);
    RestoreEnabledAvatars(99, LocalNow());  // not a pack
    ValidateAvatarsStatusNew();
    EXPECT_EQ(AvatarStatus->GetValueAsInteger(15), ItemStatusFlag::OwnedNew);
    EXPECT_EQ(AvatarStatus->GetValueAsInteger(30), ItemStatusFlag::Owned);
    LoadGadgetData("G03", 4, LocalNow() - 11h - 30min);
    LoadGadgetData("G04", 4, LocalNow() - 12h);
    LoadGadgetData("G99", 4, LocalNow());
    EXPECT_EQ(GtStatusFlags->GetValueAsInteger(2), ItemStatusFlag::OwnedNew);
    EXPECT_EQ(GtStatusFlags->GetValueAsInteger(3), ItemStatusFlag::Owned);
}

// Uses its own game because the fixture runs in UTC, which has no clock change. 11:00 UTC is 13:00
// in Berlin that day. Subtracting local times would give 12.5 hours and drop the mark, so the age
// has to be taken between real instants.
TEST(NewMarks, CountRealHoursAcrossTheClockChange) {
    using namespace std::chrono_literals;
    // Berlin's clocks go from 2:00 to 3:00 on 29 March 2026: from 0:30 to 13:00 local is 11.5 real hours.
    MetaGame game{At(2026, 3, 29, 11), "Europe/Berlin", testing::TestProfile()};
    game.Start();
    const DateTime halfPastMidnight = date::floor<date::days>(LocalNow()) + 30min;
    RestoreEnabledAvatars(1, halfPastMidnight);
    ValidateAvatarsStatusNew();
    EXPECT_EQ(AvatarStatus->GetValueAsInteger(15), ItemStatusFlag::OwnedNew);
    LoadGadgetData("G03", 4, halfPastMidnight);
    EXPECT_EQ(GtStatusFlags->GetValueAsInteger(2), ItemStatusFlag::OwnedNew);
}

// A slot is emptied only when its gadget is out of stock and its boost no longer runs. Gadget 1
// starts with 10 pieces; the ten uses bring it to 0, and the running TimeGoldBag alone keeps it in
// slot 1 until Cancel.
TEST_F(Progress, GadgetSlotsFollowTheStock) {
    for (int i = 0; i < 10; ++i) OnPlayGadgetApplied(1, data);
    EXPECT_EQ(GtQuantities->GetValueAsInteger(1), 0);
    ExtendBoostTimer(*TimeGoldBag, 1, data);
    ValidateGadgetsSelected();
    EXPECT_EQ(GadgetsSelected->GetValueAsInteger(1), 1);  // the bag still runs
    // While this flag is set, applying a gadget takes nothing from the stock. It is global, so it
    // is cleared again before the test goes on.
    LockPlayGadgets = true;
    OnPlayGadgetApplied(0, data);
    EXPECT_EQ(GtQuantities->GetValueAsInteger(0), 10);
    LockPlayGadgets = false;
    TimeGoldBag->Cancel();
    ValidateGadgetsSelected();
    EXPECT_EQ(GadgetsSelected->GetValueAsInteger(1), -1);
    EXPECT_EQ(GtStatusFlags->GetLoByte(1), ItemStatusFlag::Owned);
    GadgetUnlock(4, data);
    // ApplyGadgetSelect fills the slot that GtSelect_Active points at, so the slot is chosen
    // first.
    GtSelect_Active->SetValue(1);
    ApplyGadgetSelect(4, data);
    EXPECT_EQ(SerializeGadgetsSelected(), "G01,G05");
    EXPECT_EQ(GtOrderView->GetValueAsInteger(2), 4);
}

// Ratios are in thousandths: 25 points fill the first step, giving 1000. The upgrade costs 100
// coins, so 99 is refused with the currency that falls short. After the upgrade the same 25 points
// are the starting line of level 2 and the ratio reads 0.
TEST_F(Progress, HeroUpgradeRaisesItsValues) {
    AddActiveHeroPoints(25, &data);
    EXPECT_EQ(AHO_LvlUpRatio->GetValueAsInteger(), 1000);
    EXPECT_EQ(AHO_LvlUpCost->GetValueAsInteger(), 100);
    TotalCoins->SetValue(99);
    EXPECT_EQ(ValidateActiveHeroUpgradeFunds(), CurrencyID::Coins);
    TotalCoins->SetValue(100);
    SetActiveHeroLevelUp(data);
    EXPECT_EQ(AHO_Level->GetValueAsInteger(), 2);
    EXPECT_EQ(AHO_LvlUpRatio->GetValueAsInteger(), 0);
    EXPECT_EQ(AHO_ValueAffty->GetValueAsInteger(), 3);
    EXPECT_EQ(HeroUpdateType->valueOf(), 0);
    EXPECT_EQ(TotalCoins->valueOf(), 0);
    // SetValue takes the value first and the index second: hero 0 is put at level 5.
    HeroLevels->SetValue(5, 0);
    TotalCoins->SetValue(1000);
    SetActiveHeroLevelUp(data);
    EXPECT_EQ(HeroUpdateType->valueOf(), 1);  // from 5 to 6 the skill rises
}

TEST_F(Progress, PowerGoesToAWeakestHero) {
    SetClaimNewHero(2, data);
    EXPECT_EQ(SelectHeroIdx->valueOf(), 2);
    EXPECT_EQ(data.heroSelectedId(), "H03");
    EXPECT_NE(HeroStatusFlags->GetValueAsInteger(2) & ItemStatusFlag::New, 0);
    // Heroes 1 and 2 tie for the fewest points, so either may be drawn but never hero 0. Twenty
    // rounds make a wrong pick likely to show. They also need the claim to leave the points alone:
    // 12 more for each of the two would lift both above hero 0's 10.
    HeroPoints->SetValue(10, 0);
    HeroPoints->SetValue(4, 1);
    HeroPoints->SetValue(4, 2);
    for (int i = 0; i < 20; ++i) {
        SetClaimHeroAddPower(0, data);
        EXPECT_NE(ActiveHeroIdx->valueOf(), 0);
        EXPECT_EQ(AmountAddPower->valueOf(), 12);  // half of 25
    }
    // Taking more passes than the hero has stops at zero.
    ChangeActiveHeroPasses(-50, data);
    EXPECT_EQ(AHO_Passes->GetValueAsInteger(), 0);
}

// With 45 trophies the rows 10 to 40 are reached, but only the lowest unclaimed one can be
// claimed; the others wait as Achieved. The ratio runs between neighbouring rows: (45 - 40) / (60
// - 40) gives 250. An out-of-turn claim returns MAX_VALUE.
TEST_F(Progress, TrophyRoadClaimsInOrder) {
    AddUserTotalTrophies(45, data);
    EXPECT_EQ(TrophyStates->GetValueAsInteger(TrophyElement(10)), TrophyState::Сlaim);
    EXPECT_EQ(TrophyStates->GetValueAsInteger(TrophyElement(40)), TrophyState::Achieved);
    EXPECT_EQ(TrophyStates->GetValueAsInteger(TrophyElement(60)), TrophyState::Default);
    EXPECT_EQ(TrophyNextClaim->valueOf(), 60);
    EXPECT_EQ(TrophyNextRatio->valueOf(), 250);
    EXPECT_EQ(OnClaimTrophy(TrophyElement(20), data), ModeId::MAX_VALUE);  // not the claimable row
    EXPECT_EQ(OnClaimTrophy(TrophyElement(10), data), ModeId::ClaimItem);
    EXPECT_EQ(TrophyClaimed->valueOf(), 10);
    EXPECT_EQ(TrophyStates->GetValueAsInteger(TrophyElement(20)), TrophyState::Сlaim);
    EXPECT_EQ(OnClaimTrophy(TrophyElement(20), data), ModeId::ClaimItem);
    EXPECT_EQ(OnClaimTrophy(TrophyElement(30), data), ModeId::ClaimItem);
    EXPECT_EQ(OnClaimTrophy(TrophyElement(40), data), ModeId::HeroGetNew);
    EXPECT_TRUE(IsHeroEnabled(2));
    // 45 + 15 lands exactly on 60. The row is reached but unclaimed, so it stays the next one at a
    // full 1000.
    AddUserTotalTrophies(15, data);
    EXPECT_EQ(TrophyNextClaim->valueOf(), 60);
    EXPECT_EQ(TrophyNextRatio->valueOf(), 1000);
    AddUserTotalTrophies(-100, data);
    EXPECT_EQ(TotalTrophies->valueOf(), 0);
}

// 3090 is the last row's score. With it claimed there is no next row, which shows as ratio -1 and
// next score 9999.
TEST_F(Progress, EndOfTheTrophyRoad) {
    TotalTrophies->SetValue(3100);
    TrophyClaimed->SetValue(3090);
    ValidateTrophies();
    EXPECT_EQ(TrophyNextRatio->valueOf(), -1);
    EXPECT_EQ(TrophyNextClaim->valueOf(), 9999);
    EXPECT_EQ(TrophyFocusIdx->valueOf(), 0);
}

// One claim pays all the prizes that are due. It stores the value reached, 12, and not the goal of
// 10, so the next goal is 15 and the prize is gone after a new setup. Ranks improve downwards:
// after 37 is claimed, 36 already earns another.
TEST_F(Progress, StatisticPrizesAreClaimedTogether) {
    data.statTotalFights(12);
    data.statTotalWins(5);
    data.statHighestRank(37);
    SetupUserStats(data);
    EXPECT_EQ(UserStatsPrize->GetValueAsInteger(0), 1);
    const int coins = TotalCoins->valueOf();
    EXPECT_EQ(OnClaimUserStatsPrize(data), ModeId::ClaimItem);
    EXPECT_EQ(TotalCoins->valueOf(), coins + 14);
    EXPECT_EQ(data.claimTotalFights(), 12);
    SetupUserStats(data);
    EXPECT_EQ(UserStatsPrize->GetValueAsInteger(0), 0);
    data.statHighestRank(36);
    SetupUserStats(data);
    EXPECT_EQ(UserStatsPrize->GetValueAsInteger(4), 1);
}

// The reward belongs to the level being left: going from 1 to 2 pays level 1's 50 coins and 25
// gems. At level 7, with no points added, the call leaves the level as it is.
TEST_F(Progress, UserLevelUpPaysTheLevelLeft) {
    AddUserTotalPoints(20, data);
    EXPECT_EQ(UserLUP_Ratio->valueOf(), 1000);
    const int coins = TotalCoins->valueOf();
    const int gems = TotalGems->valueOf();
    SetUserLevelUp(data);
    EXPECT_EQ(TotalUserLevel->valueOf(), 2);
    EXPECT_EQ(TotalCoins->valueOf(), coins + 50);
    EXPECT_EQ(TotalGems->valueOf(), gems + 25);
    EXPECT_EQ(UserRankName->GetValueAsString(), "ROOKIE");
    TotalUserLevel->SetValue(7);
    SetUserLevelUp(data);
    EXPECT_EQ(TotalUserLevel->valueOf(), 7);
}

}  // namespace
}  // namespace sevenfold::DataSetup

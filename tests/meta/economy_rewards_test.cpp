/*
 * Exercises prices, purchases, reward grants and chests on a newly started game. Tests set
 * balances, levels or timers first, call the function under test, then compare totals, deficit
 * codes or the reward queue. Where the outcome is random, the checks hold for any draw: they add
 * up quantities, or repeat the draw and test a property of each result.
 */
#include <gtest/gtest.h>

#include "ids/reward_id.h"
#include "meta/chests.h"
#include "meta/economy.h"
#include "meta/rewards.h"
#include "meta/setup/economy_setup.h"
#include "tests/meta/meta_game.h"

namespace sevenfold::DataSetup {
namespace {

using namespace std::chrono_literals;
using testing::At;
using testing::MetaGame;

class EconomyRewards : public ::testing::Test {
protected:
    // In UTC the local day and the UTC day are the same, so time zones play no part here.
    MetaGame game{At(2026, 3, 14, 9), "UTC", testing::TestProfile()};
    LocalData& data = game.Started();
};

TEST_F(EconomyRewards, FundsChecksTestGemsFirst) {
    TotalGems->SetValue(10);
    TotalCoins->SetValue(0);
    // The arguments are coins, then gems. Here 10 gems cover 5, but 0 coins do not cover 10.
    EXPECT_EQ(ValidateFunds(10, 5), CurrencyID::Coins);
    TotalGems->SetValue(4);
    // Both are short now, and gems are the ones reported.
    EXPECT_EQ(ValidateFunds(10, 5), CurrencyID::Gems);
    TotalCoins->SetValue(10);
    TotalGems->SetValue(5);
    // Having exactly the price is enough.
    EXPECT_EQ(ValidateFunds(10, 5), NO_DEFICIT);
    SubstractCurrency(CurrencyID::Gems, 50, data);
    EXPECT_EQ(TotalGems->valueOf(), 0);  // never below zero
    EXPECT_EQ(data.userTotalGems(), 0);
}

TEST_F(EconomyRewards, AcquirePopupPricesAndBuys) {
    SetItemAcquire_Pass(9);  // H10: 35 gems a pass
    // Offer 0 costs two passes, 2 * 35 = 70, and offer 1 costs three, 3 * 35 = 105.
    EXPECT_EQ(AcquireCosts->GetValueAsInteger(0), 70);
    EXPECT_EQ(AcquireCosts->GetValueAsInteger(1), 105);
    EXPECT_EQ(RewardHeader->valueOf(), "FIGH PASSES");

    SetItemAcquire_Pass(0);
    TotalGems->SetValue(39);
    int deficit = 7;
    EXPECT_FALSE(OnItemAcquire(0, data, deficit));
    EXPECT_EQ(deficit, CurrencyID::Gems);
    // A refused purchase adds no passes.
    EXPECT_EQ(HeroPasses->GetValueAsInteger(0), 10);
    TotalGems->SetValue(60);
    EXPECT_TRUE(OnItemAcquire(1, data, deficit));
    EXPECT_EQ(deficit, NO_DEFICIT);
    // Offer 1 gives 4 passes for the price of three: 3 * 20 = 60 gems at this hero's price.
    EXPECT_EQ(HeroPasses->GetValueAsInteger(0), 14);
    EXPECT_EQ(TotalGems->valueOf(), 0);
    EXPECT_FALSE(OnItemAcquire(5, data, deficit));  // no such offer
}

TEST_F(EconomyRewards, DoublerExtendsARunningBoost) {
    ExtendBoostTimer(*TimeDoubleCups, 48, data);
    // Wait takes seconds. After 38 of 48 hours, 10 are left.
    game.Wait(38 * 3600);
    SetItemAcquire_Doubler();
    TotalGems->SetValue(200);
    int deficit = 0;
    ASSERT_TRUE(OnItemAcquire(0, data, deficit));
    // Hours to an end in the future are negative: 10 left plus 48 bought is 58. The saved duration
    // is the whole span, 48 + 48 = 96.
    EXPECT_EQ(TimeDoubleCups->GetEndHoursFromNow(), -58);
    EXPECT_EQ(data.GetTimerDuration("DoubleCups"), 96);
}

TEST_F(EconomyRewards, RandomGadgetsCreditOnlyTheirOwnRewards) {
    // An entry left in the queue from an earlier grant was credited with that grant.
    RewardSet.push_back({.id = RewardId::Gadget, .data = 0, .amount = 7, .purchase = false});
    SetClaimGadgetRandom(5, data);
    // Crediting the old entry again would make this sum 7 higher.
    EXPECT_EQ(GtQuantities->GetValueAsInteger(0) + GtQuantities->GetValueAsInteger(1), 24);
    EXPECT_EQ(RewardSet.size(), 2U);  // the old entry was shown, the two new ones wait
    EXPECT_EQ(RewardSet[0].amount, 2);
    EXPECT_NE(RewardSet[0].data, RewardSet[1].data);
    RewardSet.clear();
    // With the queue empty, ApplyRewardNext returns false and leaves the shown type alone, which
    // the marker 42 proves.
    RewardTypeId->SetValue(42);
    EXPECT_FALSE(ApplyRewardNext());
    EXPECT_EQ(RewardTypeId->valueOf(), 42);
}

TEST_F(EconomyRewards, CurrencyChests) {
    const int coins = TotalCoins->valueOf();
    SetUnboxingCurrency(data, true, 1);
    EXPECT_EQ(TotalCoins->valueOf(), coins + 10);
    EXPECT_TRUE(TimeGetPresent->countdown());
    // The amounts stop growing at a multiplier of 3: both 3 and 4 give 50 coins and 10 gems.
    for (auto [multiply, expectCoins, expectGems] : {std::tuple{2, 25, 10}, {3, 50, 10}, {4, 50, 10}}) {
        SetUnboxingCurrency(data, false, multiply);
        EXPECT_EQ(UnboxCurrency->GetValueAsInteger(0), expectCoins);
        EXPECT_EQ(UnboxCurrency->GetValueAsInteger(1), expectGems);
    }
}

TEST_F(EconomyRewards, RandomChestsHoldCurrencyWhenNothingElseFits) {
    bool isCurrency = false;
    for (int i = 0; i < 20; ++i) {  // level 1: always coins and gems
        SetUnboxingRandomRewards(data, RandomRewardRate::High, isCurrency);
        EXPECT_TRUE(isCurrency);
    }
    // Level 3 allows other contents, so each is ruled out: both boosts are running, no pack of
    // this kind is locked, and every hero has 5000 points. Currency is then the fallback.
    TotalUserLevel->SetValue(3);
    ExtendBoostTimer(*TimeGoldPass, 10, data);
    ExtendBoostTimer(*TimeDoubleCups, 10, data);
    while (FindNextLockedAvatarsPack(false, false) >= 0) UnlockNextAvatarsPack(false, false, data);
    for (int hero = 0; hero < 12; ++hero) HeroPoints->SetValue(5000, hero);
    const int coins = TotalCoins->valueOf();
    SetUnboxingRandomRewards(data, RandomRewardRate::Normal, isCurrency);
    EXPECT_TRUE(isCurrency);
    EXPECT_EQ(TotalCoins->valueOf(), coins + 50);
}

TEST_F(EconomyRewards, LowChestsHoldOneDistinctItem) {
    // At level 1 a chest would hold only currency, and no pair of kinds could turn up.
    TotalUserLevel->SetValue(3);
    int items = 0;
    for (int i = 0; i < 200; ++i) {
        int count = 0;
        GenerateUnboxingRewards(RandomRewardRate::Low, [&](UnboxingRewardType) { ++count; });
        EXPECT_EQ(count, 1);
        std::vector<UnboxingRewardType> kinds;
        GenerateUnboxingRewards(RandomRewardRate::High, [&](UnboxingRewardType kind) { kinds.push_back(kind); });
        // A High chest may hold one kind or two. When there are two, they must differ.
        if (kinds.size() == 2) {
            EXPECT_NE(kinds[0], kinds[1]);
            ++items;
        }
    }
    // Makes sure that pairs did occur. Without one, the check for different kinds would never have
    // run.
    EXPECT_GT(items, 0);
}

}  // namespace
}  // namespace sevenfold::DataSetup

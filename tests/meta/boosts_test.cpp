#include <gtest/gtest.h>

#include "meta/boosts.h"
#include "tests/meta/meta_game.h"

namespace sevenfold::DataSetup {
namespace {

using namespace std::chrono_literals;
using testing::At;
using testing::MetaGame;

class Boosts : public ::testing::Test {
protected:
    // 14 March 2026, 20:00 UTC, 21:00 in Berlin.
    MetaGame game{At(2026, 3, 14, 20), "Europe/Berlin", testing::TestProfile()};
    LocalData& data = game.Started();
};

TEST_F(Boosts, DayTimersEndAtTheirOwnMidnights) {
    EXPECT_EQ(TimeNewBattles->GetEndTime(), DateTime{date::local_days{date::year{2026} / 3 / 15}} + 1h);
    EXPECT_EQ(TimeShopOffers->GetEndTime(), DateTime{date::local_days{date::year{2026} / 3 / 15}});
    // A new player's gifts open one span after the first start.
    EXPECT_TRUE(TimeGetPresent->countdown());
    EXPECT_EQ(data.GetTimerStart("GiftBox"), date::floor<std::chrono::minutes>(LocalNow()));
}

TEST_F(Boosts, ABoostThatEndedWhileClosedOrWasNeverSavedStaysStopped) {
    int completions = 0;
    TimeGoldPass->AddCompleteHandler([&](DataTime&) { ++completions; });
    data.StartExtendTimer("GoldPass", LocalNow() - 7h, 6);
    RestoreTimerStage(*TimeGoldPass, data);
    game.Wait(2);
    EXPECT_FALSE(TimeGoldPass->countdown());
    EXPECT_EQ(completions, 0);
    data.StartExtendTimer("GoldPass", LocalNow() - 5h, 6);
    RestoreTimerStage(*TimeGoldPass, data);
    EXPECT_TRUE(TimeGoldPass->countdown());
    EXPECT_EQ(TimeGoldPass->GetEndHoursFromNow(), 0);
    // A boost that runs from an earlier game, with nothing of it saved now.
    TimeGoldBag->StartExtend(6);
    RestoreTimerStage(*TimeGoldBag, data);
    EXPECT_FALSE(TimeGoldBag->countdown());
}

TEST_F(Boosts, AGiftRunsOnFromItsSavedStart) {
    data.StartExtendTimer("GetGadget", LocalNow() - 24h, 0);
    RestoreTimerStart(*TimeGetGadget, data);
    const auto left = TimeGetGadget->GetEndTime() - LocalNow();
    EXPECT_GE(left, 48h - 1min);  // the save keeps whole minutes
    EXPECT_LE(left, 48h + 50s);
}

}  // namespace
}  // namespace sevenfold::DataSetup

/*
 * Carries finished battles through their settlement and checks what follows: rewards, statistics,
 * submitted scores, titan challenges, crowns and leaderboard pages. A test first writes the hand
 * scores into global values, then calls the completing function, which reads them from there and
 * updates both the globals and the save store. Online battles also report to a submitter, replaced
 * here by one that records. Time moves in two ways: Jump changes the clock alone, while Wait also
 * advances the timers second by second.
 */
#include <gtest/gtest.h>

#include <set>

#include "ids/ability_type.h"
#include "meta/leaderboard.h"
#include "meta/setup/economy_setup.h"
#include "tests/meta/meta_game.h"

namespace sevenfold::DataSetup {
namespace {

using namespace std::chrono_literals;
using testing::At;
using testing::MetaGame;
using testing::RecordingSubmitter;

// Data is taken from game, so it has to be declared after it. The start, 09:00 UTC, is 10:00 in
// Berlin, far enough from midnight that short waits stay within one day.
class Settlement : public ::testing::Test {
protected:
    MetaGame game{At(2026, 3, 14, 9), "Europe/Berlin", testing::TestProfile()};
    LocalData& data = game.Started();
    RecordingSubmitter server;

    // Index 0 holds the player's hand score and 1 the rival's. The skill count is written every
    // time, so one battle's skills do not leak into the next. The values stay until overwritten,
    // which lets a test settle the same result twice.
    void Scores(int own, int foe, int skills = 0) {
        PlayHandScore->SetValue(own, 0);
        PlayHandScore->SetValue(foe, 1);
        PlaySkillApplied->SetValue(skills);
    }
};

TEST_F(Settlement, AnOnlineVictory) {
    // Takes the pass a battle costs, leaving 9, so the victory can be seen to give it back. The
    // score of 250 lies in the 2-cup band, and two applied skills pay 6 points.
    ChangeActiveHeroPasses(-1, data);
    Scores(250, 100, 2);
    OnBattleComplete(data, server, "");
    EXPECT_EQ(PlayCupsReward->valueOf(), 2);
    EXPECT_EQ(PlayPointsReward->valueOf(), 6);
    EXPECT_EQ(PlayTotalScore->valueOf(), 522);
    EXPECT_EQ(server.own, (std::vector{522}));
    EXPECT_TRUE(server.opponents.empty());
    EXPECT_EQ(TotalTrophies->valueOf(), 2);
    EXPECT_EQ(TotalPoints->valueOf(), 6);
    EXPECT_EQ(AHO_Points->GetValueAsInteger(), 6);
    EXPECT_EQ(AHO_Passes->GetValueAsInteger(), 10);  // the pass comes back
    EXPECT_EQ(data.statTotalWins(), 1);
    EXPECT_EQ(data.statDaysPlayed(), 1);
    EXPECT_EQ(data.statMaximumScore(), 250);
    // The boost has to run before the second settlement to turn the same 2 cups into 4. Naming an
    // opponent also submits the losing side's 144.
    ExtendBoostTimer(*TimeDoubleCups, 2, data);
    OnBattleComplete(data, server, "stored-player");
    EXPECT_EQ(PlayCupsReward->valueOf(), 4);
    EXPECT_EQ(server.opponents.back(), (std::pair<std::string, int>{"stored-player", 144}));
    EXPECT_EQ(data.statDaysPlayed(), 1);  // same day
    EXPECT_EQ(data.playWinStreak(), 2);
    EXPECT_EQ(data.statLongestStreak(), 2);
}

// A tie is settled as a defeat: it costs a cup, ends the streak and scores the loser's 46, yet
// still pays 1 point.
TEST_F(Settlement, DefeatsAndTies) {
    Scores(25, 25, 0);
    OnBattleComplete(data, server, "");
    EXPECT_EQ(PlayCupsReward->valueOf(), -1);
    EXPECT_EQ(TotalTrophies->valueOf(), 0);  // never below zero
    EXPECT_EQ(PlayTotalScore->valueOf(), 46);
    EXPECT_EQ(TotalPoints->valueOf(), 1);
    EXPECT_EQ(data.playWinStreak(), 0);
    EXPECT_EQ(AHO_Passes->GetValueAsInteger(), 10);
    Scores(0, 0);
    OnBattleComplete(data, server, "");
    EXPECT_EQ(PlayTotalScore->valueOf(), 0);
    // One day later the date has changed, so the third battle adds a played day; the first two
    // shared one.
    game.clock().Jump(24h);
    OnBattleComplete(data, server, "");
    EXPECT_EQ(data.statDaysPlayed(), 2);
}

// A new player starts in tutorial mode. The 9 fights and titan 3 are planted to show that
// finishing the tutorial sets the statistics and the titan to fixed values instead of adding to
// them: 9 becomes 1, not 10.
TEST_F(Settlement, TheTutorialSetsItsStatistics) {
    data.statTotalFights(9);
    TitanPlayIndex->SetValue(3, 0);
    Scores(40, 10);
    OnTitanBattleComplete(data);
    EXPECT_EQ(TutorialPlayMode->valueOf(), 0);
    EXPECT_EQ(TitanPlayIndex->GetValueAsInteger(0), 0);
    EXPECT_EQ(data.statTotalFights(), 1);
    EXPECT_EQ(data.statTotalWins(), 1);
    EXPECT_EQ(TotalTrophies->valueOf(), 1);
    EXPECT_EQ(TotalPoints->valueOf(), 1);
    EXPECT_EQ(TaskStates[1].score, 0);  // no quest counts it
}

TEST_F(Settlement, ATitanChallengeToTheExtraDuelAndARestart) {
    // Leaves tutorial mode first, since otherwise the first duel would be settled as the tutorial.
    TutorialPlayMode->SetValue(0);
    TitanPlayActive->SetValue(2);
    TitanLocation->SetValue(0);
    OnTitanBattleEnter();
    EXPECT_EQ(RivalNickName->valueOf(), "Niroka");
    // Two wins and two losses, then a tie that counts as a loss, make 2:3, the one result that
    // offers an extra duel. Opening it costs 90 coins, leaving 10 of 100.
    for (auto [own, foe] : {std::pair{30, 10}, {10, 30}, {30, 10}, {10, 30}, {20, 20}}) {
        Scores(own, foe);
        OnTitanBattleComplete(data);
    }
    EXPECT_EQ(TitanActiveState->GetValueAsInteger(), TITAN_STATE_ASK);
    TotalCoins->SetValue(100);
    OnTitanExtraDuel(data);
    EXPECT_EQ(TotalCoins->valueOf(), 10);
    EXPECT_EQ(TitanActiveState->GetValueAsInteger(), TITAN_STATE_PLAY);
    data.Validate();

    // What a restart reads back: the duel is open, not offered again.
    int state = -1;
    // Both start at -1, a value no check below accepts, so a store that never reports titan 0
    // fails the test.
    int extra = -1;
    data.EnumTitansData([&](int index, int s, const std::string&, int, int, int, int, int e) {
        if (index == 0) {
            state = s;
            extra = e;
        }
    });
    EXPECT_EQ(state, TITAN_STATE_PLAY);
    EXPECT_EQ(extra, 1);

    // The extra duel brings the score to 3:3, which counts as a win. Closing the battle then adds
    // to the titan's total and starts the countdown to the next one.
    Scores(30, 10);
    OnTitanBattleComplete(data);
    EXPECT_EQ(TitanActiveState->GetValueAsInteger(), TITAN_STATE_WIN);
    OnTitanCloseBattle(data);
    EXPECT_EQ(TitanActiveState->GetValueAsInteger(), TITAN_STATE_WAIT);
    EXPECT_EQ(TitanPlayTotal->GetValueAsInteger(0), 1);
    EXPECT_TRUE(TimeTitanStart->countdown());
    // Eight hours and a two-second margin pass in one-second steps. A Jump would move the clock
    // without advancing the timers, and completed() is read right after.
    game.Wait(8 * 3600 + 2);
    EXPECT_TRUE(TimeTitanStart->completed());
    OnTitanTimeStart(data);
    EXPECT_EQ(TitanActiveIdx->GetValueAsInteger(), 1);
    PlayExtraColor->SetValue(1);
    EXPECT_EQ(GetPlayModeExtraColor(), 3);
    // The extra colour depends on titan play being active: the same setting gives 3 with it and -1
    // without.
    TitanPlayActive->SetValue(0);
    EXPECT_EQ(GetPlayModeExtraColor(), -1);
}

// The first ten rounds walk the table from 0 to 9, and later ones are drawn. OnTitanTimeStart is
// called straight after closing, so the rounds need no waiting for the timer.
TEST_F(Settlement, TitansComeInTableOrderThenAtRandom) {
    TitanLocation->SetValue(0);
    for (int titan = 0; titan < 10; ++titan) {
        EXPECT_EQ(TitanActiveIdx->GetValueAsInteger(), titan);
        OnTitanCloseBattle(data);
        OnTitanTimeStart(data);
    }
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) {
        OnTitanCloseBattle(data);
        OnTitanTimeStart(data);
        drawn.insert(TitanActiveIdx->GetValueAsInteger());
    }
    // A loose bound: 60 draws from ten titans should reach far more than five, but the exact set
    // depends on the seed.
    EXPECT_GT(drawn.size(), 5U);
    EXPECT_EQ(GetTitanIndex("T99"), 0);
    EXPECT_EQ(GetTitanSkillType(0), static_cast<int>(AbilityType::DropBomb));
}

// Rank 7 is worth 25 crowns, so the stored 40 become 65, and applying the result twice must not
// add them twice. The ratio is capped at 1000 although 65 exceeds the chest's price of 50, and the
// 15 left over carry on. The last update has a better rank but the same version 3, so it is
// ignored.
TEST_F(Settlement, CrownsFromTheLastBoard) {
    data.boardTotalCrowns(40);
    const DateTime yesterday = DateTime{date::floor<date::days>(DeviceUtcNow())} - 24h;
    UpdateBoardFinal({.LastBoardRank = 7, .LastBoardDate = yesterday, .LastBoardVersion = 3}, data);
    EXPECT_EQ(BoardClaimState->valueOf(), 1);
    EXPECT_EQ(BoardLastCrowns->valueOf(), 25);
    EXPECT_EQ(data.statHighestRank(), 7);
    ApplyActualBoardResult(data);
    ApplyActualBoardResult(data);  // credited once
    EXPECT_EQ(CrownsScore->valueOf(), 65);
    EXPECT_EQ(CrownsRatio->valueOf(), 1000);
    OnClaimCrownChestPrize(data);
    EXPECT_EQ(CrownsScore->valueOf(), 15);
    EXPECT_EQ(data.boardTotalCrowns(), 15);
    UpdateBoardFinal({.LastBoardRank = 1, .LastBoardDate = yesterday, .LastBoardVersion = 3}, data);
    EXPECT_EQ(BoardLastRank->valueOf(), 7);  // not a newer board
}

TEST(BoardResult, EarlyInTheUtcDayAMissingResultIsAskedForAgain) {
    MetaGame game{At(2026, 3, 14, 1) + 30min, "UTC", testing::TestProfile()};
    game.Start();
    const DateTime today = DateTime{date::floor<date::days>(DeviceUtcNow())};
    // Cancels the timer first, so a countdown seen afterwards was started by this update and not
    // by an earlier one.
    auto update = [&](DateTime lastBoard, int version) {
        TimeBoardPrize->Cancel();
        UpdateBoardFinal({.LastBoardRank = 7, .LastBoardDate = lastBoard, .LastBoardVersion = version}, *game.data);
    };
    update(today - 24h, 3);  // yesterday's board is not published yet
    ASSERT_TRUE(TimeBoardPrize->countdown());
    const auto left = TimeBoardPrize->GetEndTime() - LocalNow();
    // The next request is due after a delay within a range, so both ends are checked instead of
    // one exact time. From 02:00 UTC on, an old board starts no countdown any more.
    EXPECT_GE(left, 10min);
    EXPECT_LE(left, 19min);
    update(today, 4);
    EXPECT_FALSE(TimeBoardPrize->countdown());
    game.clock().Jump(30min);  // 02:00
    update(today - 24h, 4);
    EXPECT_FALSE(TimeBoardPrize->countdown());
}

// Positions count from 0 and places from 1. Index 2 marks the player's own row, whose position 4
// becomes place 5.
TEST_F(Settlement, LeaderboardPages) {
    const std::vector<services::LeaderboardEntry> page{
        {.position = 0, .player_id = "a", .display_name = "Ann", .avatar_url = "", .stat_value = 900},
        {.position = 1, .player_id = "b", .display_name = "Bob", .avatar_url = "x", .stat_value = 0},
        {.position = 4, .player_id = "c", .display_name = "Me", .avatar_url = "y", .stat_value = 70}};
    SetLeaderboardData(false, page, 2, DeviceUtcNow() + 72h, 1);
    EXPECT_EQ(LeadersStatus->valueOf(), 1);
    EXPECT_EQ(LeadersNames->Count(), 2);
    EXPECT_EQ(LeadersAvatars->GetValueAsString(0), "Illustrations/Avatars/Avatar_0");
    EXPECT_EQ(LeadersOwnPlace->valueOf(), 5);
    EXPECT_EQ(LeadersOwnScore->valueOf(), 70);
    // Freshness is kept separately for the two kinds of page: only the one just loaded is actual,
    // and after 31 seconds it has to be fetched again.
    EXPECT_TRUE(IsLeadersActual(false));
    EXPECT_FALSE(IsLeadersActual(true));
    game.Wait(31);
    EXPECT_FALSE(IsLeadersActual(false));
    LeadersType->SetValue(1);
    SetLeaderboardData(true, {}, -1, DeviceUtcNow(), 1);
    EXPECT_EQ(LeadersStatus->valueOf(), 1);  // a page that came back without rows is shown empty
    EXPECT_EQ(LeadersNames->Count(), 0);
    EXPECT_EQ(LeadersOwnPlace->valueOf(), 5);  // the near page still holds the player
}

}  // namespace
}  // namespace sevenfold::DataSetup

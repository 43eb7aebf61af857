/*
 * Checks the levels that BrainHand derives from names, then plays whole battles against the bot in
 * simulated time. Each battle is configured through DataSetup values before its PlaySession is
 * built, goes through matching and start, and is then driven frame by frame until the outlets
 * report the end.
 */
#include <gtest/gtest.h>

#include "battle/bot/brain_hand.h"
#include "battle/field/play_field.h"
#include "battle/replay/battle_runner.h"
#include "battle/session/null_outlets.h"
#include "battle/session/play_session.h"
#include "data/values/data_time.h"
#include "meta/values.h"
#include "tests/battle/replay/battle_host.h"

namespace sevenfold {
namespace {

TEST(BotTest, NamesGiveLevelsByTheirHash) {
    EXPECT_EQ(BrainHand::HashStr(""), 5381);
    // The hash starts at 5381, and each character multiplies it by 33 and adds its code, so "A"
    // gives 177638.
    EXPECT_EQ(BrainHand::HashStr("A"), 5381 * 33 + 65);
    // These two names get level 1 although it lies below the requested range of 2 to 4.
    EXPECT_EQ(BrainHand::GenerateUserLevel(2, 4, "Hero 12"), 1);
    EXPECT_EQ(BrainHand::GenerateUserLevel(2, 4, ""), 1);
    for (const char* name : {"Alice", "Bob", "Mallory", "Zed"}) {
        const int level = BrainHand::GenerateUserLevel(2, 4, name);
        EXPECT_GE(level, 2);
        EXPECT_LE(level, 4);
        // The hash is signed, so it is made unsigned before the remainder; a negative one could
        // otherwise give a level below 2. The 3 is the count of levels from 2 to 4.
        EXPECT_EQ(level, 2 + static_cast<int>(static_cast<uint32_t>(BrainHand::HashStr(name)) % 3u));
    }
    EXPECT_EQ(BrainHand::GenerateHeroLevel(0, 1, "Anyone"), 1);
    for (int hero = 0; hero < 7; ++hero) {
        const int level = BrainHand::GenerateHeroLevel(hero, 7, "Someone");
        EXPECT_GE(level, 1);
        EXPECT_LE(level, 9);
    }
}

/// The play kind, and for a titan the titan fought.
class BotBattleTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    engine::Host host{testing::BattleHostSettings()};
};

// A whole battle against the bot, with a local player who lets every turn run out: the bot plays its moves,
// skills and gadgets through its connection, and the battle ends.
TEST_P(BotBattleTest, BotPlaysABattleToItsEnd) {
    const auto [kind, titan] = GetParam();
    DataSetup::TitanPlayActive->SetValue(kind);
    DataSetup::TitanLocation->SetValue(0);
    DataSetup::TitanPlayIndex->SetValue(titan, 0);
    DataSetup::FOE_Affinity->SetValue(1);
    DataSetup::FOE_ValueAffty->SetValue(2);
    DataSetup::FOE_ValueSkill->SetValue(5);
    DataSetup::TutorialPlayMode->SetValue(0);
    DataSetup::TotalPoints->SetValue(1);
    DataSetup::PlayBattleMode->SetValue(kind == 2 ? 3 : 1);
    // Index 0 is the local player and 1 the bot. Both scores start at zero because the checks
    // after the battle read them.
    DataSetup::PlayHandScore->SetValue(0, 0);
    DataSetup::PlayHandScore->SetValue(0, 1);
    DataSetup::GadgetsSelected->SetValue(0, 0);
    DataSetup::GadgetsSelected->SetValue(1, 1);
    NullBattleOutlets outlets;
    PlaySession session(outlets.outlets(), nullptr);
    // With this probe the result does not depend on the network of the machine that runs the test.
    session.SetConnectivityProbe(ConnectivityProbe::AlwaysOnline());
    session.StartMatching();
    // The opponent is found within StartMatching itself, before any frame has run.
    ASSERT_EQ(outlets.opponentsFound, 1);
    ASSERT_NE(session.handTurn(), nullptr);
    session.StartPlay();
    int frames = 0;
    // 216000 frames, an hour of play at 60 a second, so a battle that gets stuck fails the test
    // instead of hanging it.
    constexpr int FRAMES_MAX = 60 * 60 * 60;
    while (!outlets.gameOver && frames++ < FRAMES_MAX) {
        // The clock moves before the session updates, by a fixed step and without sleeping, so a
        // battle takes far less real time than it simulates.
        engine::Host::current().clock().Tick(BattleRunner::FRAME_TIME);
        DataTime::AdvanceTimes();
        session.OnUpdate();
        session.OnLateUpdate();
    }
    ASSERT_TRUE(outlets.gameOver) << "after " << frames << " frames";
    EXPECT_EQ(outlets.playErrors, 0);
    EXPECT_GT(DataSetup::PlayHandScore->GetValueAsInteger(1), 0);
    EXPECT_EQ(DataSetup::PlayHandScore->GetValueAsInteger(0), 0);
    // The bot charged its skill and used it.
    EXPECT_GT(outlets.applied[1][1], 0);
}

INSTANTIATE_TEST_SUITE_P(OnlineAndTitan, BotBattleTest,
                         ::testing::Values(std::pair{0, 0}, std::pair{2, 0}, std::pair{2, 6}, std::pair{2, 9}));

}  // namespace
}  // namespace sevenfold

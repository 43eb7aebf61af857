// Whole bot battles with the real board view: every mode plays to its end, the busy mask never sticks, and at
// every rest the board shows exactly its pieces.

#include "tests/presentation/board/board_fixture.h"

namespace sevenfold {
namespace {

// Longer than any cascade's animations (a board-clearing chain of a dozen steps stays well under it).
constexpr int BUSY_FRAMES_MAX = 60 * 12;

class BotBattleTest : public testing::BoardFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BotBattleTest, PlaysToItsEndAndRestsWithEveryPieceInPlace) {
    const BotBattle battle = PlayBotBattle(*stage, runner, GetParam());
    EXPECT_TRUE(battle.ended) << "after " << battle.frames << " frames";
    EXPECT_LT(battle.longestBusy, BUSY_FRAMES_MAX);
    EXPECT_GT(battle.restChecks, 0);
    EXPECT_EQ(battle.fault, "");
    EXPECT_TRUE(errors.empty()) << errors.front();
    std::printf("mode %d: %d frames, longest busy %d, %d rests, %zu objects, %zu made when warm\n", GetParam(),
                battle.frames, battle.longestBusy, battle.restChecks, battle.objects, battle.createdWhenWarm);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, BotBattleTest, ::testing::Range(0, 8));

}  // namespace
}  // namespace sevenfold

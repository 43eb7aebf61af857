// A battle in the real game when the window is minimised: the turn clock does not stand still for the player who
// left, and the bot's connection counts as lost until its next check finds the device online again.

#include <gtest/gtest.h>

#include <chrono>

#include "app/game_main.h"
#include "battle/field/play_field.h"
#include "battle/session/play_session.h"
#include "ids/mode_id.h"
#include "ids/popup_id.h"
#include "meta/values.h"
#include "tools/playtest/driver/game_driver.h"
#include "tools/playtest/driver/play_steps.h"
#include "ui/ui_manager.h"

namespace sevenfold {
namespace {

using namespace std::chrono_literals;

TEST(BattlePause, TheTurnClockLosesTheTimeAwayAndTheBattleGoesOn) {
    playtest::GameDriver game({.seed = 3});
    ASSERT_EQ(game.failure(), "");
    ASSERT_TRUE(game.WaitMode(int(ModeId::TutorialEntry), 60));
    ASSERT_TRUE(playtest::TapWhenShown(game, "Screen_TutorialEntry/", 20));
    ASSERT_TRUE(game.WaitMode(int(ModeId::TutorialPlaying), 20));
    PlaySession& session = *game.game().playSession();
    // The player's first turn, its clock running.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            return session.inputEnabled() && !session.isFieldBusy() &&
                   DataSetup::PlayTurnTime->GetValueAsInteger() < DataSetup::PlayTurnSpan->GetValueAsInteger();
        },
        20));
    const int before = DataSetup::PlayTurnTime->GetValueAsInteger();

    // Short enough that the check after it comes before the reconnect deadline.
    constexpr auto AWAY = 2s;
    game.Pause(true);
    game.Jump(AWAY);
    game.Pause(false);
    game.Frame();
    EXPECT_LE(DataSetup::PlayTurnTime->GetValueAsInteger(), before - AWAY.count());
    EXPECT_EQ(game.ui().popupActive(), int(PopupID::ReconnectClient));

    // The next check finds the device online: the popup goes and the battle goes on.
    EXPECT_TRUE(game.RunUntil([&] { return !game.ui().IsActivePopup(); }, 8));
    EXPECT_EQ(game.mode(), int(ModeId::TutorialPlaying));
    EXPECT_NE(playtest::Field(game), nullptr);
    EXPECT_EQ(game.errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace sevenfold

// The controller's rules in the real game, where a player cannot bring them about on purpose: the game runs on a
// server of the test's own on loopback, and the test stands in for what would go wrong.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_main.h"
#include "app/game_manager.h"
#include "battle/session/play_session.h"
#include "ids/mode_id.h"
#include "meta/values.h"
#include "server/embedded_server.h"
#include "tools/playtest/driver/game_driver.h"
#include "tools/playtest/driver/play_steps.h"

namespace sevenfold {
namespace {

namespace fs = std::filesystem;

constexpr float START_WAIT = 60;
constexpr float LOGIN_WAIT = 10;
constexpr float RESULT_WAIT = 5;
constexpr float TAP_WAIT = 20;
constexpr int TAP_ROUNDS = 12;
constexpr int SETTLE_FRAMES = 60;

class Controller : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("sevenfold-controller-" + std::to_string(getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;

    // A server that asks for at least `least` and offers `build`.
    std::unique_ptr<server::EmbeddedServer> Serve(std::string least, std::string build) {
        server::ServerConfig config;
        config.address = "127.0.0.1";
        config.port = 0;
        config.database = m_folder / "server.db";
        config.least_version = std::move(least);
        config.build_version = std::move(build);
        std::string error;
        auto running = server::EmbeddedServer::Start(config, error);
        EXPECT_TRUE(running) << error;
        return running;
    }

    playtest::GameDriver::Settings On(const server::EmbeddedServer& running, uint64_t seed) const {
        return {.seed = seed,
                .profile = m_folder / "profile",
                .server = "127.0.0.1:" + std::to_string(running.port()),
                .ca = running.certificate()};
    }
};

// The game's own version is 1.0.0, below a least version of 2. A backend failure on the required-update panel,
// closed, logs in again but never leads past the splash: nothing was restored for a hub to show.
TEST_F(Controller, AGameThatMustBeUpdatedKeepsItsSplashAfterANetworkError) {
    const auto running = Serve("2", "2.0");
    ASSERT_TRUE(running);
    playtest::GameDriver game(On(*running, 21));
    ASSERT_EQ(game.failure(), "");
    ASSERT_TRUE(game.RunUntil([&] { return game.game().gameManager() && DataSetup::UpdateRequired->valueOf() == 1; },
                              START_WAIT));

    game.game().gameManager()->OnServerDataError();
    game.Frame();
    ASSERT_EQ(game.mode(), int(ModeId::ErrorMsgNetwork));
    ASSERT_TRUE(playtest::TapWhenShown(game, "Screen_Message"));
    game.RunUntil([] { return false; }, LOGIN_WAIT);
    EXPECT_EQ(game.mode(), int(ModeId::SplashScreen));
    EXPECT_EQ(DataSetup::UpdateRequired->valueOf(), 1);
}

// A backend failure while the splash offers an optional update, the login already done: the game waits on the message
// and, once it is closed and the login done again, goes on from the splash, rather than covering the message with the
// hub while the backend waits for good for it to be closed.
TEST_F(Controller, ABackendFailureDuringTheSplashWaitsToBeClosed) {
    const auto running = Serve("1", "1.1");
    ASSERT_TRUE(running);
    playtest::GameDriver game(On(*running, 24));
    ASSERT_EQ(game.failure(), "");
    ASSERT_TRUE(game.RunUntil([&] { return game.game().gameManager() && DataSetup::UpdateOptional->valueOf() == 1; },
                              START_WAIT));

    game.game().gameManager()->OnServerDataError();
    game.RunUntil([] { return false; }, LOGIN_WAIT);
    EXPECT_EQ(game.mode(), int(ModeId::ErrorMsgNetwork));
    ASSERT_TRUE(playtest::TapWhenShown(game, "Screen_Message"));
    EXPECT_TRUE(game.WaitMode(int(ModeId::TutorialEntry), START_WAIT)) << game.mode();
}

// A backend failure in the moment between a battle's end and its result screen waits for the player to leave the
// result. Shown at once, the message would be covered by the result a moment later, and the backend, which waits
// for the message to be closed before it goes on, would wait for good.
TEST_F(Controller, ABackendFailureAsABattleEndsWaitsForItsResult) {
    playtest::GameDriver game({.seed = 22, .profile = m_folder / "profile"});
    ASSERT_EQ(game.failure(), "");
    ASSERT_TRUE(game.WaitMode(int(ModeId::TutorialEntry), START_WAIT)) << game.mode();
    ASSERT_TRUE(playtest::TapWhenShown(game, "Screen_TutorialEntry/", TAP_WAIT));
    ASSERT_TRUE(game.WaitMode(int(ModeId::TutorialPlaying), TAP_WAIT)) << game.mode();
    // The rival's connection gave out for good: the battle ends as the session ends it.
    game.game().playSession()->OnTimeOutReconnect(*DataSetup::TimeWaitConnect);
    game.game().gameManager()->OnServerDataError();
    ASSERT_TRUE(game.RunUntil([&] { return playtest::IsResult(game.mode()); }, RESULT_WAIT)) << game.mode();
    // The result takes taps only after a moment.
    const int result = game.mode();
    for (int round = 0; round < TAP_ROUNDS && game.mode() == result; ++round) {
        playtest::TapWhenShown(game, "Screen_TapContinue", 2);
        game.Frames(SETTLE_FRAMES);
    }
    EXPECT_EQ(game.mode(), int(ModeId::ErrorMsgNetwork));
}

// A backend failure while a result shows replaces it, and leaving the result that way leads nowhere else: not home
// for want of a fight pass, which would cover the message and leave the backend waiting for it to be closed.
TEST_F(Controller, ABackendFailureOnAResultStaysShown) {
    playtest::GameDriver game({.seed = 23, .profile = m_folder / "profile"});
    ASSERT_EQ(game.failure(), "");
    ASSERT_TRUE(game.WaitMode(int(ModeId::TutorialEntry), START_WAIT)) << game.mode();
    ASSERT_TRUE(playtest::TapWhenShown(game, "Screen_TutorialEntry/", TAP_WAIT));
    ASSERT_TRUE(game.WaitMode(int(ModeId::TutorialPlaying), TAP_WAIT)) << game.mode();
    game.game().playSession()->OnTimeOutReconnect(*DataSetup::TimeWaitConnect);
    ASSERT_TRUE(game.RunUntil([&] { return playtest::IsResult(game.mode()); }, RESULT_WAIT)) << game.mode();
    // The hero fought with its last pass.
    DataSetup::HeroPasses->SetValue(0, DataSetup::ActiveHeroIdx->valueOf());
    ASSERT_EQ(DataSetup::AHO_Passes->GetValueAsInteger(), 0);

    game.game().gameManager()->OnServerDataError();
    game.Frames(SETTLE_FRAMES);
    EXPECT_EQ(game.mode(), int(ModeId::ErrorMsgNetwork));
}

}  // namespace
}  // namespace sevenfold

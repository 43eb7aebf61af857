// The controller's rules in the real game, where a player cannot bring them about on purpose: the game runs on a
// server of the test's own on loopback, and the test stands in for what would go wrong.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_main.h"
#include "app/game_manager.h"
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

class Controller : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("sevenfold-controller-" + std::to_string(getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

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

private:
    fs::path m_folder;
};

// The game's own version is 1.0.0, below a least version of 2. A backend failure on the required-update panel,
// closed, logs in again but never leads past the splash: nothing was restored for a hub to show.
TEST_F(Controller, AGameThatMustBeUpdatedKeepsItsSplashAfterANetworkError) {
    const auto running = Serve("2", "2.0");
    ASSERT_TRUE(running);
    playtest::GameDriver game(On(*running, 21));
    ASSERT_EQ(game.failure(), "");
    ASSERT_TRUE(game.RunUntil([] { return DataSetup::UpdateRequired->valueOf() == 1; }, START_WAIT));

    game.game().gameManager()->OnServerDataError();
    game.Frame();
    ASSERT_EQ(game.mode(), int(ModeId::ErrorMsgNetwork));
    ASSERT_TRUE(playtest::TapWhenShown(game, "Screen_Message"));
    game.RunUntil([] { return false; }, LOGIN_WAIT);
    EXPECT_EQ(game.mode(), int(ModeId::SplashScreen));
    EXPECT_EQ(DataSetup::UpdateRequired->valueOf(), 1);
}

}  // namespace
}  // namespace sevenfold

/*
 * Runs the game's server layer against a real embedded server on loopback, covering login,
 * restored progress, queued writes, failed reads, leaderboards and clock correction. The fixture
 * owns the server and the recorders, while each test builds a Device from the same profile folder
 * and drives it by calling RunUntil, which advances the game clock and updates the server layer
 * and the store. Stopping and restarting the server on the same port and database simulates an
 * outage, and the host's log lines serve as evidence of which operations got through.
 */
#include "data/server/server_data.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <thread>

#include "data/analytics/game_analytics.h"
#include "data/save/local_data.h"
#include "data/server/device_credentials.h"
#include "data/server_error_handler.h"
#include "data/values/data_int.h"
#include "data/values/data_str.h"
#include "server/embedded_server.h"
#include "services/analytics/analytics_client.h"
#include "services/backend/remote_backend.h"
#include "tests/data/test_host.h"
#include "tests/server/restartable_port.h"

namespace sevenfold {
namespace {

using namespace std::chrono_literals;

constexpr double FRAME = 1.0 / 60;

// Counts calls instead of setting a flag, so a test can tell an error reported once from one
// reported repeatedly.
struct ErrorCounter : IServerErrorHandler {
    int errors = 0;
    void OnServerDataError() override { ++errors; }
};

// Keeps only the error reports, joined with spaces as id, message and user. The other events are
// dropped because no test here reads them.
struct AnalyticsRecorder : services::AnalyticsClient {
    std::vector<std::string> errors;
    void Start(const services::AnalyticsSettings&) override {}
    void ItemPurchased(double, const std::string&, int, const std::string&) override {}
    void CreditsSpent(double, bool, const std::string&, const std::string&) override {}
    void ReportError(const std::string& id, const std::string& message, const std::string& user) override {
        errors.push_back(id + " " + message + " " + user);
    }
};

// The game's side of the backend, from the save store down to a real server on loopback: one "device".
class Device {
public:
    // The initialisers run in member declaration order: the storage, the settings, the store, the
    // client and finally the server, which needs the earlier ones. The error counter is held by
    // address and has to outlive the Device.
    Device(const std::filesystem::path& profile, const services::Endpoint& endpoint, ErrorCounter& errors)
        : m_storage(profile),
          m_store({.generateBaseUserNick = [] { return std::string("Hero 1234"); },
                   .settingMusicOn = &m_music,
                   .settingSoundOn = &m_sound,
                   .settingNotifyOn = &m_notify,
                   .howPlayOpened = &m_howPlay}),
          m_client(endpoint),
          m_server(
              ServerDataLinks{
                  .localData = &m_store,
                  .errorHandler = &errors,
                  .settingUserId = &userId,
                  .avatarResource = [](int index) { return "Illustrations/Avatars/Avatar_" + std::to_string(index); }},
              m_client, LoadDeviceCredentials(m_storage).value()) {
        // The server takes the store's address when constructed, so the link in the other
        // direction can only be made once both exist.
        m_store.backend(&m_server);
        m_store.LoadPrefs();
        m_store.LoadSetup();
    }

    LocalData& store() { return m_store; }
    ServerData& server() { return m_server; }

    /// Frames of game time, each as long as the real time it took, until `done` holds.
    bool RunUntil(const std::function<bool()>& done, double game_seconds = 60) {
        auto& clock = engine::Host::current().clock();
        const double end = clock.time() + game_seconds;
        // The condition is tested before the time limit, so one that already holds runs no frame,
        // and one met in the final frame still counts as success. Tests that only want time to
        // pass give a condition that is never true and ignore the false result.
        while (!done()) {
            if (clock.time() > end) return false;
            std::this_thread::sleep_for(1ms);
            clock.Tick(FRAME);
            m_server.OnUpdate();
            m_store.Validate();
        }
        return true;
    }

    bool Drain() {
        // An empty queue is not sufficient by itself, since it says nothing about whether login
        // has finished.
        return RunUntil([&] { return m_server.IsReady() && m_server.pending() == 0; });
    }

    // Declared ahead of the server, which receives its address. It is public so that a test can
    // compare it with the id the server reports.
    DataStr userId{""};

private:
    engine::Storage m_storage;
    // The store receives pointers to these, so they must be declared before it to be constructed
    // first and destroyed last.
    DataInt m_music, m_sound, m_notify, m_howPlay;
    LocalData m_store;
    services::RemoteBackend m_client;
    // Being last, it is destroyed first, while the store and the client it was given still exist.
    ServerData m_server;
};

class ServerDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        config.address = "127.0.0.1";
        // Endpoint() and StartServer() read the port from this same config, so it must hold the
        // real port once the start below has succeeded.
        config.port = 0;
        config.database = host.profile().parent_path() / (host.profile().filename().string() + "-server.db");
        // The database sits beside the profile folder, not in it. Removing a leftover one, with
        // its certificate and key, means no account from an earlier run can make a first login
        // look like a returning player.
        std::filesystem::remove(config.database);
        std::filesystem::remove(host.profile().parent_path() /
                                (host.profile().filename().string() + "-server-cert.pem"));
        std::filesystem::remove(host.profile().parent_path() /
                                (host.profile().filename().string() + "-server-key.pem"));
        // Both sides begin at the same time, so the server's clock adds no offset of its own at
        // the start.
        serverClock.Set(host.clock().now());
        // Tests stop the server and start it again on its port.
        std::string error;
        running = server::testing::StartOnRestartablePort(
            config, [&] { return server::EmbeddedServer::Start(config, serverClock, error); });
        ASSERT_TRUE(running) << error;
        GameAnalytics::Bind(&analytics, nullptr);
    }
    // Runs before the fixture's members are destroyed, so GameAnalytics is not left pointing at a
    // dead recorder.
    void TearDown() override { GameAnalytics::Bind(nullptr, nullptr); }

    void StartServer() {
        std::string error;
        // Reuses the config unchanged: the same port keeps a Device's endpoint valid, and the same
        // database keeps its account.
        running = server::EmbeddedServer::Start(config, serverClock, error);
        ASSERT_TRUE(running) << error;
    }

    services::Endpoint Endpoint() const {
        // The certificate path comes from the running server, so the tests build their Device
        // before stopping it. The short timeouts let attempts against a stopped server fail
        // quickly.
        return {.host = "127.0.0.1",
                .port = config.port,
                .ca_file = running ? running->certificate().string() : ca,
                .connect_timeout = 1s,
                .request_timeout = 2s};
    }

    std::string ca;
    testing::TestHost host;
    server::ServerConfig config;
    server::ServerClock serverClock;
    std::unique_ptr<server::EmbeddedServer> running;
    // Devices are locals of the test bodies, so they are gone before this counter, whose address
    // they hold.
    ErrorCounter errors;
    AnalyticsRecorder analytics;
};

TEST_F(ServerDataTest, FirstStartCreatesTheAccountAndSendsTheLocalProfile) {
    Device device(host.profile(), Endpoint(), errors);
    // Created is already set by the loading in the Device constructor, before any contact with the
    // server.
    ASSERT_EQ(device.store().status(), LocalData::Status::Created);
    device.server().Start();
    ASSERT_TRUE(device.RunUntil([&] { return device.server().IsReady(); }));
    EXPECT_TRUE(device.server().GetServerUserInfo().NewlyCreated);
    EXPECT_EQ(device.server().versionLeast(), "1");
    EXPECT_EQ(device.userId.GetValueAsString(), device.server().GetPlayerServerId().value());
    EXPECT_TRUE(host.Logged("Login succeeded, least:1 build:1"));
    // Being ready only means that login is done. The nickname and avatar are sent afterwards, so
    // the queue has to empty before their log lines can be expected.
    ASSERT_TRUE(device.Drain());
    EXPECT_TRUE(host.Logged("ServerData operation succeeded: UpdateUserNickName:Hero 1234"));
    EXPECT_TRUE(host.Logged("ServerData operation succeeded: UpdateUserAvatarUrl:Illustrations/Avatars/Avatar_0"));

    // The secret that proves the device is kept apart from the saves, for its owner's eyes only.
    struct stat info {};
    ASSERT_EQ(::stat((host.profile() / DEVICE_SECRET_FILE).c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: 0600 is read and write for the
    // owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600U);
}

TEST_F(ServerDataTest, ADeviceWhoseSavesWereDeletedGetsItsProgressBackBeforeStartUpEnds) {
    {
        // The inner scope destroys this Device before its save files are deleted, so the next one
        // starts from disk alone.
        Device device(host.profile(), Endpoint(), errors);
        device.server().Start();
        ASSERT_TRUE(device.RunUntil([&] { return device.server().IsReady(); }));
        device.store().userTotalCoins(777);
        // The 777 coins must reach the server before the Device goes away, or there would be
        // nothing to restore.
        ASSERT_TRUE(device.Drain());
    }
    // Only the two save files are removed. The device secret stays in the profile, which is how
    // the next login reaches the same account instead of creating one.
    std::filesystem::remove(host.profile() / LocalData::FILENAME_SETUP);
    std::filesystem::remove(host.profile() / LocalData::FILENAME_PREFS);

    Device reinstalled(host.profile(), Endpoint(), errors);
    ASSERT_EQ(reinstalled.store().status(), LocalData::Status::Created);
    reinstalled.server().Start();
    ASSERT_TRUE(reinstalled.RunUntil([&] { return reinstalled.server().IsReady(); }));
    EXPECT_FALSE(reinstalled.server().GetServerUserInfo().NewlyCreated);
    // The status is already Restored when IsReady first holds, so the game does not begin with the
    // empty profile.
    EXPECT_EQ(reinstalled.store().status(), LocalData::Status::Restored);
    EXPECT_EQ(reinstalled.store().userTotalCoins(), 777);
    EXPECT_TRUE(host.Logged("User Data loaded from server, True"));

    // A later login, after a network error, leaves the running game's progress alone.
    reinstalled.store().userTotalCoins(900);
    reinstalled.server().Restart();
    ASSERT_TRUE(reinstalled.RunUntil([&] { return reinstalled.server().IsReady(); }));
    EXPECT_EQ(reinstalled.store().userTotalCoins(), 900);
    // A count of one shows that the second login did not load the server's copy over the 900
    // coins.
    EXPECT_EQ(std::count(host.lines.begin(), host.lines.end(), "User Data loaded from server, True"), 1);
}

TEST_F(ServerDataTest, AnOvertakenWriteIsDroppedAndTheNewestArrivesOnceTheServerIsBack) {
    Device device(host.profile(), Endpoint(), errors);
    device.server().Start();
    ASSERT_TRUE(device.RunUntil([&] { return device.server().IsReady(); }));
    ASSERT_TRUE(device.Drain());

    running.reset();
    // Both writes are of the same kind, so the later name makes this one obsolete while it waits
    // for the server.
    device.server().SubmitUserNickName("Old Name");
    device.server().SubmitUserNickName("New Name");
    // Long enough for the first to fail its three attempts and the second to start failing too.
    device.RunUntil([] { return false; }, 8);
    StartServer();
    ASSERT_TRUE(device.RunUntil([&] { return device.server().pending() == 0; }, 30));
    // One more second gives a late success for the old name the chance to appear in the log before
    // its absence is checked.
    device.RunUntil([] { return false; }, 1);
    EXPECT_FALSE(host.Logged("ServerData operation succeeded: UpdateUserNickName:Old Name"));
    EXPECT_TRUE(host.Logged("ServerData operation succeeded: UpdateUserNickName:New Name"));
    // Writes that fail during the outage are not reported to the error handler, unlike the failed
    // read in the next test.
    EXPECT_EQ(errors.errors, 0);
}

TEST_F(ServerDataTest, AFailedReadIsReportedOncePausesAndResumesAfterRestart) {
    Device device(host.profile(), Endpoint(), errors);
    device.server().Start();
    ASSERT_TRUE(device.RunUntil([&] { return device.server().IsReady(); }));

    running.reset();
    int pages = 0;
    const auto handler = [&](bool, const std::vector<services::LeaderboardEntry>&, int, DateTime, int) { ++pages; };
    device.server().GetLeaderboard(true, handler);
    device.server().GetLeaderboard(true, handler);  // already queued: no second request
    ASSERT_TRUE(device.RunUntil([&] { return errors.errors > 0; }, 20));
    // Keeps running past the first report, so that a repeated one would raise the count above 1.
    device.RunUntil([] { return false; }, 2);
    EXPECT_EQ(errors.errors, 1);
    EXPECT_TRUE(device.server().paused());
    ASSERT_EQ(analytics.errors.size(), 1U);
    // Only the first 36 characters are compared: the id, the operation and the start of its
    // argument. The remainder of the message and the user may vary.
    EXPECT_EQ(analytics.errors[0].substr(0, 36), "ERR_SERVER GetLeaderboardMembers:Tru");

    StartServer();
    // Requested while the server layer is paused, so the answer can arrive only after Restart.
    device.server().GetLeaderboard(false, handler);
    device.server().Restart();
    ASSERT_TRUE(device.RunUntil([&] { return pages == 1; }, 20));
    EXPECT_EQ(pages, 1);
}

TEST_F(ServerDataTest, TheLeaderboardPageFindsThePlayerAndTheOpponentSearchAnswersNoneWhenAlone) {
    Device device(host.profile(), Endpoint(), errors);
    device.server().Start();
    ASSERT_TRUE(device.RunUntil([&] { return device.server().IsReady(); }));
    device.server().SubmitLeaderboardScore(61);

    // Starts at -2 so that it differs from any answer, including a negative position for a player
    // who is not on the page.
    int own = -2;
    int64_t score = 0;
    device.server().GetLeaderboard(
        false, [&](bool top, const std::vector<services::LeaderboardEntry>& entries, int ownPosition, DateTime, int) {
            EXPECT_FALSE(top);
            own = ownPosition;
            // The position indexes the entries only when it is not negative.
            if (ownPosition >= 0) score = entries[ownPosition].stat_value;
        });
    bool answered = false;
    // Having no opponent is a valid answer, so a separate flag records that the callback ran, and
    // the "unset" start value proves that the empty result came from it.
    std::optional<std::string> opponent = "unset";
    device.server().FindOpponent([&](std::optional<std::string> id, auto, auto) {
        answered = true;
        opponent = id;
    });
    ASSERT_TRUE(device.RunUntil([&] { return own != -2 && answered; }));
    EXPECT_EQ(own, 0);
    EXPECT_EQ(score, 61);
    EXPECT_FALSE(opponent.has_value());
    EXPECT_TRUE(host.Logged("Server opponent not found"));
}

TEST_F(ServerDataTest, OnlyADeviceClockAMinuteOrMoreAheadIsCorrected) {
    Device device(host.profile(), Endpoint(), errors);
    // A positive device_ahead means the device is fast. Five minutes fast is corrected in full,
    // while five minutes slow or 30 seconds either way leaves the time as it is.
    const struct {
        std::chrono::seconds device_ahead;
        std::chrono::seconds corrected;
    } cases[] = {{5min, 5min}, {-5min, 0s}, {30s, 0s}, {-30s, 0s}};
    for (const auto& each : cases) {
        // With 5min, the server time passed in is five minutes before the device's, so UtcNow()
        // must then trail the device by 300 seconds. All cases share one Device, so the second
        // also shows that the first correction is withdrawn.
        device.server().OnGetServerTime(DeviceUtcNow() - each.device_ahead);
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(DeviceUtcNow() - ServerData::UtcNow()),
                  each.corrected)
            << each.device_ahead.count();
    }
    EXPECT_TRUE(host.Logged("ServerTime difference = -5 min, ignored."));
}

}  // namespace
}  // namespace sevenfold

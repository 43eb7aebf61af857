/*
 * Drives NetEmulator, the connection to a made-up opponent, through connecting, losing the
 * network, pausing and closing. Handler records what the emulator reports, Network stands in for
 * connectivity, and Seconds moves the host's clock and the emulator together, so waits of several
 * seconds pass at once.
 */
#include "battle/net/net_emulator.h"

#include <gtest/gtest.h>

#include <vector>

#include "meta/values.h"
#include "tests/battle/replay/battle_host.h"

namespace sevenfold {
namespace {

class Handler : public INetConnectHandler {
public:
    void SetNetOpponentInfo(const NetProps& props) override { opponent = props; }
    void OnNetStatusChanged(NetConnectStatus status, INetConnect&) override { statuses.push_back(status); }
    void OnNetCommand(const NetContent&) override { ++commands; }

    NetProps opponent;
    std::vector<NetConnectStatus> statuses;
    int commands = 0;
};

/// A probe whose network the test switches off and on; a probe is answered while the network is on.
struct Network {
    bool on = true;
    ConnectivityProbe Probe() {
        struct Ping : PingRequest {
            // The ping refers to the flag rather than copying it, so one sent while the network is
            // off counts as answered once it is on again.
            explicit Ping(const bool& network) : network(network) {}
            bool isDone() override { return network; }
            const bool& network;
        };
        // The callbacks hold this Network by pointer, so it must outlive any emulator that uses
        // the probe. As a fixture member it outlives those made in a test body.
        return {.reachable = [this] { return on; },
                .ping = [this](const std::string&) { return std::make_unique<Ping>(on); },
                .addresses = {"127.0.0.1:1"}};
    }
};

class NetEmulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataSetup::TitanPlayActive->SetValue(0);
        DataSetup::TutorialPlayMode->SetValue(0);
    }
    void Seconds(NetEmulator& emulator, float seconds) {
        constexpr float FRAME = 1.0f / 60.0f;
        for (float t = 0; t < seconds; t += FRAME) {
            // Update is given no time step, so the clock is ticked ahead of each call.
            engine::Host::current().clock().Tick(FRAME);
            emulator.Update();
        }
    }
    engine::Host host{testing::BattleHostSettings()};
    Handler handler;
    Network network;
};

TEST_F(NetEmulatorTest, AMadeUpOpponentAndATossForTheFirstMove) {
    NetEmulator emulator(handler, nullptr, network.Probe());
    emulator.Connect();
    EXPECT_EQ(std::get<std::string>(handler.opponent.at("UID")), "");
    EXPECT_TRUE(std::get<std::string>(handler.opponent.at("NNE")).starts_with("Hero "));
    EXPECT_EQ(std::get<int32_t>(handler.opponent.at("USL")), 1);
    ASSERT_EQ(handler.statuses.size(), 1u);
    // Either side may win the toss, so the test asks only for a status that starts play, not for
    // which one.
    EXPECT_TRUE(IsPlayStatus(handler.statuses[0]));
    emulator.EmulateReceive({});
    EXPECT_EQ(handler.commands, 1);
}

TEST_F(NetEmulatorTest, ALostNetworkIsReportedAndItsReturnToo) {
    NetEmulator emulator(handler, nullptr, network.Probe());
    emulator.Connect();
    network.on = false;
    Seconds(emulator, 2.5f);
    EXPECT_EQ(handler.statuses.back(), NetConnectStatus::ConnectLost);
    // While the connection is lost, a command does not reach the handler, so the count stays at
    // zero.
    emulator.EmulateReceive({});
    EXPECT_EQ(handler.commands, 0);
    network.on = true;
    Seconds(emulator, 8.0f);
    EXPECT_EQ(handler.statuses.back(), NetConnectStatus::PlayContinue);

    // A pause is a loss at once; play goes on at a check 4 to 7 s later.
    emulator.OnPause(true);
    EXPECT_EQ(handler.statuses.back(), NetConnectStatus::ConnectLost);
    emulator.OnPause(false);
    // 3.9 s stop just short of the earliest check at 4 s, and the 3.2 s after them reach 7.1, just
    // past the latest at 7 s.
    Seconds(emulator, 3.9f);
    EXPECT_EQ(handler.statuses.back(), NetConnectStatus::ConnectLost);
    Seconds(emulator, 3.2f);
    EXPECT_EQ(handler.statuses.back(), NetConnectStatus::PlayContinue);

    emulator.Close();
    EXPECT_EQ(handler.statuses.back(), NetConnectStatus::Closed);
}

TEST_F(NetEmulatorTest, NoNetworkAtTheStartFails) {
    network.on = false;
    NetEmulator emulator(handler, nullptr, network.Probe());
    // Connect reports the failure itself, without an Update, and no other status comes before it.
    emulator.Connect();
    EXPECT_EQ(handler.statuses, std::vector<NetConnectStatus>{NetConnectStatus::Failed});
}

TEST_F(NetEmulatorTest, TheTutorialAlwaysMovesFirst) {
    DataSetup::TitanPlayActive->SetValue(1);
    DataSetup::TutorialPlayMode->SetValue(1);
    // An ordinary start tosses for the first move, so a single pass could succeed by luck; ten in
    // a row from a fair toss would happen about once in a thousand runs.
    for (int i = 0; i < 10; ++i) {
        // A new handler each round keeps the list to the one status expected from that Connect.
        Handler tutorial;
        NetEmulator emulator(tutorial, nullptr, network.Probe());
        emulator.Connect();
        EXPECT_EQ(tutorial.statuses, std::vector<NetConnectStatus>{NetConnectStatus::PlayReadyFirst});
    }
}

}  // namespace
}  // namespace sevenfold

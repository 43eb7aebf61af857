/*
 * Runs NetConnect against a live room service, from the search for an opponent to the closing
 * handshake. A Side binds a device's credentials, a Recorder and the connection; the Recorder
 * keeps what the connection reports, and the tests read their results from it. Nothing moves by
 * itself: Frames ticks the host's clock, updates the sides and services hand-driven peers until a
 * condition holds. Where a test needs a known first player, it waits for LISTEN before the second
 * side connects. A LinkProxy gives a test a link it can stall or cut, or a port that stops
 * answering.
 */
#include "battle/net/room_connect.h"

#include <gtest/gtest.h>

#include "battle/net/net_wire.h"
#include "engine/core/host.h"
#include "server/embedded_server.h"
#include "services/room/remote_room_client.h"
#include "tests/battle/replay/battle_host.h"
#include "tests/server/link_proxy.h"
#include "tests/server/room_fixture.h"

namespace sevenfold {
namespace {

using nlohmann::json;
using Status = NetConnectStatus;
using server::testing::LinkProxy;
using server::testing::RoomUser;

/// The battle session's part: what it was told, and a close when the connection fails, as the session does.
class Recorder : public INetConnectHandler {
public:
    void SetNetOpponentInfo(const NetProps& props) override {
        opponent = props;
        // Judged when the opponent's data arrives: true if no status has come yet or the latest
        // one is not a play status. A later call overwrites both the data and the flag.
        opponentBeforeReady = statuses.empty() || !IsPlayStatus(statuses.back());
    }
    void OnNetStatusChanged(NetConnectStatus status, INetConnect& connect) override {
        statuses.push_back(status);
        // The status is stored before Close is called, so anything Close reports in turn lands
        // behind Failed in the list.
        if (status == Status::Failed) connect.Close();
    }
    void OnNetCommand(const NetContent& content) override { commands.push_back(content); }

    // Searches the whole history, so a status that was replaced between two checks, as ConnectLost
    // may be by ConnectRestore, is still found.
    bool Saw(Status status) const { return std::find(statuses.begin(), statuses.end(), status) != statuses.end(); }
    // An empty history reads as Pending, so a condition can poll this from the first frame on.
    Status last() const { return statuses.empty() ? Status::Pending : statuses.back(); }

    NetProps opponent;
    bool opponentBeforeReady = false;
    std::vector<Status> statuses;
    std::vector<NetContent> commands;
};

/// One device's side: its connection to the room service and the session's record of it.
struct Side {
    // Members are built in declaration order, and connect comes last because it is given the
    // handler and its factory reads device. The factory keeps the endpoint by value but holds
    // this, so a Side must stay where it was built.
    Side(const services::Endpoint& endpoint, int mode, const std::string& name)
        : device(services::Credentials::Generate().value()),
          connect(
              handler, mode, name, NetProps{{"NNE", name}, {"LVL", 3}},
              [endpoint, this](std::string_view app, std::string_view version, const std::string& nick,
                               const json& props) {
                  // Each call makes a new client with the same device id and secret, so a later
                  // client presents itself as the same user.
                  return std::make_unique<services::RemoteRoomClient>(
                      endpoint, std::string(app), std::string(version),
                      services::RoomClient::Player{
                          .user_id = device.device_id(), .secret = device.secret, .nick_name = nick, .props = props});
              }) {}

    services::Credentials device;
    Recorder handler;
    NetConnect connect;
};

// Builds a command without an order entry; the receiver finds one under NetConnect::KEY_ORDER.
// Operation(10) carries the list {10, 11}, so a received command can be told by its first number.
NetContent Operation(int value) { return {{1, 3}, {2, std::vector<int32_t>{value, value + 1}}}; }

// Adds to the live server a host whose clock the tests advance through Frames.
class RoomConnectTest : public server::testing::LiveServer {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    // Frames of game time, each with a little real time so that the network moves.
    bool Frames(std::initializer_list<Side*> sides, const std::function<bool()>& done, int frames = 6000,
                std::initializer_list<RoomUser*> users = {}) {
        // The condition is checked before each frame, so one that already holds costs no time. The
        // default of 6000 frames is 100 seconds of game time and at least 12 seconds of real time.
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            engine::Host::current().clock().Tick(FRAME);
            for (Side* side : sides) side->connect.Update();
            for (RoomUser* user : users) user->client.Service();
            // Two real milliseconds stand against about 16.7 of game time, so the game clock runs
            // at most some eight times faster than the network's.
            std::this_thread::sleep_for(std::chrono::milliseconds{2});
        }
        // The last frame may have fulfilled the condition, hence one more check. A condition that
        // is always false simply runs the given number of frames.
        return done();
    }

    bool Established(Side& a, Side& b) {
        return Frames({&a, &b}, [&] { return IsPlayStatus(a.handler.last()) && IsPlayStatus(b.handler.last()); });
    }

    // Changes the port alone; the rest of the endpoint stays that of the server behind the proxy.
    services::Endpoint Through(const LinkProxy& proxy) const {
        services::Endpoint endpoint = Endpoint();
        endpoint.port = proxy.port();
        return endpoint;
    }

    engine::Host host{testing::BattleHostSettings()};
};

TEST_F(RoomConnectTest, TheRoomsFirstPlayerMovesFirstAndCommandsTravelBothWays) {
    Side first(Endpoint(), 2, "Ann");
    first.connect.Connect();
    // Ann must be waiting in the room before Bob connects, otherwise it would be open which of
    // them moves first.
    ASSERT_TRUE(Frames({&first}, [&] { return first.connect.duplexState() == NetConnect::DuplexState::LISTEN; }));
    Side second(Endpoint(), 2, "Bob");
    second.connect.Connect();
    ASSERT_TRUE(Established(first, second));
    // Comparing the whole list also proves that no other status came before or after the ready
    // one.
    EXPECT_EQ(first.handler.statuses, (std::vector<Status>{Status::PlayReadyFirst}));
    EXPECT_EQ(second.handler.statuses, (std::vector<Status>{Status::PlayReadySecond}));
    EXPECT_TRUE(first.handler.opponentBeforeReady);
    EXPECT_EQ(std::get<std::string>(first.handler.opponent.at("NNE")), "Bob");
    EXPECT_EQ(std::get<std::string>(second.handler.opponent.at("NNE")), "Ann");
    EXPECT_EQ(first.connect.opponentId(), second.device.device_id());

    first.connect.SendCommand(Operation(10));
    first.connect.SendCommand(Operation(20));
    ASSERT_TRUE(Frames({&first, &second}, [&] { return second.handler.commands.size() == 2; }));
    second.connect.SendCommand(Operation(30));
    ASSERT_TRUE(Frames({&first, &second}, [&] { return first.handler.commands.size() == 1; }));
    EXPECT_EQ(std::get<std::vector<int32_t>>(second.handler.commands[1].at(2)), (std::vector<int32_t>{20, 21}));
    // Both sides' commands share one count: 10 and 20 took orders 1 and 2, so Bob's first command
    // is order 3, and both ends then stand at 3.
    EXPECT_EQ(std::get<int32_t>(first.handler.commands[0].at(NetConnect::KEY_ORDER)), 3);
    EXPECT_EQ(first.connect.commandOrder(), 3);
    EXPECT_EQ(second.connect.commandOrder(), 3);

    // The closing handshake: both end closed.
    second.connect.Close();
    ASSERT_TRUE(Frames({&first, &second}, [&] {
        return first.handler.last() == Status::Closed && second.handler.last() == Status::Closed;
    }));
    // The second status from the end: Ann did not start the closing, so she hears Termination
    // before Closed.
    EXPECT_EQ(first.handler.statuses.end()[-2], Status::Termination);
}

TEST_F(RoomConnectTest, NobodyOfTheModeGivesABotAndAnUnreachableServiceFails) {
    // The modes differ, so the two searches do not meet although they run at the same time.
    Side lonely(Endpoint(), 3, "Ann");
    Side other(Endpoint(), 4, "Bob");
    lonely.connect.Connect();
    other.connect.Connect();
    const double start = engine::Host::current().clock().time();
    ASSERT_TRUE(Frames({&lonely, &other}, [&] {
        return lonely.handler.last() == Status::Abandoned && other.handler.last() == Status::Abandoned;
    }));
    // A wait, one more search and a second wait.
    EXPECT_NEAR(engine::Host::current().clock().time() - start, 2 * NetConnect::TIME_LIMIT, 1.0);

    services::Endpoint nowhere = Endpoint();
    {
        // The proxy lends its port and ends with this block, which leaves the endpoint pointing at
        // a port where it no longer listens.
        LinkProxy proxy(config.port);
        nowhere.port = proxy.port();
    }
    Side unreachable(nowhere, 3, "Cid");
    unreachable.connect.Connect();
    ASSERT_TRUE(Frames({&unreachable}, [&] { return unreachable.handler.last() == Status::Failed; }));
}

TEST(PrivateRoomConnect, TheBotTakesOverAfterAboutSixSeconds) {
    engine::Host host{testing::BattleHostSettings()};
    // The process id keeps the folders of test runs going on at once apart.
    const auto folder = std::filesystem::temp_directory_path() / ("sevenfold-private-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        // The block destroys the side first and the server second, both before the folder is
        // removed.
        std::string error;
        auto embedded = server::EmbeddedServer::StartPrivate(folder, "1", "1", error);
        ASSERT_TRUE(embedded) << error;
        Side side({.host = embedded->host(), .port = embedded->port(), .ca_file = embedded->certificate().string()}, 1,
                  "Solo");
        side.connect.Connect();
        const double start = host.clock().time();
        // At most 1200 frames, which is 20 seconds of game time. This test stands outside the
        // fixture and so drives the clock itself.
        for (int frame = 0; frame < 1200 && side.handler.last() != Status::Abandoned; ++frame) {
            host.clock().Tick(1.0f / 60.0f);
            side.connect.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds{2});
        }
        EXPECT_EQ(side.handler.last(), Status::Abandoned);
        EXPECT_NEAR(host.clock().time() - start, 2 * NetConnect::TIME_RESET_1, 0.5);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(RoomConnectTest, CommandsLostWithALinkAreReplayedOnRejoin) {
    LinkProxy proxy(config.port);
    // Ann connects directly and Bob through the proxy, so stalling or cutting it breaks Bob's link
    // alone.
    Side creator(Endpoint(), 5, "Ann");
    creator.connect.Connect();
    ASSERT_TRUE(Frames({&creator}, [&] { return creator.connect.duplexState() == NetConnect::DuplexState::LISTEN; }));
    Side joiner(Through(proxy), 5, "Bob");
    joiner.connect.Connect();
    ASSERT_TRUE(Established(creator, joiner));
    for (int i = 0; i < 10; ++i) {
        Side& sender = i % 2 == 0 ? creator : joiner;
        Side& receiver = i % 2 == 0 ? joiner : creator;
        const size_t before = receiver.handler.commands.size();
        sender.connect.SendCommand(Operation(i));
        // Each command is awaited before the next is sent, which fixes the orders: Ann sends 1, 3,
        // 5, 7 and 9, Bob the even ones up to 10.
        ASSERT_TRUE(Frames({&creator, &joiner}, [&] { return receiver.handler.commands.size() == before + 1; }));
    }
    // Two commands that never get through, then the link breaks.
    proxy.Stall(true);
    joiner.connect.SendCommand(Operation(100));
    joiner.connect.SendCommand(Operation(101));
    // Ten frames let the two commands leave Bob while the proxy holds them back; the result is
    // false by design and is ignored.
    Frames(
        {&creator, &joiner}, [] { return false; }, 10);
    // The cut comes before the stall is lifted, since the held commands could otherwise still
    // arrive over the old link.
    proxy.Cut();
    proxy.Stall(false);
    ASSERT_TRUE(Frames({&creator, &joiner}, [&] {
        return creator.handler.last() == Status::PlayContinue && joiner.handler.last() == Status::PlayContinue;
    }));
    EXPECT_TRUE(joiner.handler.Saw(Status::ConnectLost));
    EXPECT_TRUE(joiner.handler.Saw(Status::ConnectRestore));
    EXPECT_TRUE(creator.handler.Saw(Status::OpponentLost));
    // Five commands from before the break and the two replayed ones; a lost or doubled command
    // would change the count.
    ASSERT_EQ(creator.handler.commands.size(), 7u);
    EXPECT_EQ(std::get<std::vector<int32_t>>(creator.handler.commands[5].at(2)), (std::vector<int32_t>{100, 101}));
    EXPECT_EQ(std::get<std::vector<int32_t>>(creator.handler.commands[6].at(2)), (std::vector<int32_t>{101, 102}));
    // Ten alternating commands and two replayed ones make 12 on both ends.
    EXPECT_EQ(creator.connect.commandOrder(), 12);
    EXPECT_EQ(joiner.connect.commandOrder(), 12);
    // And play goes on.
    creator.connect.SendCommand(Operation(200));
    ASSERT_TRUE(Frames({&creator, &joiner}, [&] { return joiner.handler.commands.size() == 6; }));
}

TEST_F(RoomConnectTest, WhatABrokenPeerSendsEndsInFailure) {
    constexpr int MODE = 6;
    struct Case {
        const char* what;
        int code;
        json content;
    };
    // A peer's first command has order 1, so 7 is out of order. Keys are strings in JSON, and the
    // recovery cases pair an order under "0" with a table of commands under "1".
    const Case cases[] = {
        {"a command out of order", NetConnect::EVENT_COMMAND, {{"0", 7}}},
        {"a command without its order", NetConnect::EVENT_COMMAND, {{"1", 3}}},
        {"a command that is no table", NetConnect::EVENT_COMMAND, "move"},
        {"a command of strange values", NetConnect::EVENT_COMMAND, {{"0", 1}, {"2", {{"x", {1, 2}}}}}},
        {"a command with a key beyond a byte", NetConnect::EVENT_COMMAND, {{"0", 1}, {"300", 1}}},
        {"an order beyond the integers", NetConnect::EVENT_COMMAND, {{"0", 1LL << 40}}},
        {"an order comparison that is no number", NetConnect::EVENT_STO_CMP, "many"},
        {"recovery without its order", NetConnect::EVENT_STO_SET, {{"1", json::object()}}},
        {"recovery without commands", NetConnect::EVENT_STO_SET, {{"0", 2}}},
        {"recovery short of commands", NetConnect::EVENT_STO_SET, {{"0", 3}, {"1", {{"0", {{"0", 1}}}}}}},
        {"recovery far ahead", NetConnect::EVENT_STO_SET, {{"0", 2147483647}, {"1", {{"0", {{"0", 1}}}}}}},
        {"recovery of a broken command", NetConnect::EVENT_STO_SET, {{"0", 1}, {"1", {{"0", {{"0", "x"}, {"z", 1}}}}}}},
        {"recovery that is a list", NetConnect::EVENT_STO_SET, json::array({1, 2, 3})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a new side and a new peer, as each connection ends in failure.
        Side side(Endpoint(), MODE, "Ann");
        side.connect.Connect();
        ASSERT_TRUE(Frames({&side}, [&] { return side.connect.duplexState() == NetConnect::DuplexState::LISTEN; }));
        // The peer speaks the handshake by hand, then breaks the protocol.
        RoomUser peer(Endpoint(), "Eve", std::string(NetConnect::APPID));
        ASSERT_TRUE(peer.client.ConnectToRegionMaster("us"));
        ASSERT_TRUE(Frames({&side}, [&] { return peer.heard.Saw("master"); }, 600, {&peer}));
        ASSERT_TRUE(peer.Join(MODE));
        ASSERT_TRUE(Frames({&side}, [&] { return peer.client.in_room(); }, 600, {&peer}));
        // Two players confirm that the peer landed in this side's room and not in one of its own.
        ASSERT_EQ(peer.client.player_count(), 2);
        peer.client.RaiseEvent(NetConnect::EVENT_SYN, json());
        // Any event counts as the answer to SYN; the ACK then completes the handshake and makes
        // the side ready.
        ASSERT_TRUE(Frames({&side}, [&] { return !peer.heard.events.empty(); }, 600, {&peer}));
        peer.client.RaiseEvent(NetConnect::EVENT_ACK, json());
        ASSERT_TRUE(Frames({&side}, [&] { return side.handler.last() == Status::PlayReadyFirst; }, 600, {&peer}));
        peer.client.RaiseEvent(c.code, c.content);
        // Saw is used because the Recorder closes on Failed, and further statuses may follow.
        ASSERT_TRUE(Frames({&side}, [&] { return side.handler.Saw(Status::Failed); }, 600, {&peer}));
        // The malformed content must not reach the session, not even in part.
        EXPECT_TRUE(side.handler.commands.empty());
    }
}

}  // namespace
}  // namespace sevenfold

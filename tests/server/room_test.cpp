/*
 * Checks the room service with real clients: who is matched with whom, the order of events, how
 * places are held and lost, and what becomes of senders that break the rules. Players first reach
 * the master server and then join by mode, and each step is awaited by pumping before the next. A
 * proxy in front of the server cuts or stalls the link of the players routed through it, and a raw
 * TLS client sends what the real client would not.
 */
#include <gtest/gtest.h>

#include <asio.hpp>
#include <asio/ssl.hpp>

#include "server/embedded_server.h"
#include "services/wire/frame.h"
#include "tests/server/link_proxy.h"
#include "tests/server/room_fixture.h"

namespace server::testing {
namespace {

using nlohmann::json;
namespace room = services::wire::room;

class RoomTest : public LiveServer {
protected:
    // Only the port changes, so the certificate is still checked against the same host, and only
    // users given this endpoint feel what the proxy does.
    services::Endpoint Through(const LinkProxy& proxy) const {
        services::Endpoint endpoint = Endpoint();
        endpoint.port = proxy.port();
        return endpoint;
    }

    static bool ToMaster(RoomUser& user) {
        return user.client.ConnectToRegionMaster("us") && PumpRooms({&user}, [&] { return user.heard.Saw("master"); });
    }

    // Both on the master server and in one room of `mode`, `first` having made it.
    static void Meet(RoomUser& first, RoomUser& second, int mode = 1) {
        // The first user is seen inside its room before the second asks; otherwise each might find
        // no room and make one. A failed assertion leaves only this function, not the test that
        // called it.
        ASSERT_TRUE(ToMaster(first));
        ASSERT_TRUE(ToMaster(second));
        ASSERT_TRUE(first.Join(mode));
        ASSERT_TRUE(PumpRooms({&first}, [&] { return first.client.in_room(); }));
        ASSERT_TRUE(second.Join(mode));
        // Waits for both views, since the second can be inside before the first has heard of it.
        ASSERT_TRUE(PumpRooms({&first, &second}, [&] {
            return second.client.in_room() && first.heard.Saw("entered " + second.client.LocalPlayer()->nick_name);
        }));
    }
};

TEST_F(RoomTest, TwoOfOneModeMeetSeeEachOtherAndHearEveryEventInOrder) {
    RoomUser a(Endpoint(), "Ann");
    RoomUser b(Endpoint(), "Bob");
    Meet(a, b);
    ASSERT_EQ(b.client.player_count(), 2);
    const services::RoomPlayer* seen = b.client.OtherPlayer();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->nick_name, "Ann");
    EXPECT_EQ(seen->user_id, a.credentials.device_id());
    EXPECT_EQ(seen->props, (json{{"level", 3}}));
    EXPECT_EQ(a.client.OtherPlayer()->user_id, b.credentials.device_id());

    constexpr int EVENTS = 50;
    for (int i = 0; i < EVENTS; ++i) ASSERT_TRUE(a.client.RaiseEvent(8, json{{"0", i}}));
    a.client.SendOutgoingCommands();
    ASSERT_TRUE(PumpRooms({&a, &b}, [&] { return b.heard.events.size() == EVENTS; }));
    // Event `i` carries the number `i`, so a lost, doubled or swapped event breaks the match. The
    // sender's own list stays empty: events are not echoed to it.
    for (int i = 0; i < EVENTS; ++i) EXPECT_EQ(b.heard.events[i].second.at("0"), i);
    EXPECT_TRUE(a.heard.events.empty());
}

TEST_F(RoomTest, PlayersOfAnotherModeApplicationOrDeviceNeverMeet) {
    const auto device = services::Credentials::Generate().value();
    struct Case {
        const char* what;
        std::string app;
        int mode;
        bool same_device;
    };
    // Each case differs from Ann's mode 1, application "app" and own device in one point only, so
    // that point alone must keep the two apart.
    for (const Case& c : {Case{"mode", "app", 2, false}, Case{"application", "other", 1, false},
                          Case{"the same device", "app", 1, true}}) {
        SCOPED_TRACE(c.what);
        RoomUser a(Endpoint(), "Ann", "app", device);
        RoomUser b(Endpoint(), "Bob", c.app, c.same_device ? std::optional(device) : std::nullopt);
        ASSERT_TRUE(ToMaster(a));
        ASSERT_TRUE(ToMaster(b));
        ASSERT_TRUE(a.Join(1));
        ASSERT_TRUE(PumpRooms({&a}, [&] { return a.client.in_room(); }));
        ASSERT_TRUE(b.Join(c.mode));
        ASSERT_TRUE(PumpRooms({&a, &b}, [&] { return b.client.in_room(); }));
        // Both are in a room by now, so a count of one on each side means two separate rooms.
        EXPECT_EQ(b.client.player_count(), 1);
        EXPECT_EQ(a.client.player_count(), 1);
    }
}

TEST_F(RoomTest, AClosedRoomTakesNobodyNew) {
    RoomUser a(Endpoint(), "Ann");
    RoomUser b(Endpoint(), "Bob");
    Meet(a, b);
    b.client.SetRoomFlags(false, false);
    b.client.SendOutgoingCommands();
    // A third player of the mode who comes after the room closed makes a room of its own.
    RoomUser c(Endpoint(), "Cid");
    // The condition never holds, so this pumps for 200 ms and returns false, as expected. That
    // gives the closing time to reach the server before the third player asks.
    ASSERT_TRUE(PumpRooms(
                    {&a, &b}, [] { return false; }, std::chrono::milliseconds{200}) == false);
    ASSERT_TRUE(ToMaster(c));
    ASSERT_TRUE(c.Join(1));
    ASSERT_TRUE(PumpRooms({&c}, [&] { return c.client.in_room(); }));
    EXPECT_EQ(c.client.player_count(), 1);
}

TEST_F(RoomTest, OnlyTheDeviceSecretOpensTheDoor) {
    const auto device = services::Credentials::Generate().value();
    const auto thief = services::Credentials::Generate().value();
    // One device's id with another's secret. The server has seen neither before, so the mismatch
    // itself must be refused, without any stored account to compare with.
    services::RemoteRoomClient client(Endpoint(), "app", "1",
                                      {.user_id = device.device_id(), .secret = thief.secret, .nick_name = "Eve"});
    RoomRecorder heard;
    client.listener(&heard);
    ASSERT_TRUE(client.ConnectToRegionMaster("us"));
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds{5};
    while (heard.log.size() < 2 && std::chrono::steady_clock::now() < give_up) {
        client.Service();
        std::this_thread::sleep_for(std::chrono::milliseconds{2});
    }
    // Comparing the whole log also shows that the client never reached the master server.
    EXPECT_EQ(heard.log, (std::vector<std::string>{"connected", "disconnected DisconnectByServer"}));
}

TEST_F(RoomTest, APlaceIsHeldForItsDeviceAndGivenUpWhenItStaysAway) {
    LinkProxy proxy(config.port);
    RoomUser a(Through(proxy), "Ann");
    RoomUser b(Endpoint(), "Bob");
    Meet(a, b);
    proxy.Cut();
    // Both ends must have noticed the cut before the rejoin: Bob that the place is now only held,
    // and Ann's client that it is out.
    ASSERT_TRUE(PumpRooms({&a, &b}, [&] { return b.heard.Saw("left Ann inactive") && !a.client.in_room(); }));
    ASSERT_TRUE(a.client.ReconnectAndRejoin());
    ASSERT_TRUE(PumpRooms({&a, &b}, [&] { return a.client.in_room() && b.heard.Saw("entered Ann rejoin"); }));
    EXPECT_TRUE(a.client.rejoined());
    // An event sent after the return shows that the new connection is really part of the room
    // again, not merely reported so.
    ASSERT_TRUE(b.client.RaiseEvent(3, 12));
    ASSERT_TRUE(PumpRooms({&a, &b}, [&] { return !a.heard.events.empty(); }));

    // A place held for a short time only: it goes for good once that has passed.
    RoomUser c(Through(proxy), "Cid");
    RoomUser d(Endpoint(), "Dee");
    ASSERT_TRUE(ToMaster(c));
    ASSERT_TRUE(ToMaster(d));
    // Mode 5 keeps this pair away from Ann and Bob's room. The place is held for 300 ms instead of
    // the default 20 seconds, so the test can wait for it to lapse.
    ASSERT_TRUE(c.Join(5, 300));
    ASSERT_TRUE(PumpRooms({&c}, [&] { return c.client.in_room(); }));
    ASSERT_TRUE(d.Join(5, 300));
    ASSERT_TRUE(PumpRooms({&c, &d}, [&] { return d.client.in_room(); }));
    proxy.Cut();
    // Leaving is told in two steps: "left Cid inactive" when the link drops, then plain "left Cid"
    // when the 300 ms are over. Only after the second is the rejoin sure to come too late.
    ASSERT_TRUE(PumpRooms({&c, &d}, [&] { return d.heard.Saw("left Cid"); }));
    EXPECT_TRUE(d.heard.Saw("left Cid inactive"));
    ASSERT_TRUE(c.client.ReconnectAndRejoin());
    ASSERT_TRUE(PumpRooms({&c}, [&] { return c.heard.log.back().starts_with("rejoin failed"); }));
}

TEST_F(RoomTest, AQuietPlayerOrLinkIsNoticedWithinFiveSeconds) {
    LinkProxy proxy(config.port);
    {
        // One stops pumping: the other hears that it left.
        RoomUser a(Endpoint(), "Ann");
        RoomUser b(Endpoint(), "Bob");
        Meet(a, b);
        const auto start = std::chrono::steady_clock::now();
        // Only Bob is pumped. Ann's client still exists with its connection open, so her silence
        // is all the server has to go by.
        ASSERT_TRUE(PumpRooms({&b}, [&] { return b.heard.Saw("left Ann inactive"); }));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{5});
    }
    {
        // The link goes silent: both ends notice.
        RoomUser a(Through(proxy), "Ann");
        RoomUser b(Endpoint(), "Bob");
        Meet(a, b);
        // Unlike a cut, a stall closes nothing, so each end has to conclude from the silence that
        // the other is gone.
        proxy.Stall(true);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(PumpRooms({&a, &b}, [&] {
            return b.heard.Saw("left Ann inactive") && a.heard.log.back().starts_with("disconnected");
        }));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds{5});
        proxy.Stall(false);
    }
}

// A bare connection that says what it likes.
class RawClient {
public:
    RawClient(const services::Endpoint& endpoint) : m_tls(asio::ssl::context::tls_client), m_stream(m_io, m_tls) {
        m_tls.load_verify_file(endpoint.ca_file);
        m_stream.set_verify_mode(asio::ssl::verify_peer);
        m_stream.lowest_layer().connect({asio::ip::make_address(endpoint.host), endpoint.port});
        m_stream.handshake(asio::ssl::stream_base::client);
    }

    void Send(const json& message) {
        // The message must be one that can be encoded, as the result is used unchecked. Write
        // errors are ignored because the server may hang up halfway through, which is what the
        // tests wait for.
        const auto frame = services::wire::EncodeFrame(message);
        asio::error_code ignored;
        asio::write(m_stream, asio::buffer(*frame), ignored);
    }

    void SendBytes(const std::string& bytes) {
        asio::error_code ignored;
        asio::write(m_stream, asio::buffer(bytes), ignored);
    }

    // Reads until the server hangs up; how long that took.
    std::chrono::milliseconds WaitForHangUp() {
        const auto start = std::chrono::steady_clock::now();
        // Whatever the server still sends is read and dropped; only the error that ends the stream
        // counts. There is no time limit here, so a server that never hangs up would block the
        // test.
        std::array<char, 4096> chunk{};
        asio::error_code error;
        while (!error) m_stream.read_some(asio::buffer(chunk), error);
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    }

    void Hello(const services::Credentials& device) {
        Send(json{{"op", room::op::HELLO},
                  {"app", "app"},
                  {"version", "1"},
                  {"device", device.device_id()},
                  {"secret", device.secret},
                  {"name", "Raw"}});
    }

private:
    asio::io_context m_io;
    asio::ssl::context m_tls;
    asio::ssl::stream<asio::ip::tcp::socket> m_stream;
};

TEST_F(RoomTest, ABadSenderLosesItsConnectionAndNobodyElseAnything) {
    RoomUser b(Endpoint(), "Bob");
    ASSERT_TRUE(ToMaster(b));
    ASSERT_TRUE(b.Join(1));
    ASSERT_TRUE(PumpRooms({&b}, [&] { return b.client.in_room(); }));

    // Matches the room Bob waits in. A `playerTtl` of 0 asks for no place to be held after the
    // hang-up, so the dropped sender does not keep Bob's room full for the next case.
    const json join{{"op", room::op::JOIN}, {"expected", {{"mid", 1}}}, {"props", {{"mid", 1}}}, {"playerTtl", 0}};
    const json event{{"op", room::op::EVENT}, {"code", 8}, {"content", {{"0", 1}}}};
    struct Case {
        const char* what;
        std::function<void(RawClient&)> misbehave;
    };
    // The oversized frame and the flood join first, since an event from outside a room is an
    // offence by itself and would hide the one being tested. The flood's events are each allowed;
    // only their number is wrong. The last case gives its length, 7, because the text starts with
    // zero bytes: four of prefix and three of body.
    const Case cases[] = {
        {"an event from outside a room", [&](RawClient& raw) { raw.Send(event); }},
        {"an unknown operation",
         [&](RawClient& raw) {
             raw.Send(json{{"op", "room.everything"}});
         }},
        {"an oversized frame",
         [&](RawClient& raw) {
             raw.Send(join);
             raw.Send(json{{"op", room::op::EVENT}, {"code", 8}, {"content", std::string(100'000, 'x')}});
         }},
        {"a flood",
         [&](RawClient& raw) {
             raw.Send(join);
             for (int i = 0; i < 500; ++i) raw.Send(event);
         }},
        {"a frame that is not a message", [&](RawClient& raw) { raw.SendBytes(std::string("\0\0\0\3abc", 7)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case has a new connection and a new device, so no case inherits the standing of
        // the one before.
        RawClient raw(Endpoint());
        raw.Hello(services::Credentials::Generate().value());
        c.misbehave(raw);
        EXPECT_LT(raw.WaitForHangUp(), std::chrono::milliseconds{2000});
        // The room's player is still there and still heard.
        ASSERT_TRUE(PumpRooms(
                        {&b}, [] { return false; }, std::chrono::milliseconds{100}) == false);
        EXPECT_TRUE(b.client.in_room());
        EXPECT_FALSE(b.heard.Saw("disconnected DisconnectByServer"));
    }
}

TEST(PrivateRoomService, HangsUpOnceTheTransportIsUp) {
    // The process id in the name keeps test processes running side by side out of each other's
    // folder. The inner block ends the client and the server before the folder is removed.
    const auto folder = std::filesystem::temp_directory_path() / ("sevenfold-private-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    {
        std::string error;
        auto embedded = EmbeddedServer::StartPrivate(folder, "1", "1", error);
        ASSERT_TRUE(embedded) << error;
        const auto device = services::Credentials::Generate().value();
        services::RemoteRoomClient client(
            {.host = embedded->host(), .port = embedded->port(), .ca_file = embedded->certificate().string()}, "app",
            "1", {.user_id = device.device_id(), .secret = device.secret, .nick_name = "Solo"});
        RoomRecorder heard;
        client.listener(&heard);
        ASSERT_TRUE(client.ConnectToRegionMaster("us"));
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds{5};
        while (heard.log.size() < 2 && std::chrono::steady_clock::now() < give_up) {
            client.Service();
            std::this_thread::sleep_for(std::chrono::milliseconds{2});
        }
        // The same log as for a wrong secret, though the secret here is the device's own: this
        // server turns away any room client once the connection is up.
        EXPECT_EQ(heard.log, (std::vector<std::string>{"connected", "disconnected DisconnectByServer"}));
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace server::testing

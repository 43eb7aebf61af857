/*
 * Puts a live server and its clients through failures over real sockets: bad logins and names,
 * broken frames, certificates that do not verify, used-up descriptors, failing writes, a stopped
 * server and a mute one. Several tests follow the refusal with a request that has to succeed,
 * which shows that the failure stayed where it belonged. The server shares the test's process, so
 * a resource limit set here binds both and is lifted before the next normal request. The last test
 * checks the way of analytics events into the database.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <csignal>

#include "server/certificate.h"
#include "server/store.h"
#include "services/analytics/remote_analytics.h"
#include "services/net/channel.h"
#include "services/wire/frame.h"
#include "tests/server/live_server.h"

namespace server::testing {
namespace {

using services::Done;
using services::NewWriteToken;

// A TLS connection that sends what the test says, byte for byte.
class RawConnection {
public:
    // Returns with the handshake done. These overloads take no error code, so a failed connect or
    // handshake throws and ends the test there.
    RawConnection(std::uint16_t port, const std::filesystem::path& ca) : m_stream(m_io, m_tls) {
        m_tls.load_verify_file(ca.string());
        m_stream.set_verify_mode(asio::ssl::verify_peer);
        m_stream.lowest_layer().connect({asio::ip::make_address("127.0.0.1"), port});
        m_stream.handshake(asio::ssl::stream_base::client);
    }

    void Send(std::string_view bytes) { asio::write(m_stream, asio::buffer(bytes)); }

    /// True when the server closes the connection before sending anything.
    bool ClosedByServer() {
        std::array<char, 64> buffer{};
        asio::error_code error;
        // Blocks with no limit of its own: the server has to end the wait. A single byte of reply
        // makes `got` 1 and the result false.
        const std::size_t got = m_stream.read_some(asio::buffer(buffer), error);
        return got == 0 && error;
    }

private:
    // The stream is built on the context and the TLS settings, so both are declared before it and
    // outlive it.
    asio::io_context m_io;
    asio::ssl::context m_tls{asio::ssl::context::tls_client};
    asio::ssl::stream<asio::ip::tcp::socket> m_stream;
};

// Makes a blocking call of the channel's callback by pumping until the answer is in. After ten
// seconds it gives back a reply with the error "no answer", so the test goes on to its
// expectations instead of hanging.
services::Reply Ask(services::Channel& channel, nlohmann::json request) {
    std::optional<services::Reply> reply;
    channel.Send(std::move(request), [&](services::Reply answer) { reply = std::move(answer); });
    const auto give_up = std::chrono::steady_clock::now() + 10s;
    while (!reply && std::chrono::steady_clock::now() < give_up) {
        channel.Pump();
        std::this_thread::sleep_for(1ms);
    }
    return reply.value_or(services::Reply{.error = "no answer"});
}

TEST_F(LiveServer, AWrongSecretOrNoLoginIsRefused) {
    auto owner = NewPlayer("Owner");
    services::Channel channel(Endpoint());
    // A fresh pair the server has never seen: its secret is wrong for the owner's device, and its
    // own device is unknown in the last request.
    const auto other = services::Credentials::Generate().value();
    // Asks with `create` set, so this also shows that a known device with a wrong secret is not
    // simply given a new account.
    const services::Reply wrong =
        Ask(channel,
            {{"op", "login"}, {"device", owner.credentials.device_id()}, {"secret", other.secret}, {"create", true}});
    EXPECT_FALSE(wrong.ok);
    EXPECT_EQ(wrong.code, "bad_credentials");
    // Goes over the same channel, so the failed login must not have left it logged in.
    const services::Reply anonymous = Ask(channel, {{"op", "userData.get"}, {"keys", {"DataMain"}}});
    EXPECT_EQ(anonymous.code, "not_logged_in");
    // The pair matches here, and `create` is false, so the one thing wrong is that no account
    // exists.
    const services::Reply unknown =
        Ask(channel, {{"op", "login"}, {"device", other.device_id()}, {"secret", other.secret}, {"create", false}});
    EXPECT_EQ(unknown.code, "no_account");
}

TEST_F(LiveServer, OverlongOrUnprintableNamesAreRefusedAndChangeNothing) {
    auto player = NewPlayer("Short Name");
    const struct {
        const char* what;
        std::string name;
    } cases[] = {{"too long", std::string(33, 'a')}, {"control character", "Evil\nName"}};
    for (const auto& each : cases) {
        EXPECT_FALSE(
            (Await<Done>(*player.client,
                         [&](auto done) { player.client->UpdateDisplayName(NewWriteToken(), each.name, done); })
                 .ok()))
            << each.what;
    }
    // Logs in again to read the name the server holds; a name that was refused but stored all the
    // same would show up here.
    const auto login = LogIn(*player.client, player.credentials);
    EXPECT_EQ(login.display_name, "Short Name");
}

TEST_F(LiveServer, BadFramesAndSilenceCloseOnlyTheirOwnConnection) {
    auto bystander = NewPlayer("Bystander");
    const auto ca = folder() / "test-cert.pem";
    // The first four bytes of a frame are its length, highest byte first. This one announces
    // 2,147,483,647 bytes and sends none of them.
    const std::string oversized{'\x7f', '\xff', '\xff', '\xff'};
    // Complete by its length of 3, but its body is no message. The prefix is built from single
    // characters because a literal that starts with a zero byte would convert to an empty string.
    const std::string malformed = std::string{'\0', '\0', '\0', '\3'} + "\xff\xfe\xfd";
    // Six bytes are the four of the length and two of the body, so the server is left waiting for
    // the rest.
    const std::string truncated = services::wire::EncodeFrame({{"op", "login"}}).value().substr(0, 6);
    for (const std::string& bytes : {oversized, malformed, truncated, std::string{}}) {
        RawConnection raw(config.port, ca);
        raw.Send(bytes);
        EXPECT_TRUE(raw.ClosedByServer());  // a truncated frame or silence waits out the idle time-out first
    }
    // A connection that never even finishes its handshake is dropped too.
    asio::io_context io;
    // A plain TCP socket that sends no TLS bytes at all. The read below returns only when the
    // server gives up on it.
    asio::ip::tcp::socket silent(io);
    silent.connect({asio::ip::make_address("127.0.0.1"), config.port});
    std::array<char, 8> buffer{};
    asio::error_code error;
    EXPECT_EQ(silent.read_some(asio::buffer(buffer), error), 0U);
    EXPECT_TRUE(error);

    EXPECT_TRUE((Await<Done>(*bystander.client, [&](auto done) {
                     bystander.client->UpdateUserData(NewWriteToken(), "DataMain", "still here", done);
                 }).ok()));
}

TEST_F(LiveServer, TheClientRefusesAServerItCannotVerify) {
    auto endpoint = Endpoint();
    // A certificate authority that did not sign the server's certificate.
    const auto stranger = folder() / "stranger-cert.pem";
    std::string error;
    // The certificate names the right address, so the unknown signer is the only ground for
    // refusing the server.
    ASSERT_TRUE(MakeCertificate(stranger, folder() / "stranger-key.pem", {"127.0.0.1"}, error)) << error;
    endpoint.ca_file = stranger.string();
    services::RemoteBackend unverified(endpoint);
    const auto credentials = services::Credentials::Generate().value();
    const auto refused =
        Await<services::LoginResult>(unverified, [&](auto done) { unverified.Login(credentials, {}, done); });
    EXPECT_FALSE(refused.ok());
    // Looking for the word keeps a plain connection failure from passing as a refused certificate.
    EXPECT_NE(refused.error.find("certificate"), std::string::npos) << refused.error;

    // The right certificate, but for another name than the one dialled.
    StopServer();
    const auto other_name = folder() / "other-cert.pem";
    // The reverse of the first half: the client is told to trust this very certificate, so only
    // the name in it can be at fault.
    ASSERT_TRUE(MakeCertificate(other_name, folder() / "other-key.pem", {"game.example"}, error)) << error;
    config.certificate = other_name;
    config.key = folder() / "other-key.pem";
    StartServer();
    endpoint = Endpoint();
    endpoint.ca_file = other_name.string();
    services::RemoteBackend misnamed(endpoint);
    const auto wrong_name =
        Await<services::LoginResult>(misnamed, [&](auto done) { misnamed.Login(credentials, {}, done); });
    EXPECT_FALSE(wrong_name.ok());
    EXPECT_NE(wrong_name.error.find("certificate"), std::string::npos) << wrong_name.error;
}

TEST_F(LiveServer, RunningOutOfDescriptorsDoesNotEndTheServer) {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers' runtime opens descriptors of its own to check memory, and reports false faults without them.
    GTEST_SKIP() << "not under the sanitizers";
#endif
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    // The listing holds a descriptor while it runs and so counts itself as well.
    int open_now = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++open_now;
    }
    rlimit tight = saved;
    // Made before the limit, since an I/O context needs descriptors of its own.
    asio::io_context io;
    // With 20 descriptors counted, the soft limit becomes 36. Each accepted connection costs this
    // process two, one for either end, so far fewer than 64 connections use up the room.
    tight.rlim_cur = static_cast<rlim_t>(open_now + 16);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    {
        // Connections until the process, which the server shares, has no descriptor left for accepting them.
        std::vector<asio::ip::tcp::socket> hogs;
        for (int i = 0; i < 64; ++i) {
            asio::ip::tcp::socket socket(io);
            asio::error_code error;
            // Connecting also opens the socket, so a lack of descriptors is reported in `error`
            // and ends the loop.
            socket.connect({asio::ip::make_address("127.0.0.1"), config.port}, error);
            if (error) break;
            // Kept in the vector so that the descriptor stays taken until the block ends.
            hogs.push_back(std::move(socket));
        }
        // Gives the server time to run into failing accepts while the descriptors are still held.
        std::this_thread::sleep_for(300ms);
    }
    // Comes before the new player, whose connection needs descriptors at both ends.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
    auto player = NewPlayer("After The Storm");
    EXPECT_FALSE(player.login.player_id.empty());
}

TEST_F(LiveServer, AFullDiskRefusesTheWriteAndTheServerGoesOn) {
    auto player = NewPlayer("Hoarder");
    // A limit on the size of any file this process writes stands in for a full disk; beyond it writes fail.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The limit is set above the largest file already there, so that no file starts out beyond it.
    std::uintmax_t largest = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
        largest = std::max(largest, entry.file_size());
    rlimit tight = saved;
    // If the largest file has 100 KiB, the limit is 164 KiB, too little for the 400 KiB value
    // below. With SIGXFSZ ignored, a write past the limit returns an error; by default the signal
    // would end the process.
    tight.rlim_cur = static_cast<rlim_t>(largest + 64 * 1024);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const auto refused = Await<Done>(*player.client, [&](auto done) {
        player.client->UpdateUserData(NewWriteToken(), "DataMain", std::string(400 * 1024, 'x'), done);
    });
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    EXPECT_FALSE(refused.ok());
    // The words come from a refusal to store, which tells it from a lost connection.
    EXPECT_NE(refused.error.find("cannot store"), std::string::npos) << refused.error;

    // The same client and key with a small value: reading it back shows that the store still takes
    // writes and that nothing of the refused value remains.
    const auto written = Await<Done>(
        *player.client, [&](auto done) { player.client->UpdateUserData(NewWriteToken(), "DataMain", "fits", done); });
    EXPECT_TRUE(written.ok()) << written.error;
    const auto data =
        Await<services::UserData>(*player.client, [&](auto done) { player.client->GetUserData({"DataMain"}, done); });
    ASSERT_TRUE(data.ok());
    EXPECT_EQ(data.value->at("DataMain").value, "fits");
}

TEST_F(LiveServer, RequestsFailWhileTheServerIsDownAndWorkOnceItIsBack) {
    auto player = NewPlayer("Patient");
    StopServer();
    // With nobody listening, the request must still finish, and with an error text, rather than
    // wait for the server to return.
    const auto failed = Await<Done>(*player.client, [&](auto done) {
        player.client->UpdateUserData(NewWriteToken(), "DataMain", "offline", done);
    });
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(failed.error.empty());

    StartServer();
    // The client logs in again on its new connection without being asked to.
    const auto written = Await<Done>(
        *player.client, [&](auto done) { player.client->UpdateUserData(NewWriteToken(), "DataMain", "online", done); });
    EXPECT_TRUE(written.ok()) << written.error;
}

TEST_F(LiveServer, ARequestToAServerThatNeverAnswersTimesOut) {
    // Accepts connections and says nothing.
    asio::io_context io;
    // Port 0 lets the system pick a free one. The system completes connections to a listening
    // socket before anyone accepts them, so the client connects and then waits for a handshake
    // that never comes.
    asio::ip::tcp::acceptor mute(io, {asio::ip::make_address("127.0.0.1"), 0});
    auto endpoint = Endpoint();
    endpoint.port = mute.local_endpoint().port();
    endpoint.connect_timeout = 300ms;
    services::RemoteBackend client(endpoint);
    const auto started = std::chrono::steady_clock::now();
    const auto result = Await<services::LoginResult>(
        client, [&](auto done) { client.Login(services::Credentials::Generate().value(), {}, done); });
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("timed out"), std::string::npos) << result.error;
    // Far above the 300 ms asked for, to allow for a slow machine, yet low enough to show that the
    // set time-out was used.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

TEST_F(LiveServer, AnalyticsEventsAreStoredUnderTheirSender) {
    auto player = NewPlayer("Spender");
    {
        services::RemoteAnalytics analytics(Endpoint(), player.credentials);
        analytics.Start({.app_version = "1.0"});
        analytics.ItemPurchased(50, "GoldBag", 1, player.login.player_id);
        analytics.CreditsSpent(10, true, "betCoins", player.login.player_id);
        analytics.ReportError("ERR_SERVER", "GetUserMainData", player.login.player_id);
        const auto give_up = std::chrono::steady_clock::now() + 10s;
        // Nothing is pumped here: the events are sent without the test's help, and the loop only
        // watches the number waiting fall.
        while (analytics.waiting() > 0 && std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(5ms);
        }
        EXPECT_EQ(analytics.waiting(), 0U);
    }
    std::string error;
    auto store = Store::Open(config.database, error);
    ASSERT_TRUE(store) << error;
    // One for each of the three calls after `Start`, which adds no event itself.
    EXPECT_EQ(store->CountEvents(), 3);
}

}  // namespace
}  // namespace server::testing

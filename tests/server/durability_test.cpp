/*
 * Proves that a write is on file by the time the client hears it succeeded. A forked child runs
 * the server and sends its port through a pipe; the parent logs in, writes, and kills the child as
 * soon as the answer is there. A second server, now in the parent, opens the same database and has
 * to return the same value.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "server/embedded_server.h"
#include "services/backend/remote_backend.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// Starts the call, then pumps until the callback has filled the answer or 10 s are over; a timeout
// becomes a failed result. The answer is read without a lock, so the callback has to run on this
// thread.
template <typename T, typename Call>
services::Result<T> Await(services::BackendClient& client, Call call) {
    std::optional<services::Result<T>> answer;
    call([&](services::Result<T> result) { answer = std::move(result); });
    const auto give_up = std::chrono::steady_clock::now() + 10s;
    while (!answer && std::chrono::steady_clock::now() < give_up) {
        client.Pump();
        std::this_thread::sleep_for(1ms);
    }
    return answer.value_or(services::Result<T>{.error = "no answer"});
}

// The server runs in a child process that is killed outright once it has acknowledged a write; a new server on
// the same file must have it. The child is forked before this process starts any thread.
TEST(Durability, AnAcknowledgedWriteSurvivesKillNine) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / ("durability-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ServerConfig config;
    config.address = "127.0.0.1";
    // Port 0 lets the system pick a free one, which is why the child has to report it.
    config.port = 0;
    config.database = folder / "kill.db";

    int ports[2];
    ASSERT_EQ(pipe(ports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child must never return into the test runner, or the remaining tests would run twice. It
    // leaves by _exit, which skips the exit handlers and buffered output copied from the parent,
    // or waits in pause until it is killed.
    if (child == 0) {
        std::string error;
        auto running = EmbeddedServer::Start(config, error);
        // 0 tells the parent that the start failed.
        const std::uint16_t port = running ? running->port() : 0;
        if (write(ports[1], &port, sizeof port) != sizeof port) _exit(1);
        for (;;) pause();
    }
    std::uint16_t port = 0;
    // Blocks until the child has tried to start its server, so no sleep is needed before
    // connecting.
    ASSERT_EQ(read(ports[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
    ASSERT_NE(port, 0);

    const auto credentials = services::Credentials::Generate().value();
    const std::string progress = R"({"Revision":"9"})";
    {
        // The server object lives in the child, so the certificate's path is spelled out here
        // instead of being asked for.
        services::RemoteBackend client({.host = "127.0.0.1",
                                        .port = port,
                                        .ca_file = (folder / "kill-cert.pem").string(),
                                        .connect_timeout = 2s,
                                        .request_timeout = 2s});
        ASSERT_TRUE(
            (Await<services::LoginResult>(client, [&](auto done) { client.Login(credentials, {}, done); }).ok()));
        ASSERT_TRUE((Await<services::Done>(client, [&](auto done) {
                         client.UpdateUserData(services::NewWriteToken(), "DataMain", progress, done);
                     }).ok()));
        // SIGKILL can't be caught: no destructor or orderly shutdown gets to save anything late.
        // waitpid then makes sure the process is gone, and its hold on the database with it,
        // before the file is opened again.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

    std::string error;
    auto restarted = EmbeddedServer::Start(config, error);
    ASSERT_TRUE(restarted) << error;
    // The parent's config still says port 0, so the new server has a port of its own and needs a
    // new client.
    services::RemoteBackend client({.host = "127.0.0.1",
                                    .port = restarted->port(),
                                    .ca_file = restarted->certificate().string(),
                                    .connect_timeout = 2s,
                                    .request_timeout = 2s});
    ASSERT_TRUE((Await<services::LoginResult>(client, [&](auto done) { client.Login(credentials, {}, done); }).ok()));
    const auto data = Await<services::UserData>(client, [&](auto done) { client.GetUserData({"DataMain"}, done); });
    ASSERT_TRUE(data.ok());
    // The login alone proves little, since unknown credentials simply create an account; the
    // stored value is the proof.
    EXPECT_EQ(data.value->at("DataMain").value, progress);
    // The server lets go of its files before their folder is removed.
    restarted.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace server

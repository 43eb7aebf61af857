#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "server/embedded_server.h"
#include "services/backend/remote_backend.h"
#include "services/net/credentials.h"
#include "tests/server/restartable_port.h"

namespace server::testing {

using namespace std::chrono_literals;

/// A real server on loopback with its database in a fresh folder and a clock that the test sets, and clients
/// that reach it through real TLS. The server can be stopped and started again on the same port and file.
class LiveServer : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() /
                   ("sevenfold-server-" + std::to_string(std::random_device{}()) + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        config.address = "127.0.0.1";
        config.database = m_folder / "test.db";
        config.least_version = "2";
        config.build_version = "7";
        config.handshake_timeout = 500ms;
        config.idle_timeout = 500ms;
        clock.Set(std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + 12h);
        std::string error;
        running = StartOnRestartablePort(config, [&] { return EmbeddedServer::Start(config, clock, error); });
        ASSERT_TRUE(running) << error;
    }

    void TearDown() override {
        running.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    void StartServer() {
        std::string error;
        // On the port of the first start, so that clients made before reach the new server.
        running = EmbeddedServer::Start(config, clock, error);
        ASSERT_TRUE(running) << error;
    }

    void StopServer() { running.reset(); }

    services::Endpoint Endpoint() const {
        return services::Endpoint{
            .host = "127.0.0.1",
            .port = config.port,
            .ca_file = (m_folder / "test-cert.pem").string(),
            .connect_timeout = 2s,
            .request_timeout = 2s,
        };
    }

    const std::filesystem::path& folder() const { return m_folder; }

    /// Pumps until `done` holds, for at most a few seconds of real time.
    static bool PumpUntil(services::BackendClient& client, const std::function<bool()>& done) {
        const auto give_up = std::chrono::steady_clock::now() + 10s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > give_up) return false;
            client.Pump();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    /// Runs one call and waits for its answer.
    template <typename T, typename Call>
    static services::Result<T> Await(services::BackendClient& client, Call call) {
        std::optional<services::Result<T>> answer;
        call([&](services::Result<T> result) { answer = std::move(result); });
        EXPECT_TRUE(PumpUntil(client, [&] { return answer.has_value(); }));
        return answer.value_or(services::Result<T>{.error = "no answer"});
    }

    /// A player: a client with credentials of its own, logged in.
    struct Player {
        services::Credentials credentials;
        std::unique_ptr<services::RemoteBackend> client;
        services::LoginResult login;
    };

    Player NewPlayer(const std::string& name = {}) {
        Player player{.credentials = services::Credentials::Generate().value(),
                      .client = std::make_unique<services::RemoteBackend>(Endpoint())};
        player.login = LogIn(*player.client, player.credentials);
        if (!name.empty()) {
            EXPECT_TRUE((Await<services::Done>(*player.client, [&](auto done) {
                             player.client->UpdateDisplayName(services::NewWriteToken(), name, done);
                         }).ok()));
        }
        return player;
    }

    services::LoginResult LogIn(services::BackendClient& client, const services::Credentials& credentials) {
        const services::LoginRequest request{.title_data = {"LeastVersion", "BuildVersion"},
                                             .user_data = {"LastRank", "BoardNum"}};
        auto result =
            Await<services::LoginResult>(client, [&](auto done) { client.Login(credentials, request, done); });
        EXPECT_TRUE(result.ok()) << result.error;
        return result.value.value_or(services::LoginResult{});
    }

    ServerConfig config;
    ServerClock clock;
    std::unique_ptr<EmbeddedServer> running;

private:
    std::filesystem::path m_folder;
};

}  // namespace server::testing

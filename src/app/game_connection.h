#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "battle/net/connectivity_probe.h"
#include "battle/session/play_session.h"
#include "services/net/credentials.h"
#include "services/net/endpoint.h"

namespace server {
class EmbeddedServer;
}  // namespace server

namespace services {
class AnalyticsClient;
class BackendClient;
}  // namespace services

namespace sevenfold {

/// Where the game plays: a server that the player named, or its own private one on loopback with its database in
/// the profile. It holds the device's credentials and the clients of the backend, the analytics and the rooms, and
/// lives for the whole run, longer than everything that uses it.
class GameConnection {
public:
    struct Settings {
        /// HOST or HOST:PORT; empty for the private server.
        std::string server;
        /// Certificates to verify a named server with, in place of the system's.
        std::filesystem::path ca;
        /// The profile folder, where the private server keeps its database.
        std::filesystem::path profile;
    };

    /// None, with the reason in `error`, when the private server cannot start or the device has no credentials.
    static std::unique_ptr<GameConnection> Open(const Settings& settings, std::string& error);
    ~GameConnection();
    GameConnection(const GameConnection&) = delete;
    GameConnection& operator=(const GameConnection&) = delete;

    services::BackendClient& backend() { return *m_backend; }
    services::AnalyticsClient& analytics() { return *m_analytics; }
    const services::Credentials& credentials() const { return m_credentials; }
    const services::Endpoint& endpoint() const { return m_endpoint; }
    /// Opens room connections on the server, matched on the battle mode.
    PlaySession::RoomConnectFactory rooms() const;
    /// How a bot battle checks that the device is online: the probe addresses of the build, else the server.
    ConnectivityProbe probe() const;
    /// The private server, when the game plays on its own.
    server::EmbeddedServer* embedded() { return m_embedded.get(); }

private:
    GameConnection() = default;

    std::unique_ptr<server::EmbeddedServer> m_embedded;
    services::Endpoint m_endpoint;
    services::Credentials m_credentials;
    std::unique_ptr<services::BackendClient> m_backend;
    std::unique_ptr<services::AnalyticsClient> m_analytics;
};

/// The least version that the private server asks of the game: the game's own major version, so that it never
/// asks for an update of itself.
std::string LeastVersionOf(std::string_view version);

}  // namespace sevenfold

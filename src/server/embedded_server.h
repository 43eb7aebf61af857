#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "server/server.h"

namespace server {

/// A server running on a thread of its own inside another program: the game's private server when no server is
/// named, on loopback with its database in the profile, and the tests' server. It serves from Start until it goes
/// away.
class EmbeddedServer {
public:
    /// The game's private server: loopback, any free port, "server.db" and its certificate in `profile`.
    static std::unique_ptr<EmbeddedServer> StartPrivate(const std::filesystem::path& profile,
                                                        const std::string& least_version,
                                                        const std::string& build_version, std::string& error);
    static std::unique_ptr<EmbeddedServer> Start(const ServerConfig& config, std::string& error);
    /// With a clock of the caller's, which must outlive the server.
    static std::unique_ptr<EmbeddedServer> Start(const ServerConfig& config, const ServerClock& clock,
                                                 std::string& error);
    ~EmbeddedServer();
    EmbeddedServer(const EmbeddedServer&) = delete;
    EmbeddedServer& operator=(const EmbeddedServer&) = delete;

    /// The address and port that clients use, and the certificate that they trust.
    const std::string& host() const { return m_host; }
    std::uint16_t port() const { return m_server->port(); }
    const std::filesystem::path& certificate() const { return m_server->certificate(); }
    Server& server() { return *m_server; }
    /// Processor time that the server's thread has used so far.
    std::chrono::nanoseconds cpu_time() const;

private:
    EmbeddedServer() = default;
    static std::unique_ptr<EmbeddedServer> Launch(std::unique_ptr<EmbeddedServer> embedded, const ServerConfig& config,
                                                  const ServerClock& clock, std::string& error);

    ServerClock m_own_clock;
    std::string m_host;
    std::unique_ptr<Server> m_server;
    std::thread m_thread;
};

}  // namespace server

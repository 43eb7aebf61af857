#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "server/server_clock.h"
#include "server/server_config.h"

namespace server {

/// The Sevenfold server: one TLS port, one database, answering the game's backend and analytics requests.
///
/// Create opens the database, loads (or on first start makes) the certificate and binds the port; Run then
/// serves on the calling thread until Stop, which any thread may call. A bad connection ends only itself; a lack
/// of descriptors or of disk is logged and waited out, and never ends the server.
class Server {
public:
    static std::unique_ptr<Server> Create(const ServerConfig& config, const ServerClock& clock, std::string& error);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    std::uint16_t port() const;
    /// The certificate that players trust, as `--ca`.
    const std::filesystem::path& certificate() const;
    /// Whether Create made the certificate just now.
    bool made_certificate() const;

    /// Whether an interrupt or termination signal stops Run (the program's own server does; an embedded one leaves
    /// the signals to its host).
    enum class StopOnSignals { No, Yes };
    void Run(StopOnSignals signals = StopOnSignals::No);
    void Stop();

private:
    struct Impl;
    explicit Server(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

}  // namespace server

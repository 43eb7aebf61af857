#pragma once

#include <unistd.h>

#include <cstdint>

#include "server/server_config.h"

namespace server::testing {

/// Starts a test's server, by `start()`, on a loopback port that it can stop and start again on. The system hands
/// out the ports of its ephemeral range (32768 and up) to outgoing connections, and one of another test's could take
/// the port while the server is down; ports below that range are never handed out. Tests running side by side try
/// different ports first.
template <class Start>
auto StartOnRestartablePort(ServerConfig& config, Start start) {
    constexpr int FIRST = 20000;
    constexpr int SPAN = 12000;
    constexpr int ATTEMPTS = 50;
    decltype(start()) running;
    for (int attempt = 0; attempt < ATTEMPTS && !running; ++attempt) {
        config.port = static_cast<std::uint16_t>(FIRST + (::getpid() * 31 + attempt * 97) % SPAN);
        running = start();
    }
    return running;
}

}  // namespace server::testing

#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace services {

/// Where a client finds its server and how long it waits for it.
struct Endpoint {
    std::string host = "localhost";
    std::uint16_t port = 0;
    /// The certificate authorities to trust, as a PEM file; empty for the system's store.
    std::string ca_file;
    /// For the name look-up, connection, handshake and login of a new connection together.
    std::chrono::milliseconds connect_timeout{5000};
    /// From sending a request to its whole reply.
    std::chrono::milliseconds request_timeout{10000};
};

/// "HOST", "HOST:PORT" or "[IPV6]:PORT", as a player names a server; the port defaults to the game's. None for
/// an empty host or a port that is not a number from 1 to 65535.
std::optional<Endpoint> ParseServerAddress(std::string_view text);

}  // namespace services

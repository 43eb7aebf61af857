#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "services/wire/protocol.h"
#include "services/wire/room_protocol.h"

namespace server {

inline constexpr std::uint16_t DEFAULT_PORT = services::wire::DEFAULT_PORT;

/// The room service's part of the server and the limits that it holds each room connection to.
struct RoomConfig {
    /// A server that nobody else can reach has no use for rooms: it hangs up on a room connection at once.
    bool enabled = true;
    std::chrono::milliseconds silence_limit = services::wire::room::SILENCE_LIMIT;
    /// What a connection may send: a burst and a steady rate, in frames and in bytes. More ends the connection.
    double frame_burst = 64;
    double frames_per_second = 32;
    double byte_burst = 256.0 * 1024;
    double bytes_per_second = 64.0 * 1024;
    /// What may wait to be written to one connection; a reader that falls this far behind is cut off.
    std::size_t max_outbox_bytes = 256 * 1024;
};

struct ServerConfig {
    std::string address = "0.0.0.0";
    /// 0 takes any free port (the embedded server does); Server::port() tells which.
    std::uint16_t port = DEFAULT_PORT;
    std::filesystem::path database = "sevenfold.db";
    /// Both empty: the certificate and key beside the database, made on the first start.
    std::filesystem::path certificate;
    std::filesystem::path key;
    std::string least_version = "1";
    std::string build_version = "1";

    std::chrono::milliseconds handshake_timeout{10'000};
    /// A connection that sends no whole request for this long is closed.
    std::chrono::milliseconds idle_timeout{60'000};
    std::chrono::milliseconds write_timeout{10'000};
    std::size_t max_connections = 20'000;
    RoomConfig rooms;
};

}  // namespace server

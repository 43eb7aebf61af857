#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "services/wire/protocol.h"

namespace server {

inline constexpr std::uint16_t DEFAULT_PORT = services::wire::DEFAULT_PORT;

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
};

}  // namespace server

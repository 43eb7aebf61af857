#pragma once

#include <asio.hpp>
#include <asio/ssl.hpp>

#include <array>
#include <chrono>

#include "server/service.h"
#include "services/wire/frame.h"

namespace server {

/// One client's TLS connection: its stream, what it has read, who it is, and a deadline that closes it when the
/// other end goes quiet.
struct Connection {
    static constexpr std::size_t READ_CHUNK = 16 * 1024;

    Connection(asio::ip::tcp::socket socket, asio::ssl::context& tls)
        : stream(std::move(socket), tls), timer(stream.get_executor()) {}

    void Arm(std::chrono::milliseconds timeout) {
        timer.expires_after(timeout);
        timer.async_wait([this](const asio::error_code& error) {
            if (error) return;
            Close();
        });
    }

    void Close() {
        asio::error_code ignored;
        stream.lowest_layer().close(ignored);
    }

    asio::ssl::stream<asio::ip::tcp::socket> stream;
    asio::steady_timer timer;
    services::wire::FrameDecoder decoder;
    std::array<char, READ_CHUNK> chunk{};
    Caller caller;
};

/// The next whole message of a connection; false when the stream ended or went wrong, after which no later byte
/// can be trusted to start a frame.
asio::awaitable<bool> ReadMessage(Connection& connection, nlohmann::json& message);

}  // namespace server

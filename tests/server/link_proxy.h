/*
 * Relays TCP between clients and a server while a test disturbs the link. One thread runs the
 * io_context: Accept pairs each client with a connection to the target and starts two Pipe
 * coroutines, one per direction. The list of pairs is touched on that thread only, so Cut and the
 * destructor post their work to it, while the switches and the counter are atomics that the test's
 * thread may use directly.
 */
#pragma once

#include <asio.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace server::testing {

/// A TCP relay on loopback between clients and a server that a test can make misbehave: cut every connection
/// through it, stall them (bytes wait, nothing is lost), or hold each piece back for a while.
class LinkProxy {
public:
    explicit LinkProxy(std::uint16_t target) : m_target(target) {
        m_acceptor.open(asio::ip::tcp::v4());
        m_acceptor.bind({asio::ip::make_address("127.0.0.1"), 0});
        m_acceptor.listen();
        // Only queued here; it starts to run with the thread on the next line, when every member
        // is already constructed.
        asio::co_spawn(m_io, Accept(), asio::detached);
        m_thread = std::thread([this] { m_io.run(); });
    }

    ~LinkProxy() {
        // Sockets and acceptor are closed on the thread that uses them. The join comes before any
        // member is destroyed.
        asio::post(m_io, [this] {
            asio::error_code ignored;
            m_acceptor.close(ignored);
            CloseAll();
            m_work.reset();
            m_io.stop();
        });
        m_thread.join();
    }

    std::uint16_t port() const { return m_acceptor.local_endpoint().port(); }

    /// Closes every connection through the proxy now; later ones pass again.
    void Cut() {
        asio::post(m_io, [this] { CloseAll(); });
    }
    void Stall(bool stalled) { m_stalled = stalled; }
    void Delay(std::chrono::milliseconds delay) { m_delay = delay.count(); }
    /// Connections refused from now on, as a server that is down.
    void Refuse(bool refuse) { m_refuse = refuse; }
    // Counts calls of CloseAll, not connections. Cut returns before its work is done, and the
    // count goes up after the closing, so a test can wait for it.
    int cuts() const { return m_cuts; }

private:
    struct Pair {
        explicit Pair(asio::io_context& io) : client(io), server(io) {}
        asio::ip::tcp::socket client;
        asio::ip::tcp::socket server;
        std::array<char, 16 * 1024> up{};
        std::array<char, 16 * 1024> down{};
        // Runs more than once for a pair, from CloseAll and from each Pipe, so errors are ignored.
        void Close() {
            asio::error_code ignored;
            client.close(ignored);
            server.close(ignored);
        }
    };

    void CloseAll() {
        for (auto& pair : m_pairs) {
            if (auto live = pair.lock()) live->Close();
        }
        m_pairs.clear();
        ++m_cuts;
    }

    asio::awaitable<void> Accept() {
        for (;;) {
            auto pair = std::make_shared<Pair>(m_io);
            asio::error_code error;
            co_await m_acceptor.async_accept(pair->client, asio::redirect_error(asio::use_awaitable, error));
            if (error) co_return;
            // The client does get connected, then sees the connection close as the pair goes out
            // of scope. Connections already relayed carry on.
            if (m_refuse) continue;
            co_await pair->server.async_connect({asio::ip::make_address("127.0.0.1"), m_target},
                                                asio::redirect_error(asio::use_awaitable, error));
            if (error) continue;
            // The two Pipes own the pair; the list holds weak pointers, which expire once both
            // have ended.
            std::erase_if(m_pairs, [](const std::weak_ptr<Pair>& p) { return p.expired(); });
            m_pairs.push_back(pair);
            asio::co_spawn(m_io, Pipe(pair, true), asio::detached);
            asio::co_spawn(m_io, Pipe(pair, false), asio::detached);
        }
    }

    // Takes the shared pointer by value, which keeps the sockets and buffers behind the references
    // below alive while the coroutine is suspended.
    asio::awaitable<void> Pipe(std::shared_ptr<Pair> pair, bool upstream) {
        auto& from = upstream ? pair->client : pair->server;
        auto& to = upstream ? pair->server : pair->client;
        auto& chunk = upstream ? pair->up : pair->down;
        asio::steady_timer wait(m_io);
        try {
            for (;;) {
                const std::size_t got = co_await from.async_read_some(asio::buffer(chunk), asio::use_awaitable);
                // The next read waits until this piece is passed on, so the delay adds up: at 100
                // ms, 32 KiB take at least two pieces and 200 ms.
                if (const auto delay = m_delay.load(); delay > 0) {
                    wait.expires_after(std::chrono::milliseconds{delay});
                    co_await wait.async_wait(asio::use_awaitable);
                }
                // The piece already read is kept and sent once the stall ends. Closing the pair
                // ends the wait too, or a cut during a stall would leave this loop running.
                while (m_stalled) {
                    wait.expires_after(std::chrono::milliseconds{10});
                    co_await wait.async_wait(asio::use_awaitable);
                    if (!from.is_open()) co_return;
                }
                co_await asio::async_write(to, asio::buffer(chunk.data(), got), asio::use_awaitable);
            }
        } catch (const std::exception&) {
        }
        // The end of one direction, by error or end of stream, closes both sockets, which also
        // ends the opposite Pipe.
        pair->Close();
    }

    std::uint16_t m_target;
    // Declared ahead of the work guard and the acceptor, which are built from it and must be
    // destroyed before it.
    asio::io_context m_io;
    asio::executor_work_guard<asio::io_context::executor_type> m_work = asio::make_work_guard(m_io);
    asio::ip::tcp::acceptor m_acceptor{m_io};
    std::vector<std::weak_ptr<Pair>> m_pairs;
    std::atomic<bool> m_stalled{false};
    std::atomic<bool> m_refuse{false};
    std::atomic<std::int64_t> m_delay{0};
    std::atomic<int> m_cuts{0};
    std::thread m_thread;
};

}  // namespace server::testing

/*
 * Runs a single TLS connection on a private thread, with an asio loop and coroutines. Public calls
 * post their work to that loop; Drain takes requests from the queue one by one, Exchange connects
 * if needed and retries once where allowed, and Roundtrip writes a frame and reads until its reply
 * arrives. A shared timer bounds each wait by closing the socket. Finished replies go through
 * Deliver, either straight to the handler or into a list that Pump empties. Only that list is
 * shared under the mutex; the connection state belongs to the loop's thread.
 */
#include "services/net/channel.h"

#include <fmt/core.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <asio.hpp>
#include <asio/ssl.hpp>

#include <array>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>
#include <vector>

#include "services/wire/frame.h"
#include "services/wire/protocol.h"

namespace services {
namespace {

using asio::ip::tcp;
using TlsStream = asio::ssl::stream<tcp::socket>;
// The size of one read, not a limit on a reply: a frame of 40 KB takes at least three reads, and
// the decoder joins the pieces.
constexpr std::size_t READ_CHUNK = 16 * 1024;
constexpr const char* KEY_EXCHANGE_GROUPS = "X25519:P-256:P-384";

struct Pending {
    nlohmann::json request;
    // Set only for a login; it becomes the channel's greeting if the request succeeds.
    std::optional<nlohmann::json> greeting;
    Channel::Handler handler;
};

// Why a request failed, as it goes to the log.
struct Broken {
    std::string report;
    bool answered = false;  // the server had begun to answer: the request must not be sent again
};

Reply Failed(std::string report) { return Reply{.ok = false, .error = std::move(report)}; }

// A message without an ok field counts as a refusal, and one without an error text is reported as
// "refused".
Reply FromMessage(nlohmann::json message) {
    Reply reply;
    reply.ok = message.value(wire::field::OK, false);
    if (!reply.ok) {
        reply.error = message.value(wire::field::ERROR, std::string{"refused"});
        reply.code = message.value(wire::field::CODE, std::string{});
    }
    // Moved last, because the fields above are read from the message.
    reply.body = std::move(message);
    return reply;
}

}  // namespace

struct Channel::Impl {
    Impl(Endpoint where, Delivery how) : endpoint(std::move(where)), delivery(how) {
        tls.set_verify_mode(asio::ssl::verify_peer);
        // The key exchange that the client offers first, whatever the machine's defaults prefer: the fast one.
        SSL_CTX_set1_groups_list(tls.native_handle(), KEY_EXCHANGE_GROUPS);
        asio::error_code error;
        if (endpoint.ca_file.empty()) {
            tls.set_default_verify_paths(error);
        } else {
            tls.load_verify_file(endpoint.ca_file, error);
        }
        // Kept rather than thrown, so that the channel can still be built; every Connect then
        // fails with this report.
        if (error) tls_error = fmt::format("cannot load certificate authorities: {}", error.message());
        // Started last, when the TLS context and all members the loop uses are ready.
        thread = std::thread([this] { io.run(); });
    }

    // The shutdown runs on the loop's thread, because the stream and timers are used there without
    // a lock. Cancelling ends the waits, dropping the work guard lets run() return, and join waits
    // for that. A handler or timed work on the channel's thread must not destroy the channel,
    // since a thread cannot join itself.
    ~Impl() {
        asio::post(io, [this] {
            stopping = true;
            resolver.cancel();
            Close();
            timer.cancel();
            // Cancelling only queues the wait handlers, so their erasing from this list cannot
            // disturb the loop.
            for (const auto& wait : waits) wait->cancel();
            work.reset();
        });
        thread.join();
    }

    void Post(Pending pending) {
        asio::post(io, [this, pending = std::move(pending)]() mutable {
            queue.push_back(std::move(pending));
            // A Drain that is already running finds the new entry itself, as it checks the queue
            // again after each delivery.
            if (!busy) asio::co_spawn(io, Drain(), asio::detached);
        });
    }

    asio::awaitable<void> Drain() {
        busy = true;
        while (!queue.empty() && !stopping) {
            Pending pending = std::move(queue.front());
            queue.pop_front();
            Reply reply = co_await Exchange(pending.request);
            // Stored only after success, so a refused login leaves an earlier greeting in place.
            if (reply.ok && pending.greeting) greeting = std::move(pending.greeting);
            Deliver(std::move(pending.handler), std::move(reply));
        }
        busy = false;
    }

    // One request and its reply. A connection that was kept from earlier may have been closed by the server
    // meanwhile; such a request is sent once more on a new connection, which is safe because writes carry tokens.
    asio::awaitable<Reply> Exchange(nlohmann::json request) {
        // Noted before connecting: only a connection kept from an earlier request can have gone
        // stale unnoticed, so a failure on a fresh one is not retried.
        const bool reused = stream.has_value();
        if (!stream) {
            if (auto broken = co_await Connect()) co_return Failed(broken->report);
        }
        auto outcome = co_await Roundtrip(request, endpoint.request_timeout);
        // No retry once bytes of an answer have arrived, nor after a time-out, which would make
        // the caller wait for a second full period.
        if (auto* broken = std::get_if<Broken>(&outcome); broken && reused && !broken->answered && !timed_out) {
            if (auto failed = co_await Connect()) co_return Failed(failed->report);
            outcome = co_await Roundtrip(request, endpoint.request_timeout);
        }
        if (auto* broken = std::get_if<Broken>(&outcome)) co_return Failed(broken->report);
        co_return FromMessage(std::move(std::get<nlohmann::json>(outcome)));
    }

    asio::awaitable<std::optional<Broken>> Connect() {
        Close();
        // Also stops the retry in Exchange from opening a new connection while the channel is
        // shutting down.
        if (stopping) co_return Broken{"the client is closing"};
        if (!tls_error.empty()) co_return Broken{tls_error};
        const auto generation = Arm(endpoint.connect_timeout);
        try {
            // A new stream for each connection, since TLS state cannot carry over. The decoder is
            // renewed too, or half a frame from the old connection would be read as the start of
            // the new one.
            stream.emplace(io, tls);
            decoder = wire::FrameDecoder{};
            // Has to come before the handshake, which is when the certificate is checked against
            // the expected name.
            if (auto broken = VerifyHostName()) {
                Disarm(generation);
                Close();
                co_return broken;
            }
            auto addresses =
                co_await resolver.async_resolve(endpoint.host, std::to_string(endpoint.port), asio::use_awaitable);
            co_await asio::async_connect(stream->lowest_layer(), addresses, asio::use_awaitable);
            stream->lowest_layer().set_option(tcp::no_delay(true));
            co_await stream->async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
        } catch (const std::system_error& error) {
            Disarm(generation);
            Close();
            co_return Broken{Describe("cannot connect to", error)};
        }
        Disarm(generation);
        // The greeting goes out before the waiting request, so the server knows the player by
        // then. It gets a connect_timeout of its own, counted anew by Roundtrip.
        if (!greeting) co_return std::nullopt;
        auto outcome = co_await Roundtrip(*greeting, endpoint.connect_timeout);
        if (auto* broken = std::get_if<Broken>(&outcome)) co_return *broken;
        const Reply reply = FromMessage(std::move(std::get<nlohmann::json>(outcome)));
        if (reply.ok) co_return std::nullopt;
        // A kept connection would be reused by the next request without a login, so it is closed.
        Close();
        co_return Broken{fmt::format("login refused: {}", reply.error)};
    }

    // An IP address is matched against the addresses in the certificate; a name is matched as a
    // host name and also sent to the server in the handshake. If the expectation cannot be set,
    // the connection is given up.
    std::optional<Broken> VerifyHostName() {
        SSL* ssl = stream->native_handle();
        asio::error_code error;
        const auto address = asio::ip::make_address(endpoint.host, error);
        if (!error) {
            if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), endpoint.host.c_str()) == 1) return std::nullopt;
        } else if (SSL_set_tlsext_host_name(ssl, endpoint.host.c_str()) == 1 &&
                   SSL_set1_host(ssl, endpoint.host.c_str()) == 1) {
            // Rejects wildcards that cover part of a label, such as "f*.example.com";
            // "*.example.com" still matches.
            X509_VERIFY_PARAM_set_hostflags(SSL_get0_param(ssl), X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
            return std::nullopt;
        }
        (void)address;
        return Broken{fmt::format("cannot check the host name {}", endpoint.host)};
    }

    // Takes the request by value, because it stamps a number on it while Exchange keeps the
    // original for a second try. Every try gets a new number.
    asio::awaitable<std::variant<nlohmann::json, Broken>> Roundtrip(nlohmann::json request,
                                                                    std::chrono::milliseconds timeout) {
        request[wire::field::SEQ] = ++sequence;
        const auto frame = wire::EncodeFrame(request);
        if (!frame) co_return Broken{"request too large"};
        const auto generation = Arm(timeout);
        bool answered = false;
        try {
            co_await asio::async_write(*stream, asio::buffer(*frame), asio::use_awaitable);
            for (;;) {
                nlohmann::json message;
                switch (decoder.Next(message)) {
                    case wire::FrameDecoder::Status::Message:
                        // Skips a message with another number: while 7 is awaited, a reply to 6 is
                        // dropped and the loop reads on. A missing number reads as 0, which does
                        // not match because counting starts at 1.
                        if (message.value(wire::field::SEQ, std::uint64_t{0}) != sequence) break;
                        Disarm(generation);
                        co_return message;
                    case wire::FrameDecoder::Status::NeedMore: {
                        const std::size_t got =
                            co_await stream->async_read_some(asio::buffer(chunk), asio::use_awaitable);
                        // From here on Exchange may not send the request again, even if the rest
                        // of the reply is lost.
                        answered = true;
                        decoder.Append(std::span<const char>(chunk.data(), got));
                        break;
                    }
                    case wire::FrameDecoder::Status::TooLarge:
                    case wire::FrameDecoder::Status::Malformed:
                        Disarm(generation);
                        Close();
                        co_return Broken{"malformed reply", true};
                }
            }
        } catch (const std::system_error& error) {
            Disarm(generation);
            Close();
            co_return Broken{Describe("lost the connection to", error), answered};
        }
    }

    std::string Describe(std::string_view what, const std::system_error& error) const {
        const std::string reason = timed_out ? std::string{"timed out"} : error.code().message();
        return fmt::format("{} {}:{}: {}", what, endpoint.host, endpoint.port, reason);
    }

    // The deadline closes the socket, which ends whatever the coroutine waits for. Each arming has a generation, so
    // that an expiry already on its way cannot close a later connection.
    std::uint64_t Arm(std::chrono::milliseconds timeout) {
        timed_out = false;
        const std::uint64_t generation = ++deadline;
        timer.expires_after(timeout);
        timer.async_wait([this, generation](const asio::error_code& error) {
            // Cancelling cannot recall an expiry that is already queued. Armed as 5 and disarmed
            // to 6, such a late call sees the mismatch and does nothing.
            if (error || generation != deadline) return;
            timed_out = true;
            resolver.cancel();
            if (stream) {
                asio::error_code ignored;
                // Closes the socket but keeps the stream object, which the suspended coroutine is
                // still using; its own error path resets it.
                stream->lowest_layer().close(ignored);
            }
        });
        return generation;
    }

    void Disarm(std::uint64_t generation) {
        if (generation == deadline) ++deadline;
        timer.cancel();
    }

    void Close() {
        if (!stream) return;
        asio::error_code ignored;
        stream->lowest_layer().close(ignored);
        stream.reset();
    }

    void Deliver(Handler handler, Reply reply) {
        if (!handler) return;
        if (delivery == Delivery::ChannelThread) return handler(std::move(reply));
        // Guards the list against Pump, which runs on another thread.
        const std::lock_guard lock(mutex);
        arrived.push_back(
            [handler = std::move(handler), reply = std::move(reply)]() mutable { handler(std::move(reply)); });
    }

    Endpoint endpoint;
    Delivery delivery;
    asio::io_context io;
    // Keeps run() from returning while no request is pending.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    asio::ssl::context tls{asio::ssl::context::tls_client};
    std::string tls_error;
    tcp::resolver resolver{io};
    asio::steady_timer timer{io};
    std::optional<TlsStream> stream;
    wire::FrameDecoder decoder;
    std::array<char, READ_CHUNK> chunk{};
    std::optional<nlohmann::json> greeting;
    std::deque<Pending> queue;
    std::vector<std::shared_ptr<asio::steady_timer>> waits;
    std::uint64_t sequence = 0;
    std::uint64_t deadline = 0;
    bool timed_out = false;
    bool busy = false;
    bool stopping = false;

    std::mutex mutex;
    std::vector<std::function<void()>> arrived;
    std::thread thread;
};

Channel::Channel(Endpoint endpoint, Delivery delivery)
    : m_impl(std::make_unique<Impl>(std::move(endpoint), delivery)) {}
Channel::~Channel() = default;

void Channel::Send(nlohmann::json request, Handler handler) {
    m_impl->Post(Pending{.request = std::move(request), .handler = std::move(handler)});
}

void Channel::SendLogin(nlohmann::json request, nlohmann::json greeting, Handler handler) {
    m_impl->Post(
        Pending{.request = std::move(request), .greeting = std::move(greeting), .handler = std::move(handler)});
}

void Channel::Forget() {
    asio::post(m_impl->io, [impl = m_impl.get()] {
        impl->greeting.reset();
        // While an exchange is running its coroutine still uses the stream, so the connection is
        // closed here only when idle.
        if (!impl->busy) impl->Close();
    });
}

void Channel::After(std::chrono::milliseconds delay, std::function<void()> work) {
    asio::post(m_impl->io, [impl = m_impl.get(), delay, work = std::move(work)]() mutable {
        if (impl->stopping) return;
        // Held both by the list, so that the destructor can cancel it, and by its own handler, so
        // that it lives until that has run.
        auto timer = std::make_shared<asio::steady_timer>(impl->io, delay);
        impl->waits.push_back(timer);
        timer->async_wait([impl, timer, work = std::move(work)](const asio::error_code& error) {
            std::erase(impl->waits, timer);
            if (!error && !impl->stopping) work();
        });
    });
}

void Channel::Pump() {
    std::vector<std::function<void()>> ready;
    {
        const std::lock_guard lock(m_impl->mutex);
        // Swapped out so that handlers run without the lock: they may send again or call Pump, and
        // replies arriving meanwhile wait for the next Pump.
        ready.swap(m_impl->arrived);
    }
    for (auto& handler : ready) handler();
}

const Endpoint& Channel::endpoint() const { return m_impl->endpoint; }

}  // namespace services

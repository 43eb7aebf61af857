/*
 * Accepts TLS connections, answers their framed requests through the service, and hands a
 * connection that says hello over to the room service. Create prepares the database, certificate
 * and listening port in that order; Run then starts one coroutine that accepts and one that does
 * the periodic upkeep, and drives both from a single io_context. An accepted socket gets a Serve
 * coroutine of its own, which reads a message, has it handled and writes the reply before it reads
 * the next. Handlers share the store, the service and the rooms without locks, because one thread
 * runs them all. Stop works from outside through an atomic flag and the io_context.
 */
#include "server/server.h"

#include <unistd.h>

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <vector>

#include "server/certificate.h"
#include "server/connection.h"
#include "server/log.h"
#include "server/room_service.h"
#include "server/service.h"
#include "server/store.h"
#include "services/wire/frame.h"
#include "services/wire/protocol.h"
#include "services/wire/room_protocol.h"

namespace server {
namespace {

using asio::ip::tcp;
namespace wire = services::wire;

constexpr std::chrono::milliseconds ACCEPT_PAUSE{100};
constexpr std::chrono::seconds MAINTENANCE_PERIOD{30};
constexpr int PRUNE_EVERY = 120;  // maintenance rounds: once an hour
constexpr std::size_t HOST_NAME_LENGTH = 256;
constexpr const char* KEY_EXCHANGE_GROUPS = "X25519:P-256:P-384";

// Collects the names that a newly made certificate is to cover: the loopback names, the machine's
// host name and the configured address.
std::vector<std::string> CertificateNames(const std::string& address) {
    std::vector<std::string> names{"localhost", "127.0.0.1", "::1"};
    std::array<char, HOST_NAME_LENGTH> host{};
    // The length passed is one short of the array, so the last byte stays zero and the name is
    // terminated even if the system cuts it off.
    if (gethostname(host.data(), host.size() - 1) == 0 && host[0] != '\0') names.emplace_back(host.data());
    if (address != "0.0.0.0" && address != "::" && std::find(names.begin(), names.end(), address) == names.end()) {
        names.push_back(address);
    }
    return names;
}

}  // namespace

struct Server::Impl {
    Impl(ServerConfig settings, const ServerClock& time, std::unique_ptr<Store> records)
        : config(std::move(settings)),
          clock(time),
          store(std::move(records)),
          service(*store, clock),
          rooms(io, config.rooms) {}

    // Errors arrive in a code instead of as exceptions, so a failed accept does not end the loop.
    asio::awaitable<void> Accept() {
        for (;;) {
            asio::error_code error;
            tcp::socket socket = co_await acceptor.async_accept(asio::redirect_error(asio::use_awaitable, error));
            if (error == asio::error::operation_aborted || stopping) co_return;
            if (error) {
                // Out of descriptors, most likely: the waiting connection stays queued until one is free.
                if (!accept_failing) Log("cannot accept connections: {}", error.message());
                // Kept until an accept succeeds, so a long spell of failures gives one log line at
                // its start and one at its end. The pause keeps the loop from spinning on an error
                // that comes back at once.
                accept_failing = true;
                asio::steady_timer pause(io, ACCEPT_PAUSE);
                co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, error));
                continue;
            }
            if (accept_failing) Log("accepting connections again");
            accept_failing = false;
            // With a limit of 20,000, the connection that arrives while 20,000 are open is
            // accepted and dropped before any handshake work is spent on it.
            if (open >= config.max_connections) continue;  // the socket closes as it goes out of scope
            asio::co_spawn(io, Serve(std::move(socket)), asio::detached);
        }
    }

    // Owns the connection from handshake to close. Ways out of the loop, whether by break or by
    // exception, meet at the clean-up below, so that the count in `open` stays right.
    asio::awaitable<void> Serve(tcp::socket socket) {
        ++open;
        std::unique_ptr<Connection> connection;
        try {
            connection = std::make_unique<Connection>(std::move(socket), tls);
            asio::error_code ignored;
            connection->stream.lowest_layer().set_option(tcp::no_delay(true), ignored);
            connection->Arm(config.handshake_timeout);
            co_await connection->stream.async_handshake(asio::ssl::stream_base::server, asio::use_awaitable);
            for (;;) {
                // Armed once for a whole message and not for each read, so a peer that trickles
                // single bytes does not extend its time.
                connection->Arm(config.idle_timeout);
                nlohmann::json request;
                if (!co_await ReadMessage(*connection, request)) break;
                // A message that is not an object, or whose operation is not text, makes value()
                // throw, which ends this connection through the handler below.
                if (request.value(wire::field::OP, std::string{}) == wire::room::op::HELLO) {
                    // A room connection stays with the room service until it ends.
                    co_await rooms.Serve(*connection, std::move(request));
                    break;
                }
                // Sent back as it came, whatever its type, so the client can match the reply to
                // its request; it is null when the request had none.
                const nlohmann::json seq = request.value(wire::field::SEQ, nlohmann::json{});
                // Handle does not suspend, so its database work is finished before a request from
                // another connection can start.
                nlohmann::json reply = service.Handle(connection->caller, request);
                reply[wire::field::SEQ] = seq;
                const auto frame = wire::EncodeFrame(reply);
                if (!frame) break;
                connection->Arm(config.write_timeout);
                co_await asio::async_write(connection->stream, asio::buffer(*frame), asio::use_awaitable);
            }
        } catch (const std::exception&) {
            // The connection broke or timed out; it ends here and nothing else is touched.
        }
        // The pointer is null if building the connection threw. Closing reports into an ignored
        // code because an exception here would skip the decrement of `open`.
        if (connection) {
            connection->timer.cancel();
            asio::error_code ignored;
            connection->stream.lowest_layer().close(ignored);
        }
        --open;
    }

    // The first round runs at once, so boards that ended while the server was down are closed at
    // the start. Rounds 0, 120, 240 and so on prune as well.
    asio::awaitable<void> Maintain() {
        for (int round = 0;; ++round) {
            service.CloseEndedBoards();
            if (round % PRUNE_EVERY == 0) service.Prune();
            asio::error_code error;
            maintenance.expires_after(MAINTENANCE_PERIOD);
            co_await maintenance.async_wait(asio::redirect_error(asio::use_awaitable, error));
            if (error || stopping) co_return;
        }
    }

    // The order of these members matters, since they are built from top to bottom: the service
    // needs the store, and the rooms, acceptor and timer need the io_context. The clock is only
    // referred to and must outlive the server.
    ServerConfig config;
    const ServerClock& clock;
    std::unique_ptr<Store> store;
    Service service;
    asio::io_context io{1};
    RoomService rooms;
    std::filesystem::path certificate;
    bool made_certificate = false;
    asio::ssl::context tls{asio::ssl::context::tls_server};
    tcp::acceptor acceptor{io};
    asio::steady_timer maintenance{io};
    std::atomic<std::size_t> open{0};
    std::atomic<bool> stopping{false};
    bool accept_failing = false;
};

// Returns null with the reason in `error` on failure; what was opened until then is released with
// the local objects.
std::unique_ptr<Server> Server::Create(const ServerConfig& config, const ServerClock& clock, std::string& error) {
    auto store = Store::Open(config.database, error);
    if (!store) {
        error = "cannot open the database " + config.database.string() + ": " + error;
        return nullptr;
    }
    if (!store->SetTitleData(LEAST_VERSION, config.least_version) ||
        !store->SetTitleData(BUILD_VERSION, config.build_version)) {
        error = "cannot write the database: " + store->db().last_error();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>(config, clock, std::move(store));

    std::filesystem::path certificate = config.certificate;
    std::filesystem::path key = config.key;
    // True when exactly one of the two is given, since half a pair cannot serve.
    if (certificate.empty() != key.empty()) {
        error = "give both --cert and --key, or neither";
        return nullptr;
    }
    if (certificate.empty()) {
        // A database at data/sevenfold.db gives data/sevenfold-cert.pem and
        // data/sevenfold-key.pem.
        const std::filesystem::path base = config.database.parent_path() / config.database.stem();
        certificate = base.string() + "-cert.pem";
        key = base.string() + "-key.pem";
        std::error_code ignored;
        // If either file is missing both are made, because a key fits only its own certificate.
        // Files that exist are used as they are, so a later change of address does not add its
        // name to them.
        if (!std::filesystem::exists(certificate, ignored) || !std::filesystem::exists(key, ignored)) {
            if (!MakeCertificate(certificate, key, CertificateNames(config.address), error)) return nullptr;
            impl->made_certificate = true;
        }
    }
    impl->certificate = certificate;

    asio::error_code failure;
    impl->tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                          asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    // Our own order of key exchanges, whatever the machine's defaults prefer: the fast curves first, since the
    // handshake is most of a login's cost.
    SSL_CTX_set1_groups_list(impl->tls.native_handle(), KEY_EXCHANGE_GROUPS);
    // Clients make one connection and keep it, so tickets for resuming sessions would be work for nothing.
    SSL_CTX_set_num_tickets(impl->tls.native_handle(), 0);
    impl->tls.use_certificate_chain_file(certificate.string(), failure);
    // The certificate is loaded first, so OpenSSL can refuse a key that does not belong to it.
    if (!failure) impl->tls.use_private_key_file(key.string(), asio::ssl::context::pem, failure);
    if (failure) {
        error = "cannot load the certificate and key: " + failure.message();
        return nullptr;
    }

    // Takes a numeric IPv4 or IPv6 address; a host name is not looked up and fails here.
    const auto address = asio::ip::make_address(config.address, failure);
    if (failure) {
        error = "not an address: " + config.address;
        return nullptr;
    }
    const tcp::endpoint endpoint(address, config.port);
    impl->acceptor.open(endpoint.protocol(), failure);
    // Must be set before bind: it lets a restarted server take its port again while old
    // connections still linger in the system. The chain of checks keeps the first failure for the
    // message.
    if (!failure) impl->acceptor.set_option(tcp::acceptor::reuse_address(true), failure);
    if (!failure) impl->acceptor.bind(endpoint, failure);
    if (!failure) impl->acceptor.listen(asio::socket_base::max_listen_connections, failure);
    if (failure) {
        error = "cannot listen on " + config.address + ":" + std::to_string(config.port) + ": " + failure.message();
        return nullptr;
    }
    return std::unique_ptr<Server>(new Server(std::move(impl)));
}

Server::Server(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
// Defined here, where Impl is a complete type, as the unique_ptr needs in order to delete it.
Server::~Server() = default;

// Asks the socket and not the configuration, so a configured port of 0 gives the port that the
// system chose.
std::uint16_t Server::port() const { return m_impl->acceptor.local_endpoint().port(); }
const std::filesystem::path& Server::certificate() const { return m_impl->certificate; }
bool Server::made_certificate() const { return m_impl->made_certificate; }

void Server::Run(StopOnSignals signals) {
    // Made only when asked for: the signal service needs descriptors of its own, which an embedded server must not
    // depend on.
    std::optional<asio::signal_set> stop_signals;
    if (signals == StopOnSignals::Yes) {
        stop_signals.emplace(m_impl->io, SIGINT, SIGTERM);
        stop_signals->async_wait([this](const asio::error_code& error, int) {
            if (!error) Stop();
        });
    }
    asio::co_spawn(m_impl->io, m_impl->Accept(), asio::detached);
    asio::co_spawn(m_impl->io, m_impl->Maintain(), asio::detached);
    // After an exception run() can be called again without a restart, and the waiting work is
    // still there. A normal return means that the io_context was stopped or has no work left.
    while (!m_impl->stopping) {
        try {
            m_impl->io.run();
            break;
        } catch (const std::exception& error) {
            // Whatever one connection or timer ran into, the others go on being served.
            Log("serving went wrong, going on: {}", error.what());
        }
    }
}

void Server::Stop() {
    // Set before the io_context is stopped, so a Run that is just coming back from an exception
    // sees it and does not go round again. It is not cleared, so a later Run serves nothing.
    m_impl->stopping = true;
    m_impl->io.stop();
}

}  // namespace server

namespace server {

// Asks the decoder before the socket, so two messages that arrived in one read are both delivered
// without waiting for more bytes. Returns false for input that cannot be a message; a broken
// connection throws out of the read instead.
asio::awaitable<bool> ReadMessage(Connection& connection, nlohmann::json& message) {
    for (;;) {
        switch (connection.decoder.Next(message)) {
            case wire::FrameDecoder::Status::Message: co_return true;
            case wire::FrameDecoder::Status::NeedMore: {
                // Reads no more than the decoder asks for or a chunk allows. The floor of 1
                // matters because a read of zero bytes completes at once and the loop would go
                // round without progress.
                const std::size_t wanted = std::min(connection.decoder.wanted(), Connection::READ_CHUNK);
                const std::size_t got = co_await connection.stream.async_read_some(
                    asio::buffer(connection.chunk.data(), std::max<std::size_t>(wanted, 1)), asio::use_awaitable);
                connection.decoder.Append(std::span<const char>(connection.chunk.data(), got));
                break;
            }
            case wire::FrameDecoder::Status::TooLarge:
            case wire::FrameDecoder::Status::Malformed: co_return false;
        }
    }
}

}  // namespace server

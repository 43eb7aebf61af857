// login_ms: a whole login as a player's device makes it (connection, TLS handshake, login request and reply) with
// 100,000 players stored, measured at the client on loopback, so the figure bounds the server's own time from above.
// The client uses the game's key-exchange order, as the game's own client does.

#include <asio.hpp>
#include <asio/ssl.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <vector>

#include "server/embedded_server.h"
#include "server/store.h"
#include "services/net/credentials.h"
#include "services/wire/frame.h"
#include "tools/bench/figure.h"

namespace {

constexpr int STORED_PLAYERS = 100'000;
constexpr int SAMPLED_PLAYERS = 1'000;
constexpr int LOGINS = 2'000;

bool FillDatabase(const std::filesystem::path& path, std::vector<services::Credentials>& sampled) {
    std::string error;
    auto store = server::Store::Open(path, error);
    if (!store) return false;
    server::Transaction transaction(store->db());
    for (int i = 0; i < STORED_PLAYERS; ++i) {
        auto credentials = services::Credentials::Generate().value();
        if (!store->CreateAccount(credentials.device_id(), "Hero " + std::to_string(i), 0)) return false;
        if (i % (STORED_PLAYERS / SAMPLED_PLAYERS) == 0) sampled.push_back(std::move(credentials));
    }
    return transaction.Commit();
}

double LoginMs(std::uint16_t port, asio::ssl::context& tls, const services::Credentials& credentials) {
    using Clock = std::chrono::steady_clock;
    asio::io_context io;
    asio::ssl::stream<asio::ip::tcp::socket> stream(io, tls);
    stream.set_verify_mode(asio::ssl::verify_peer);
    const nlohmann::json login{{"op", "login"},
                               {"seq", 1},
                               {"device", credentials.device_id()},
                               {"secret", credentials.secret},
                               {"create", true},
                               {"titleData", {"LeastVersion", "BuildVersion"}},
                               {"userData", {"LastRank", "BoardNum"}}};
    const std::string frame = services::wire::EncodeFrame(login).value();

    const auto start = Clock::now();
    stream.lowest_layer().connect({asio::ip::make_address("127.0.0.1"), port});
    stream.lowest_layer().set_option(asio::ip::tcp::no_delay(true));
    stream.handshake(asio::ssl::stream_base::client);
    asio::write(stream, asio::buffer(frame));
    services::wire::FrameDecoder decoder;
    std::array<char, 4096> buffer{};
    nlohmann::json reply;
    while (decoder.Next(reply) == services::wire::FrameDecoder::Status::NeedMore) {
        decoder.Append(std::span<const char>(buffer.data(), stream.read_some(asio::buffer(buffer))));
    }
    const auto elapsed = Clock::now() - start;
    if (!reply.value("ok", false)) return -1;
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

void MeasureLogin() {
    const auto folder = std::filesystem::temp_directory_path() / ("sevenfold-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::vector<services::Credentials> sampled;
    server::ServerConfig config;
    config.address = "127.0.0.1";
    config.port = 0;
    config.database = folder / "bench.db";
    std::string error;
    if (!FillDatabase(config.database, sampled)) std::exit(EXIT_FAILURE);
    auto running = server::EmbeddedServer::Start(config, error);
    if (!running) std::exit(EXIT_FAILURE);

    // One context for all connections, as a game keeps it for the life of its client.
    asio::ssl::context tls(asio::ssl::context::tls_client);
    tls.load_verify_file(running->certificate().string());
    SSL_CTX_set1_groups_list(tls.native_handle(), "X25519:P-256:P-384");
    std::mt19937 draws(1);
    std::vector<double> times;
    const auto cpu_before = running->cpu_time();
    for (int i = 0; i < LOGINS; ++i) {
        const double ms = LoginMs(running->port(), tls, sampled[draws() % sampled.size()]);
        if (ms < 0) std::exit(EXIT_FAILURE);
        times.push_back(ms);
    }
    const auto server_cpu = running->cpu_time() - cpu_before;
    std::sort(times.begin(), times.end());
    running.reset();
    std::filesystem::remove_all(folder);
    // The median as the device sees it, its own half of the handshake included; and the server's processor time.
    bench::Report("login_ms", times[times.size() / 2]);
    bench::Report("login_server_cpu_ms", std::chrono::duration<double, std::milli>(server_cpu).count() / LOGINS);
}

const bench::Measurement LOGIN{"login_ms", MeasureLogin};

}  // namespace

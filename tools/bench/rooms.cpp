// relay_ratio and connection_kb: the room service under the load of 5,000 rooms of two players, each room moving
// every 2 s. The relay is the median time from one player's event to the other player's receiving it, over the
// median round trip of a bare TLS echo of the same frame on the same machine. The server runs in a process of its
// own, so that its resident memory is its own: connection_kb is its growth over the loaded connections.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <asio.hpp>
#include <asio/ssl.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "server/embedded_server.h"
#include "services/net/credentials.h"
#include "services/wire/frame.h"
#include "services/wire/room_protocol.h"
#include "tools/bench/figure.h"

namespace {

using nlohmann::json;
using SteadyClock = std::chrono::steady_clock;
using TlsStream = asio::ssl::stream<asio::ip::tcp::socket>;
namespace room = services::wire::room;

constexpr int ROOMS = 5'000;
constexpr auto MOVE_PERIOD = std::chrono::seconds{2};
constexpr auto PING_PERIOD = std::chrono::seconds{1};
constexpr int SAMPLES = 200;
// Below the rate at which the server cuts a sender off.
constexpr auto SAMPLE_GAP = std::chrono::milliseconds{50};
constexpr int MAX_OPENING = 200;
// Background rooms use modes 0 to 4999, so a negative mode keeps the probe's two players out of
// them.
constexpr int PROBE_MODE = -1;
/// A command as the game sends one: its order, code and operation.
const json COMMAND{{"0", 41}, {"1", 3}, {"2", {1, 4, 2, 4}}};

std::string Frame(const json& message) { return services::wire::EncodeFrame(message).value(); }

std::string Hello(const services::Credentials& device) {
    return Frame({{"op", room::op::HELLO},
                  {"app", "bench"},
                  {"version", "1"},
                  {"device", device.device_id()},
                  {"secret", device.secret},
                  {"name", "Bench"},
                  {"props", {{"LVL", 3}}}});
}

// The mode is both the property searched for and the one a new room gets, so two players sending
// the same number meet, and the limit of two closes the room to others.
std::string Join(int mode) {
    return Frame({{"op", room::op::JOIN},
                  {"expected", {{"mid", mode}}},
                  {"props", {{"mid", mode}}},
                  {"max", 2},
                  {"playerTtl", 20000},
                  {"emptyTtl", 20000}});
}

// Encoded once at startup, so no encoding falls inside a timed section. COMMAND must stay defined
// above this line, since objects in one source file are constructed in order of definition.
const std::string EVENT = Frame({{"op", room::op::EVENT}, {"code", 8}, {"content", COMMAND}});
const std::string PING = Frame({{"op", room::op::PING}});

// Reads the kernel's status text for the process. From "VmRSS:    5120 kB" stol skips the blanks,
// stops at the unit and gives 5120. Returns -1 when the process or the line cannot be found.
long ResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return -1;
}

// The server in a process of its own; its port comes back through a pipe.
pid_t StartServer(const std::filesystem::path& folder, std::uint16_t& port) {
    // The fork below has to come before this process starts its driver thread, because a forked
    // child keeps only the calling thread.
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        server::ServerConfig config;
        config.address = "127.0.0.1";
        config.port = 0;
        config.database = folder / "bench.db";
        std::string error;
        auto running = server::EmbeddedServer::Start(config, error);
        // Port 0 tells the parent that the start failed; a running server has the port the system
        // picked for it.
        const std::uint16_t bound = running ? running->port() : 0;
        if (write(pipe_ends[1], &bound, sizeof bound) != sizeof bound) _exit(EXIT_FAILURE);
        // The child only has to stay alive, as leaving this scope would destroy the running
        // server. It ends when the parent kills it.
        for (;;) pause();
    }
    // With the parent's copy of the write end closed, a child that dies before writing gives end
    // of file here instead of a read that waits forever.
    close(pipe_ends[1]);
    if (read(pipe_ends[0], &port, sizeof port) != sizeof port) port = 0;
    close(pipe_ends[0]);
    return child;
}

// Reads messages until one with the operation `op` arrives.
bool ReadUntil(TlsStream& stream, services::wire::FrameDecoder& decoder, std::string_view op) {
    std::array<char, 4096> chunk{};
    for (;;) {
        json message;
        // The socket is read only when the decoder holds no complete message, so messages that
        // arrived together are taken one by one without blocking. Other operations are dropped.
        switch (decoder.Next(message)) {
            case services::wire::FrameDecoder::Status::Message:
                if (message.value("op", std::string{}) == op) return true;
                break;
            case services::wire::FrameDecoder::Status::NeedMore: {
                asio::error_code error;
                const std::size_t got = stream.read_some(asio::buffer(chunk), error);
                if (error) return false;
                decoder.Append(std::span<const char>(chunk.data(), got));
                break;
            }
            default: return false;
        }
    }
}

// The background: both players of a room connect and join, then one moves every 2 s and both keep pinging.
struct Load {
    asio::io_context io;
    asio::ssl::context tls{asio::ssl::context::tls_client};
    // Counts players whose opening frames were written; the room's reply is not awaited here.
    std::atomic<int> joined{0};
    std::atomic<int> failed{0};
    // Players started but not yet through their opening. The main thread raises it before spawning
    // and Player lowers it on success and on failure alike, or the main thread would wait forever
    // at MAX_OPENING. It is atomic because the two run on different threads.
    std::atomic<int> opening{0};

    // The greeting is taken by value because the coroutine outlives the expression that made it.
    // After the opening, this coroutine only writes and Drain only reads.
    asio::awaitable<void> Player(std::uint16_t port, int mode, bool mover, std::string hello) {
        // Shared with Drain, so the stream lives until the later of the two coroutines ends.
        auto stream = std::make_shared<TlsStream>(io, tls);
        try {
            co_await stream->lowest_layer().async_connect({asio::ip::make_address("127.0.0.1"), port},
                                                          asio::use_awaitable);
            stream->lowest_layer().set_option(asio::ip::tcp::no_delay(true));
            co_await stream->async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
            // A named local, because the buffer handed to async_write does not own its bytes and
            // they must stay valid until the write completes.
            const std::string opening_frames = hello + Join(mode);
            co_await asio::async_write(*stream, asio::buffer(opening_frames), asio::use_awaitable);
        } catch (const std::exception&) {
            ++failed;
            --opening;
            co_return;
        }
        --opening;
        ++joined;
        // Without a reader, incoming replies and events would fill the socket buffers and hold up
        // the server's sending. Reading and writing may overlap on one stream because a single
        // thread runs the io_context.
        asio::co_spawn(io, Drain(stream), asio::detached);
        asio::steady_timer timer(io);
        // Spreads the rooms' first moves over two seconds. Moves go out only on the one-second
        // ping tick: mode 321 is due at 0.321 s and sends at about 1 s, mode 1500 is due at 1.5 s
        // and sends at about 2 s.
        auto next_move = SteadyClock::now() + std::chrono::milliseconds{mode % 2000};
        try {
            for (;;) {
                timer.expires_after(PING_PERIOD);
                co_await timer.async_wait(asio::use_awaitable);
                std::string frames = PING;
                if (mover && SteadyClock::now() >= next_move) {
                    frames += EVENT;
                    // Advances from the due time and not from now, so late ticks do not add up: a
                    // move due at 0.321 s and sent at 1 s is next due at 2.321 s and goes out at
                    // about 3 s.
                    next_move += MOVE_PERIOD;
                }
                co_await asio::async_write(*stream, asio::buffer(frames), asio::use_awaitable);
            }
        } catch (const std::exception&) {
        }
    }

    asio::awaitable<void> Drain(std::shared_ptr<TlsStream> stream) {
        std::array<char, 4096> chunk{};
        try {
            for (;;) co_await stream->async_read_some(asio::buffer(chunk), asio::use_awaitable);
        } catch (const std::exception&) {
        }
    }
};

// Takes a copy, so sorting leaves the caller's samples in order. The list must not be empty; for
// 200 values it returns index 100, the higher of the middle two.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The baseline: a TLS echo of one frame, with the server's certificate, on a thread of its own.
double EchoMedianMs(const std::filesystem::path& certificate, const std::filesystem::path& key) {
    asio::io_context io;
    asio::ssl::context server_tls(asio::ssl::context::tls_server);
    server_tls.use_certificate_chain_file(certificate.string());
    server_tls.use_private_key_file(key.string(), asio::ssl::context::pem);
    // Port 0 lets the system choose. The acceptor already listens before the thread starts, so the
    // client can connect even if accept has not been reached.
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    std::thread echo([&] {
        TlsStream stream(io, server_tls);
        acceptor.accept(stream.lowest_layer());
        stream.lowest_layer().set_option(asio::ip::tcp::no_delay(true));
        stream.handshake(asio::ssl::stream_base::server);
        std::array<char, 4096> chunk{};
        asio::error_code error;
        for (;;) {
            const std::size_t got = stream.read_some(asio::buffer(chunk), error);
            if (error) return;
            asio::write(stream, asio::buffer(chunk.data(), got), error);
            if (error) return;
        }
    });
    asio::io_context client_io;
    asio::ssl::context tls(asio::ssl::context::tls_client);
    tls.load_verify_file(certificate.string());
    TlsStream stream(client_io, tls);
    stream.set_verify_mode(asio::ssl::verify_peer);
    stream.lowest_layer().connect(acceptor.local_endpoint());
    stream.lowest_layer().set_option(asio::ip::tcp::no_delay(true));
    stream.handshake(asio::ssl::stream_base::client);
    std::vector<double> times;
    std::array<char, 4096> chunk{};
    for (int i = 0; i < SAMPLES; ++i) {
        const auto start = SteadyClock::now();
        asio::write(stream, asio::buffer(EVENT));
        // TLS reads may return part of the frame, so the round trip ends only when as many bytes
        // are back as were sent.
        std::size_t back = 0;
        while (back < EVENT.size()) back += stream.read_some(asio::buffer(chunk));
        times.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
        std::this_thread::sleep_for(SAMPLE_GAP);
    }
    asio::error_code ignored;
    // Closing the client's socket makes the echo thread's read fail, which is its way out of the
    // loop. The join must follow before the locals it captured by reference go away.
    stream.lowest_layer().close(ignored);
    echo.join();
    return Median(times);
}

// The probe: a room of two, one sending the other a command at a time.
double RelayMedianMs(std::uint16_t port, asio::ssl::context& tls) {
    // Never run: every call on these streams is blocking, so the timing includes no event loop on
    // the client's side.
    asio::io_context io;
    TlsStream sender(io, tls);
    TlsStream receiver(io, tls);
    services::wire::FrameDecoder sender_in;
    services::wire::FrameDecoder receiver_in;
    for (TlsStream* stream : {&sender, &receiver}) {
        stream->set_verify_mode(asio::ssl::verify_peer);
        stream->lowest_layer().connect({asio::ip::make_address("127.0.0.1"), port});
        stream->lowest_layer().set_option(asio::ip::tcp::no_delay(true));
        stream->handshake(asio::ssl::stream_base::client);
        asio::write(*stream, asio::buffer(Hello(services::Credentials::Generate().value()) + Join(PROBE_MODE)));
        // Waiting for JOINED before connecting the second stream puts the sender in the room
        // first, and both are in before the first sample. Any failure returns -1, which the caller
        // reports.
        if (!ReadUntil(*stream, stream == &sender ? sender_in : receiver_in, room::op::JOINED)) return -1;
    }
    std::vector<double> times;
    for (int i = 0; i < SAMPLES; ++i) {
        const auto start = SteadyClock::now();
        asio::write(sender, asio::buffer(EVENT));
        // The next event is sent only after this one arrives, so there is one probe event under
        // way at a time and samples do not queue behind each other.
        if (!ReadUntil(receiver, receiver_in, room::op::EVENT)) return -1;
        times.push_back(std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
        // With 50 ms between samples, every twentieth is about a second apart, close to the
        // background's ping period. It comes after the sample is recorded, so the pings are not
        // timed.
        if (i % 20 == 0) {
            asio::write(sender, asio::buffer(PING));
            asio::write(receiver, asio::buffer(PING));
        }
        std::this_thread::sleep_for(SAMPLE_GAP);
    }
    return Median(times);
}

// The order matters: fork the server, start the driver, read the idle memory, add the load, read
// the memory again, and only then probe, so the probe's own connections are not counted.
void MeasureRooms() {
    const auto folder = std::filesystem::temp_directory_path() / ("sevenfold-bench-rooms-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::uint16_t port = 0;
    const pid_t server = StartServer(folder, port);
    if (server <= 0 || port == 0) {
        std::fprintf(stderr, "bench: the server did not start\n");
        std::exit(EXIT_FAILURE);
    }
    // The folder is new, so these come from the server's start, which is over once the port has
    // arrived. The load and the probe verify against the certificate, and the echo serves with the
    // same pair.
    const auto certificate = folder / "bench-cert.pem";
    const auto key = folder / "bench-key.pem";

    Load load;
    load.tls.load_verify_file(certificate.string());
    load.tls.set_verify_mode(asio::ssl::verify_peer);
    SSL_CTX_set1_groups_list(load.tls.native_handle(), "X25519:P-256:P-384");
    // Keeps run() from returning while no coroutine has been spawned yet.
    auto work = asio::make_work_guard(load.io);
    std::thread driver([&] { load.io.run(); });
    std::this_thread::sleep_for(std::chrono::milliseconds{300});
    const long base_kb = ResidentKb(server);

    for (int mode = 0; mode < ROOMS; ++mode) {
        for (const bool mover : {true, false}) {
            while (load.opening >= MAX_OPENING) std::this_thread::sleep_for(std::chrono::microseconds{200});
            // Raised before the spawn, so players whose coroutine has not begun yet also count
            // towards the limit.
            ++load.opening;
            asio::co_spawn(load.io, load.Player(port, mode, mover, Hello(services::Credentials::Generate().value())),
                           asio::detached);
        }
    }
    while (load.joined + load.failed < 2 * ROOMS) std::this_thread::sleep_for(std::chrono::milliseconds{10});
    // One failure ends the run, because the memory figure is divided by the full 10,000
    // connections.
    if (load.failed > 0) {
        std::fprintf(stderr, "bench: %d of the room connections failed\n", load.failed.load());
        std::exit(EXIT_FAILURE);
    }
    // Let every room see a few moves before anything is measured.
    std::this_thread::sleep_for(2 * MOVE_PERIOD);
    const long loaded_kb = ResidentKb(server);

    // Both medians are taken while the background load still runs, so the ratio compares them on
    // an equally busy machine.
    const double relay = RelayMedianMs(port, load.tls);
    const double echo = EchoMedianMs(certificate, key);
    // The players loop without end, so the loop is stopped from outside. The driver must be joined
    // before load, which it uses by reference, is destroyed.
    load.io.stop();
    driver.join();
    kill(server, SIGKILL);
    // Waits until the server is gone, so the folder is removed with no process still writing to
    // it.
    waitpid(server, nullptr, 0);
    std::filesystem::remove_all(folder);
    if (relay < 0 || echo <= 0) {
        std::fprintf(stderr, "bench: the probe room did not relay (%g %g)\n", relay, echo);
        std::exit(EXIT_FAILURE);
    }
    bench::Report("relay_ratio", relay / echo);
    bench::Report("relay_ms", relay);
    // Growth of 200,000 kB, for example, gives 20 kB for each of the 10,000 connections.
    bench::Report("connection_kb", static_cast<double>(loaded_kb - base_kb) / (2.0 * ROOMS));
}

const bench::Measurement ROOMS_MEASUREMENT{"relay_ratio", MeasureRooms};

}  // namespace

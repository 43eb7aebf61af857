/*
 * Runs a Server on a thread of its own and ties both to the life of one object. Each way of
 * starting ends in Launch, which creates the server first and starts the thread only when that
 * worked, so a failure leaves no thread behind and returns null with the error. Destruction asks
 * the server to stop, then waits for its thread.
 */
#include "server/embedded_server.h"

#include <pthread.h>
#include <time.h>

namespace server {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr const char* PRIVATE_DATABASE = "server.db";

}  // namespace

std::unique_ptr<EmbeddedServer> EmbeddedServer::StartPrivate(const std::filesystem::path& profile,
                                                             const std::string& least_version,
                                                             const std::string& build_version, std::string& error) {
    ServerConfig config;
    config.address = LOOPBACK;
    config.port = 0;
    config.database = profile / PRIVATE_DATABASE;
    config.least_version = least_version;
    config.build_version = build_version;
    // With rooms disabled, RoomService::Serve returns before it reads anything from a hello.
    config.rooms.enabled = false;
    return Start(config, error);
}

std::unique_ptr<EmbeddedServer> EmbeddedServer::Start(const ServerConfig& config, std::string& error) {
    std::unique_ptr<EmbeddedServer> embedded(new EmbeddedServer());
    // The clock lives in the heap object, so this reference stays valid when the pointer to it is
    // moved into Launch.
    const ServerClock& clock = embedded->m_own_clock;
    return Launch(std::move(embedded), config, clock, error);
}

std::unique_ptr<EmbeddedServer> EmbeddedServer::Start(const ServerConfig& config, const ServerClock& clock,
                                                      std::string& error) {
    return Launch(std::unique_ptr<EmbeddedServer>(new EmbeddedServer()), config, clock, error);
}

std::unique_ptr<EmbeddedServer> EmbeddedServer::Launch(std::unique_ptr<EmbeddedServer> embedded,
                                                       const ServerConfig& config, const ServerClock& clock,
                                                       std::string& error) {
    embedded->m_server = Server::Create(config, clock, error);
    if (!embedded->m_server) return nullptr;
    embedded->m_host = config.address == "0.0.0.0" || config.address == "::" ? LOOPBACK : config.address;
    embedded->m_thread = std::thread([server = embedded->m_server.get()] { server->Run(); });
    return embedded;
}

std::chrono::nanoseconds EmbeddedServer::cpu_time() const {
    clockid_t clock{};
    timespec time{};
    // native_handle() is not const, hence the cast. A failure of either call reads as zero time.
    if (pthread_getcpuclockid(const_cast<std::thread&>(m_thread).native_handle(), &clock) != 0 ||
        clock_gettime(clock, &time) != 0) {
        return {};
    }
    return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
}

EmbeddedServer::~EmbeddedServer() {
    // After a failed Launch there is neither server nor thread, so both are checked. The join must
    // end before the members that Run uses are destroyed.
    if (m_server) m_server->Stop();
    if (m_thread.joinable()) m_thread.join();
}

}  // namespace server

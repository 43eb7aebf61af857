/*
 * Builds the probes that tell whether the device is online. The default one opens a TCP connection
 * to an address without waiting for it, and the caller asks later through isDone whether it was
 * established.
 */
#include "battle/net/connectivity_probe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

#include "generated/build_settings.h"

namespace sevenfold {

namespace {

/// A non-blocking TCP connection attempt; done when it is established.
class TcpPing final : public PingRequest {
public:
    explicit TcpPing(const std::string& address) {
        // The last colon separates the port, so a host that contains colons itself stays whole.
        // Without a colon no socket is opened and the probe stays undone.
        const size_t colon = address.rfind(':');
        if (colon == std::string::npos) return;
        const std::string host = address.substr(0, colon);
        const std::string port = address.substr(colon + 1);
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_NUMERICSERV;
        addrinfo* found = nullptr;
        if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || found == nullptr) return;
        m_socket = ::socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, found->ai_protocol);
        // A non-blocking connect usually returns before the connection stands; isDone then finds
        // out the result.
        if (m_socket >= 0 && ::connect(m_socket, found->ai_addr, found->ai_addrlen) == 0) m_done = true;
        ::freeaddrinfo(found);
    }
    ~TcpPing() override {
        if (m_socket >= 0) ::close(m_socket);
    }
    TcpPing(const TcpPing&) = delete;
    TcpPing& operator=(const TcpPing&) = delete;

    bool isDone() override {
        if (m_done || m_socket < 0) return m_done;
        pollfd fd{.fd = m_socket, .events = POLLOUT, .revents = 0};
        // A timeout of 0 only looks at the socket, so the frame is not held up.
        if (::poll(&fd, 1, 0) <= 0) return false;
        // The socket also turns writable when the attempt failed; SO_ERROR tells the two apart.
        int error = 0;
        socklen_t length = sizeof(error);
        m_done = ::getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        return m_done;
    }

private:
    int m_socket = -1;
    bool m_done = false;
};

std::vector<std::string> SplitAddresses(std::string_view text) {
    std::vector<std::string> addresses;
    std::stringstream stream{std::string(text)};
    for (std::string address; std::getline(stream, address, ';');) {
        // "a:1;;b:2" gives two addresses.
        if (!address.empty()) addresses.push_back(address);
    }
    return addresses;
}

}  // namespace

ConnectivityProbe ConnectivityProbe::Default(const std::string& fallback) {
    std::vector<std::string> addresses = SplitAddresses(build_settings::PROBE_ADDRESSES);
    if (addresses.empty() && !fallback.empty()) addresses.push_back(fallback);
    return {.reachable = [] { return true; },
            .ping = [](const std::string& address) { return std::make_unique<TcpPing>(address); },
            .addresses = std::move(addresses)};
}

ConnectivityProbe ConnectivityProbe::AlwaysOnline() {
    // Without addresses PingMonitor sends nothing and counts no failures, so it keeps reporting
    // success.
    return {.reachable = [] { return true; }, .ping = nullptr, .addresses = {}};
}

}  // namespace sevenfold

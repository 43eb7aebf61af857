/*
 * Splits a server address typed as text into host and port, and leaves the other Endpoint fields
 * at their defaults.
 */
#include "services/net/endpoint.h"

#include <charconv>

#include "services/wire/protocol.h"

namespace services {

std::optional<Endpoint> ParseServerAddress(std::string_view text) {
    std::string_view host = text;
    std::string_view port;
    if (text.starts_with('[')) {
        const auto close = text.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        // "[::1]:7000" gives host "::1" and port "7000"; the brackets are dropped. After the
        // closing bracket only a colon and a port may follow.
        host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (!rest.starts_with(':')) return std::nullopt;
            port = rest.substr(1);
            if (port.empty()) return std::nullopt;
        }
    } else if (const auto colon = text.rfind(':'); colon != std::string_view::npos) {
        // More than one colon without brackets is a bare IPv6 address.
        if (text.find(':') == colon) {
            host = text.substr(0, colon);
            port = text.substr(colon + 1);
            // "host:" is refused rather than given the default port.
            if (port.empty()) return std::nullopt;
        }
    }
    if (host.empty()) return std::nullopt;
    Endpoint endpoint;
    endpoint.host = std::string(host);
    endpoint.port = wire::DEFAULT_PORT;
    if (!port.empty()) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
        // The end check catches trailing text: "80x" parses as 80 but stops at the x. Signs,
        // overflow, 0 and 65536 are refused too.
        if (error != std::errc{} || end != port.data() + port.size() || value == 0 || value > UINT16_MAX) {
            return std::nullopt;
        }
        endpoint.port = static_cast<std::uint16_t>(value);
    }
    return endpoint;
}

}  // namespace services

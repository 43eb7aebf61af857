/*
 * Feeds a table of typed addresses to the parser and checks the host and port it finds, or that it
 * refuses.
 */
#include "services/net/endpoint.h"

#include <gtest/gtest.h>

namespace services {
namespace {

TEST(Endpoint, ServerAddressesAsPlayersWriteThem) {
    const struct {
        const char* text;
        const char* host;  // nullptr: refused
        std::uint16_t port;
    } cases[] = {
        {"game.example", "game.example", 7447},
        {"game.example:9000", "game.example", 9000},
        {"127.0.0.1:1", "127.0.0.1", 1},
        {"[::1]:8000", "::1", 8000},
        {"[::1]", "::1", 7447},
        {"::1", "::1", 7447},
        {"", nullptr, 0},
        {":7447", nullptr, 0},
        {"host:", nullptr, 0},
        {"host:0", nullptr, 0},
        {"host:65536", nullptr, 0},
        {"host:12ab", nullptr, 0},
        {"[::1", nullptr, 0},
        {"[::1]x", nullptr, 0},
    };
    for (const auto& each : cases) {
        const auto endpoint = ParseServerAddress(each.text);
        // A missing port becomes 7447. A bare "::1" is all host, not a host with port 1; an IPv6
        // address needs brackets to carry a port. Port 65536 is refused rather than wrapped round
        // to 0.
        if (!each.host) {
            EXPECT_FALSE(endpoint.has_value()) << each.text;
            continue;
        }
        ASSERT_TRUE(endpoint.has_value()) << each.text;
        EXPECT_EQ(endpoint->host, each.host) << each.text;
        EXPECT_EQ(endpoint->port, each.port) << each.text;
    }
}

}  // namespace
}  // namespace services

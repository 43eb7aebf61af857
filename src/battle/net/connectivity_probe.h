#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sevenfold {

/// One connectivity probe in flight: done once the address answered.
class PingRequest {
public:
    virtual ~PingRequest() = default;
    virtual bool isDone() = 0;
};

/// How the device checks that it is online: whether it reports a network at all, and a probe of one address.
struct ConnectivityProbe {
    std::function<bool()> reachable;
    std::function<std::unique_ptr<PingRequest>(const std::string& address)> ping;
    /// The addresses probed in turn, as "host:port".
    std::vector<std::string> addresses;

    /// The device's own probe: a TCP connection to each address (the build setting, or `fallback` when it is unset).
    static ConnectivityProbe Default(const std::string& fallback);
    /// Always online, for battles played without a network.
    static ConnectivityProbe AlwaysOnline();
};

}  // namespace sevenfold

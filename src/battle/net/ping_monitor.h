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

/// Probes the addresses in turn and judges the device online while fewer than two probes in a row went
/// unanswered: an unreachable network is noticed after one 4 s probe and one 1 s probe.
class PingMonitor {
public:
    explicit PingMonitor(const ConnectivityProbe& probe) : m_probe(probe) {}

    void Update(float deltaTime);
    bool isSuccess() const { return m_pingFail < 2; }

private:
    static constexpr float WAIT_FIRST = 4.0f;
    static constexpr float WAIT_RETRY = 1.0f;

    const ConnectivityProbe& m_probe;
    std::unique_ptr<PingRequest> m_pingSent;
    float m_pingWait = 0;
    int m_pingFail = 0;
    size_t m_nextAddr = 0;
};

}  // namespace sevenfold

#pragma once

#include <cstddef>
#include <memory>

#include "battle/net/connectivity_probe.h"

namespace sevenfold {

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

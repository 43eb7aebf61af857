/*
 * Keeps one probe in flight and judges it when its wait is over: an answer clears the failure
 * count, silence raises it and shortens the next wait.
 */
#include "battle/net/ping_monitor.h"

namespace sevenfold {

void PingMonitor::Update(float deltaTime) {
    if (m_probe.addresses.empty() || !m_probe.ping) return;
    if (!m_pingSent) {
        m_pingSent = m_probe.ping(m_probe.addresses[m_nextAddr]);
        m_pingWait = m_pingFail == 0 ? WAIT_FIRST : WAIT_RETRY;
        m_nextAddr = (m_nextAddr + 1) % m_probe.addresses.size();
        return;
    }
    m_pingWait -= deltaTime;
    if (m_pingWait > 0) return;
    m_pingFail = m_pingSent->isDone() ? 0 : m_pingFail + 1;
    m_pingSent.reset();
}

}  // namespace sevenfold

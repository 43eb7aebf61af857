#include "data/server/server_operation.h"

#include <exception>

#include "engine/core/host.h"
#include "engine/core/log.h"

namespace sevenfold {
namespace {

// The pause after a failed attempt grows with the attempts made: 2 s, then 4 s.
constexpr float RETRY_DELAY_STEP = 2;

}  // namespace

void ServerData::ServerOperation::StartAttempt() {
    ++m_repeat;
    ++m_attempt;
    m_timeStart = engine::Host::current().clock().time();
    m_status = 0;
    m_delay = 0;
    m_refused = false;
    // Nothing thrown while sending may cross into the game: it is a failed attempt like any other.
    try {
        Perform();
    } catch (const std::exception& error) {
        OnFailure(error.what(), false);
    }
}

void ServerData::ServerOperation::ResetAttempts() {
    ++m_attempt;
    m_repeat = 0;
    m_timeStart = 0;
    m_status = 0;
    m_delay = 0;
    m_refused = false;
}

void ServerData::ServerOperation::OnSuccess() {
    engine::LogInfo("ServerData operation succeeded: {}", ToString());
    m_status = 1;
}

void ServerData::ServerOperation::OnFailure(const std::string& report, bool refused) {
    if (report.empty()) {
        engine::LogError("ServerData operation failure");
    } else {
        engine::LogError("{}", report);
    }
    m_status = -1;
    m_refused = refused;
    m_delay = RETRY_DELAY_STEP * static_cast<float>(m_repeat);
}

}  // namespace sevenfold

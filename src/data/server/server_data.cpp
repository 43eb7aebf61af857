/*
 * Runs backend operations one at a time, so that a login can take its turn before the calls
 * waiting for it. OnUpdate pumps the client, even while paused, and then either steps the active
 * operation or takes the next from the queue. StepActive decides by the operation's status whether
 * to start, wait, repeat or finish. A failure that is not silent pauses the queue, which Start,
 * Restart or a newly made login sets going again.
 */
#include "data/server/server_data.h"

#include "data/analytics/game_analytics.h"
#include "data/server/server_operations.h"
#include "data/server_error_handler.h"
#include "engine/core/host.h"
#include "engine/core/log.h"

namespace sevenfold {
namespace {

constexpr std::chrono::minutes SMALLEST_CORRECTION{1};

}  // namespace

ServerData::ServerData(ServerDataLinks links, services::BackendClient& client, services::Credentials credentials)
    : m_links(std::move(links)), m_client(client), m_credentials(std::move(credentials)) {}

ServerData::~ServerData() = default;

void ServerData::Start() {
    Login();
    m_paused = false;
}

void ServerData::Login() {
    if (m_client.IsLoggedIn()) return;
    if (m_activeOperation) {
        // A login still on its way goes on; it is not started over by every call queued meanwhile.
        if (dynamic_cast<DataServerLogin*>(m_activeOperation.get())) return;
        // The interrupted operation returns to the front, so it resumes right after the login and
        // before calls queued later.
        m_Operations.push_front(std::move(m_activeOperation));
    }
    m_activeOperation = std::make_shared<DataServerLogin>(*this);
    m_paused = false;
}

void ServerData::Restart() {
    m_client.ForgetCredentials();
    // SubmitUserMainData drops copies until the new login is handled. m_startupDone keeps its
    // value, so a restart after start-up does not restore the stored progress.
    m_playReady = false;
    Login();
    m_paused = false;
}

void ServerData::QueueOperation(std::shared_ptr<ServerOperation> operation) {
    if (!m_client.IsLoggedIn()) Login();
    if (!operation->kind().empty()) operation->m_sequence = NextOfKind(operation->kind());
    m_Operations.push_back(std::move(operation));
}

void ServerData::OnUpdate() {
    m_client.Pump();
    if (m_paused) return;
    if (m_activeOperation) {
        if (StepActive()) m_activeOperation.reset();
    } else if (!m_Operations.empty()) {
        // Taking an operation and starting it are separate steps: a fresh one has m_repeat 0, and
        // the next frame makes its first attempt.
        m_activeOperation = std::move(m_Operations.front());
        m_Operations.pop_front();
    }
}

// One step of the active operation; true when it is finished.
bool ServerData::StepActive() {
    ServerOperation& operation = *m_activeOperation;
    switch (operation.m_status) {
        case 1: operation.HandleResult(); return true;
        case -1:
            // Repeating what the server refused cannot help: a refused write is dropped rather than repeated for ever.
            if (operation.m_refused && operation.errorSilent()) {
                engine::LogWarning("ServerData operation refused: {}", operation.ToString());
                return true;
            }
            // After the first failure m_repeat is 1 and the pause 2 s, after the second 2 and 4 s.
            // The third failure makes it 3, which leads to HandleError with no further pause.
            if (operation.m_repeat < ONERROR_RETRY) {
                operation.m_delay -= engine::Host::current().clock().delta_time();
                if (operation.m_delay < 0) operation.StartAttempt();
                return false;
            }
            operation.HandleError();
            return true;
        default:
            if (operation.m_repeat == 0) {
                operation.StartAttempt();
                return false;
            }
            // The time counts from the start of the current attempt. An attempt left unanswered is
            // not repeated here: it ends the series at once.
            if (engine::Host::current().clock().time() - operation.m_timeStart > OPERATION_TIMEOUT) {
                operation.HandleError();
                return true;
            }
            return false;
    }
}

std::optional<std::string> ServerData::GetPlayerServerId() const {
    if (m_client.player_id().empty()) return std::nullopt;
    return m_client.player_id();
}

bool ServerData::IsOperationInProcess(const ServerOperation& operation) const {
    const int code = operation.code();
    // 0 is the default code of operations that have no identity to compare; without this line they
    // would all match one another.
    if (code == 0) return false;
    if (m_activeOperation && m_activeOperation->code() == code) return true;
    return std::any_of(m_Operations.begin(), m_Operations.end(),
                       [code](const auto& queued) { return queued->code() == code; });
}

void ServerData::OnOperationError(std::shared_ptr<ServerOperation> operation) {
    if (operation->errorSilent()) {
        if (IsOvertaken(*operation)) return;
        // Without the reset, a status of -1 with m_repeat 3 would lead straight back to
        // HandleError on its next turn. m_sequence is kept, so a newer write of its kind can still
        // overtake it.
        operation->ResetAttempts();
        m_Operations.push_back(std::move(operation));
        return;
    }
    GameAnalytics::ReportError("ERR_SERVER", operation->ToString());
    if (m_links.errorHandler) m_links.errorHandler->OnServerDataError();
    m_paused = true;
}

uint64_t ServerData::NextOfKind(std::string_view kind) {
    const auto found = m_latestOfKind.find(kind);
    if (found != m_latestOfKind.end()) return ++found->second;
    m_latestOfKind.emplace(std::string(kind), 1);
    return 1;
}

bool ServerData::IsOvertaken(const ServerOperation& operation) const {
    if (operation.kind().empty()) return false;
    const auto found = m_latestOfKind.find(operation.kind());
    return found != m_latestOfKind.end() && found->second > operation.m_sequence;
}

// With the device at 12:05 and the server at 12:00 the delta is 5 min, and subtracting it gives
// 12:00.
DateTime ServerData::UtcNow() { return DeviceUtcNow() - s_serverTimeDelta; }

void ServerData::OnGetServerTime(DateTime dateServer) {
    s_serverTimeDelta = DeviceUtcNow() - dateServer;
    if (s_serverTimeDelta < SMALLEST_CORRECTION) {
        const double minutes = std::chrono::duration<double, std::ratio<60>>(s_serverTimeDelta).count();
        engine::LogInfo("ServerTime difference = {} min, ignored.", minutes);
        s_serverTimeDelta = TimeSpan{};
    }
}

void ServerData::BecomeReady() {
    m_playReady = true;
    m_startupDone = true;
}

}  // namespace sevenfold

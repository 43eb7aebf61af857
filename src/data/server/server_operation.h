#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/server/server_data.h"

namespace sevenfold {

/// One backend call with its attempts: the pump starts an attempt, and the attempt's answer only records the
/// outcome, which the next step of the pump handles. An answer that comes after its attempt was given up (a
/// time-out, a new series of attempts) is ignored.
class ServerData::ServerOperation : public std::enable_shared_from_this<ServerOperation> {
public:
    explicit ServerOperation(ServerData& manager) : m_manager(manager) {}
    virtual ~ServerOperation() = default;
    ServerOperation(const ServerOperation&) = delete;
    ServerOperation& operator=(const ServerOperation&) = delete;

    virtual std::string ToString() const = 0;
    virtual void Perform() = 0;
    virtual void HandleResult() {}
    virtual void HandleError() { m_manager.OnOperationError(shared_from_this()); }
    virtual int code() const { return 0; }
    virtual bool errorSilent() const { return false; }
    /// Writes of one kind replace each other; empty for the rest.
    virtual std::string_view kind() const { return {}; }

    /// Starts an attempt: attempts + 1, the start time now, in progress, no delay, then Perform.
    void StartAttempt();
    /// Back to no attempt, for a new series.
    void ResetAttempts();

    int32_t m_repeat = 0;
    double m_timeStart = 0;
    int32_t m_status = 0;
    float m_delay = 0;
    /// The server refused the last attempt: repeating it cannot help.
    bool m_refused = false;
    /// Its place among the writes of its kind.
    uint64_t m_sequence = 0;

protected:
    /// The callback for the answer to the attempt being started, keeping a successful value in `slot`.
    template <typename T>
    services::BackendClient::Callback<T> Answer(std::optional<T>& slot) {
        auto self = shared_from_this();
        const uint64_t attempt = m_attempt;
        return [self, attempt, &slot](services::Result<T> result) {
            if (attempt != self->m_attempt || self->m_status != 0) return;
            if (result.ok()) {
                slot = std::move(*result.value);
                self->OnSuccess();
            } else {
                self->OnFailure(result.error, result.refused);
            }
        };
    }

    services::BackendClient& client() { return m_manager.m_client; }

    ServerData& m_manager;

private:
    void OnSuccess();
    void OnFailure(const std::string& report, bool refused);

    uint64_t m_attempt = 0;
};

}  // namespace sevenfold

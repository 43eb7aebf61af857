#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace server {

/// The clock that the server reads for every time it stores or sends. It follows the system clock; a test sets it
/// to an instant of its choosing (and moves it on), so that a day can end in a moment. Safe to set from any thread.
class ServerClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint now() const {
        const std::int64_t fixed = m_fixed.load();
        if (fixed != FOLLOW) return TimePoint{std::chrono::milliseconds{fixed}};
        return std::chrono::system_clock::now();
    }

    /// Milliseconds since 1970 in UTC, the server's unit of stored time.
    std::int64_t now_ms() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(now().time_since_epoch()).count();
    }

    /// Stops the clock at `time`.
    void Set(TimePoint time) {
        m_fixed = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    }
    /// Moves a stopped clock on.
    void Advance(std::chrono::milliseconds by) { m_fixed += by.count(); }

private:
    static constexpr std::int64_t FOLLOW = INT64_MIN;
    std::atomic<std::int64_t> m_fixed{FOLLOW};
};

}  // namespace server

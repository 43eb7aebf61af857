/*
 * Converts system clock times to and from a count of milliseconds; a round trip loses whatever was
 * finer than that.
 */
#pragma once

#include <chrono>
#include <cstdint>

namespace services::wire {

/// Times travel as whole milliseconds since 1970 in UTC.
inline std::int64_t ToWire(std::chrono::system_clock::time_point time) {
    // The cast truncates toward zero: 1,999 microseconds after the epoch become 1, and as many
    // before it become -1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

inline std::chrono::system_clock::time_point FromWire(std::int64_t milliseconds) {
    return std::chrono::system_clock::time_point{
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::milliseconds{milliseconds})};
}

}  // namespace services::wire

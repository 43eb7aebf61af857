#pragma once

#include <date/tz.h>

#include <chrono>
#include <cstdint>

namespace engine {

/// The game's two clocks: game time, which the frame loop advances, and the device's calendar clock.
///
/// On a real device the calendar follows the system clock. A virtual clock has its calendar move with game time
/// only, so that a test can run a day of calendar time in a moment; `Jump` moves the calendar alone, as when a
/// device sleeps or its owner sets the date.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// A clock on the system's calendar and time zone.
    Clock();
    /// A virtual clock whose calendar starts at `start` in the zone named `zone` (an IANA name such as "UTC").
    Clock(TimePoint start, const date::time_zone* zone);

    /// Seconds of game time since start, and of the last frame.
    double time() const { return m_time; }
    float delta_time() const { return m_delta; }
    int64_t frame_count() const { return m_frames; }

    /// Called by the frame loop once a frame with the frame's length in seconds.
    void Tick(double seconds);

    /// The device's calendar clock, in UTC.
    TimePoint now() const;
    /// The same instant in the device's local time.
    date::local_time<std::chrono::system_clock::duration> local_now() const;
    const date::time_zone* zone() const { return m_zone; }
    void zone(const date::time_zone* zone) { m_zone = zone; }

    /// Moves the calendar clock by `offset` without moving game time.
    void Jump(std::chrono::system_clock::duration offset) { m_offset += offset; }

private:
    bool m_virtual = false;
    double m_time = 0;
    float m_delta = 0;
    int64_t m_frames = 0;
    TimePoint m_start;
    std::chrono::system_clock::duration m_offset{};
    const date::time_zone* m_zone = nullptr;
};

}  // namespace engine

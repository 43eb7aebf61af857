/*
 * Adds up game time frame by frame and works out calendar time only when asked, from the system
 * clock or from a virtual start plus game time.
 */
#include "engine/core/clock.h"

namespace engine {
namespace {

const date::time_zone* SystemZone() {
    try {
        return date::current_zone();
    } catch (const std::exception&) {
        return date::locate_zone("UTC");
    }
}

}  // namespace

Clock::Clock() : m_zone(SystemZone()) {}

Clock::Clock(TimePoint start, const date::time_zone* zone) : m_virtual(true), m_start(start), m_zone(zone) {}

void Clock::Tick(double seconds) {
    m_time += seconds;
    m_delta = static_cast<float>(seconds);
    ++m_frames;
}

Clock::TimePoint Clock::now() const {
    if (!m_virtual) return std::chrono::system_clock::now() + m_offset;
    // Example: a start at 12:00, 90.5 seconds of ticks and a Jump of one hour give 13:01:30.5.
    return m_start +
           std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(m_time)) +
           m_offset;
}

date::local_time<std::chrono::system_clock::duration> Clock::local_now() const { return m_zone->to_local(now()); }

}  // namespace engine

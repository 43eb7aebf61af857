/*
 * Converts between wall-clock readings, real instants and the text form used for saved dates.
 * Between() and After() do their arithmetic on instants obtained through Instant() and the host's
 * time zone, so clock changes do not distort a span. FormatDate() and ParseDate() work on the
 * calendar fields alone and need no zone.
 */
#include "data/values/date_time.h"

#include <fmt/core.h>

#include <array>
#include <charconv>

#include "engine/core/host.h"

namespace sevenfold {
namespace {

constexpr int DATE_FIELDS = 5;
constexpr int MAX_FIELD_DIGITS = 2;
constexpr int CENTURY = 100;
// Two-digit years below this are of this century, the others of the last one.
constexpr int CENTURY_PIVOT = 70;
constexpr int CURRENT_CENTURY = 2000;
constexpr int LAST_CENTURY = 1900;
constexpr int HOURS_PER_DAY = 24;
constexpr int MINUTES_PER_HOUR = 60;

}  // namespace

DateTime LocalNow() {
    return std::chrono::time_point_cast<std::chrono::microseconds>(engine::Host::current().clock().local_now());
}

DateTime DeviceUtcNow() {
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(engine::Host::current().clock().now());
    // Rewraps the UTC count as a DateTime without any zone shift, so the type no longer tells that
    // it is UTC.
    return DateTime{now.time_since_epoch()};
}

DateTime UtcToLocal(DateTime utc) {
    const date::sys_time<std::chrono::microseconds> instant{utc.time_since_epoch()};
    return engine::Host::current().clock().zone()->to_local(instant);
}

namespace {

date::sys_time<std::chrono::microseconds> Instant(DateTime local) {
    const date::time_zone* zone = engine::Host::current().clock().zone();
    try {
        // Without a choice the library throws for a reading that is repeated or skipped by a clock
        // change. With it, a skipped reading becomes the moment of the jump.
        return zone->to_sys(local, date::choose::earliest);
    } catch (const std::exception&) {
        // Far outside the zone's rules: take the reading as it stands.
        return date::sys_time<std::chrono::microseconds>{local.time_since_epoch()};
    }
}

}  // namespace

// From noon to noon across the spring change this gives 23 hours; it is negative when `to` is the
// earlier instant.
TimeSpan Between(DateTime from, DateTime to) { return Instant(to) - Instant(from); }

DateTime After(DateTime from, TimeSpan span) {
    return engine::Host::current().clock().zone()->to_local(Instant(from) + span);
}

std::string FormatDate(DateTime value) {
    // Floor rather than truncation keeps the time of day non-negative for dates before 1970 as
    // well.
    const auto day = date::floor<date::days>(value);
    const date::year_month_day ymd{day};
    const date::hh_mm_ss<std::chrono::microseconds> time{value - day};
    const int year = static_cast<int>(ymd.year()) % CENTURY;
    // The remainder keeps the sign of the year, so year -1 gives -1 and is written as 99.
    return fmt::format("{}-{}-{}-{}-{}", static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       year < 0 ? year + CENTURY : year, time.hours().count(), time.minutes().count());
}

std::optional<DateTime> ParseDate(std::string_view text) {
    std::array<int, DATE_FIELDS> fields{};
    const char* position = text.data();
    const char* const end = text.data() + text.size();
    for (int i = 0; i < DATE_FIELDS; ++i) {
        if (i > 0) {
            if (position == end || *position != '-') return std::nullopt;
            ++position;
        }
        const char* start = position;
        // from_chars would accept a minus sign, so the first character has to be a digit. This
        // also keeps all fields non-negative, which is why the range checks below need only upper
        // bounds.
        if (start == end || *start < '0' || *start > '9') return std::nullopt;
        const auto [stop, error] = std::from_chars(start, end, fields[i]);
        // The length is limited but leading zeros pass: "03" reads as 3, while "2021" is refused.
        if (error != std::errc{} || stop - start > MAX_FIELD_DIGITS) return std::nullopt;
        position = stop;
    }
    // Text left over after the fifth field makes the whole date invalid.
    if (position != end) return std::nullopt;

    const auto [month, day, year, hour, minute] = fields;
    // Only years 1970 to 2069 survive a round trip: 1950 is written as 50 and read back as 2050.
    const int full_year = year + (year < CENTURY_PIVOT ? CURRENT_CENTURY : LAST_CENTURY);
    const date::year_month_day ymd{date::year{full_year}, date::month{static_cast<unsigned>(month)},
                                   date::day{static_cast<unsigned>(day)}};
    // ok() checks the day against its month and year, so 2-29-21-0-0 is refused and 2-29-20-0-0 is
    // accepted.
    if (!ymd.ok() || hour >= HOURS_PER_DAY || minute >= MINUTES_PER_HOUR) return std::nullopt;
    return DateTime{date::local_days{ymd}} + std::chrono::hours{hour} + std::chrono::minutes{minute};
}

}  // namespace sevenfold

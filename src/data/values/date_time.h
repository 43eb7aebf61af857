#pragma once

#include <date/date.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace sevenfold {

/// A calendar reading as a wall clock shows it, to the microsecond: local time unless a caller says that it holds
/// UTC. Saved dates, timer starts and unlock dates are all of this kind.
using DateTime = date::local_time<std::chrono::microseconds>;
using TimeSpan = std::chrono::microseconds;

/// The smallest date-time, 1 January of year 1: "no date".
inline constexpr DateTime DATE_TIME_MIN = date::local_days{date::year{1} / 1 / 1};
/// The largest date-time, the last microsecond of the year 9999.
inline constexpr DateTime DATE_TIME_MAX =
    DateTime{date::local_days{date::year{10000} / 1 / 1}} - std::chrono::microseconds{1};

/// The device's calendar in local time and in UTC, from the current host.
DateTime LocalNow();
DateTime DeviceUtcNow();

/// A UTC wall-clock reading as the device's zone shows it.
DateTime UtcToLocal(DateTime utc);

/// The time that really passes between two local readings: across a change to or from summer time the wall clock
/// jumps, real time does not. A reading that the zone shows twice counts as the earlier one.
TimeSpan Between(DateTime from, DateTime to);
/// The local reading `span` of real time after `from`.
DateTime After(DateTime from, TimeSpan span);

/// The save files' text form of a date-time, "M-d-y-H-m": month, day, year within its century, hour and minute,
/// each without leading zeros (14 March 2021 09:05 is 3-14-21-9-5). Seconds are dropped.
std::string FormatDate(DateTime value);

/// Reads that form back. The century is not stored: years 0..69 are 2000..2069 and 70..99 are 1970..1999. None
/// when the text is not a valid date-time of that form.
std::optional<DateTime> ParseDate(std::string_view text);

}  // namespace sevenfold

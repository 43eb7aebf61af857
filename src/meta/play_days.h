#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <date/date.h>

namespace sevenfold::DataSetup {

/// The calendar days of a days-in-a-row quest, kept as texts in its saved values. A day is written month/day/year
/// in ASCII digits ("3/14/2026") whatever the device's language, so that every save file can carry it.
std::string FormatPlayDay(date::local_days day);
/// Reads a day back; none for a text that is not such a day, which the count then leaves out.
std::optional<date::local_days> ParsePlayDay(std::string_view text);

/// The longest run of days in the set that follow each other one by one: the count itself below two texts, else
/// at least 1. Texts that are not days are left out of the run.
int CountConsecutiveDays(const std::set<std::string>& values);

/// Counts `today` into a days-in-a-row quest of goal `goal` and gives its new score: a reached goal or a day
/// already counted changes nothing, and a missed yesterday starts the run again.
int AdvanceConsestiveDays(std::set<std::string>& values, int goal, date::local_days today);

}  // namespace sevenfold::DataSetup

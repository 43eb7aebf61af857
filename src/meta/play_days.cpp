/*
 * Measures how many calendar days in a row a set of date texts holds, and adds today to it.
 * AdvanceConsestiveDays looks up today and yesterday as exact texts from FormatPlayDay, while
 * CountConsecutiveDays reads the texts back through ParsePlayDay to compare them as dates, so
 * writer and reader must keep the same form.
 */
#include "meta/play_days.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <vector>

namespace sevenfold::DataSetup {

std::string FormatPlayDay(date::local_days day) {
    const date::year_month_day ymd{day};
    return fmt::format("{}/{}/{}", static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       static_cast<int>(ymd.year()));
}

namespace {

// Takes one number off the front of the text: "3/14/2026" gives 3 and leaves "14/2026". An empty
// part or a stray character fails.
std::optional<int> ReadNumber(std::string_view& text, bool last) {
    const std::size_t end = last ? text.size() : text.find('/');
    if (end == std::string_view::npos || end == 0) return std::nullopt;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + end, value);
    if (ec != std::errc{} || ptr != text.data() + end) return std::nullopt;
    text.remove_prefix(last ? end : end + 1);
    return value;
}

}  // namespace

std::optional<date::local_days> ParsePlayDay(std::string_view text) {
    const auto month = ReadNumber(text, false);
    const auto day = month ? ReadNumber(text, false) : std::nullopt;
    const auto year = day ? ReadNumber(text, true) : std::nullopt;
    if (!year) return std::nullopt;
    const date::year_month_day ymd{date::year{*year}, date::month{static_cast<unsigned>(*month)},
                                   date::day{static_cast<unsigned>(*day)}};
    if (!ymd.ok()) return std::nullopt;
    return date::local_days{ymd};
}

int CountConsecutiveDays(const std::set<std::string>& values) {
    if (values.size() < 2) return static_cast<int>(values.size());
    std::vector<date::local_days> days;
    for (const std::string& text : values) {
        if (auto day = ParsePlayDay(text)) days.push_back(*day);
    }
    // The set is in text order, where "10/1/2026" precedes "9/30/2026".
    std::sort(days.begin(), days.end());
    // "03/14/2026" and "3/14/2026" are one day; a repeat would break the run.
    days.erase(std::unique(days.begin(), days.end()), days.end());
    int longest = 1;
    int run = 1;
    for (std::size_t i = 1; i < days.size(); ++i) {
        run = days[i] - days[i - 1] == date::days{1} ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return longest;
}

int AdvanceConsestiveDays(std::set<std::string>& values, int goal, date::local_days today) {
    const int run = CountConsecutiveDays(values);
    if (run >= goal) return run;
    const std::string todayText = FormatPlayDay(today);
    if (values.contains(todayText)) return run;
    // With 3/12 and 3/13 stored, 3/14 gives 3, while 3/15 empties the set and gives 1.
    if (!values.contains(FormatPlayDay(today - date::days{1}))) values.clear();
    values.insert(todayText);
    return CountConsecutiveDays(values);
}

}  // namespace sevenfold::DataSetup

/*
 * Packs a date into the integer of the DataInt base, and takes it apart again by shift and mask to
 * build the text.
 */
#include "data/values/data_term.h"

#include <fmt/core.h>

namespace sevenfold {

void DataTerm::Set(int mm, int dd) { DataInt::SetValue((mm << MONTH_SHIFT) + dd); }

// 5 March 2021 gives 132448256 + 768 + 5 = 132449029. The fields stay apart only while month and
// day each fit in 8 bits.
void DataTerm::Set(int yy, int mm, int dd) { DataInt::SetValue((yy << YEAR_SHIFT) + (mm << MONTH_SHIFT) + dd); }

void DataTerm::SetValue(DateTime dateval) {
    const date::year_month_day ymd{date::floor<date::days>(dateval)};
    Set(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
        static_cast<int>(static_cast<unsigned>(ymd.day())));
}

std::string DataTerm::GetValueAsString() const {
    const int month = (m_value >> MONTH_SHIFT) & FIELD_MASK;
    const int day = m_value & FIELD_MASK;
    // The masked month can be as high as 255, so the index is checked against the table first.
    const std::string_view name =
        month < static_cast<int>(formatMonthNames.size()) ? formatMonthNames[static_cast<size_t>(month)] : "";
    if (m_value >= (1 << YEAR_SHIFT)) return fmt::format("{} {} {}", m_value >> YEAR_SHIFT, name, day);
    return fmt::format("{} {}", name, day);
}

}  // namespace sevenfold

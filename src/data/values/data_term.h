#pragma once

#include <array>
#include <string_view>

#include "data/values/data_int.h"
#include "data/values/date_time.h"

namespace sevenfold {

/// A calendar day packed into one integer, year × 65536 + month × 256 + day (year 0: no year), shown as
/// "2021 MARCH 5" or "MARCH 5": the date of the last final leaderboard result.
class DataTerm : public DataInt {
public:
    DataTerm() = default;

    using DataInt::SetValue;
    void Set(int mm, int dd);
    void Set(int yy, int mm, int dd);
    void SetValue(DateTime dateval);

    using DataInt::GetValueAsString;
    std::string GetValueAsString() const override;

    static constexpr std::array<std::string_view, 13> formatMonthNames = {
        "",     "JANUARY", "FEBRUARY",  "MARCH",   "APRIL",    "MAY",      "JUNE",
        "JULY", "AUGUST",  "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER",
    };

private:
    static constexpr int YEAR_SHIFT = 16;
    static constexpr int MONTH_SHIFT = 8;
    static constexpr int FIELD_MASK = 0xFF;
};

}  // namespace sevenfold

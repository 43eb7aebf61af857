#pragma once

#include <date/date.h>

namespace sevenfold::DataSetup {

/// The number of a day within its year: 1 for 1 January, up to 366.
inline int DayOfYear(date::local_days day) {
    const date::year_month_day ymd{day};
    return (day - date::local_days{ymd.year() / date::January / 1}).count() + 1;
}

}  // namespace sevenfold::DataSetup

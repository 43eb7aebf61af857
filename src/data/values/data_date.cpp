/*
 * Stores a local date-time and tells observers of each assignment, with the smallest date-time
 * standing for "no date".
 */
#include "data/values/data_date.h"

namespace sevenfold {

DataDate::DataDate(bool setNow) : m_value(setNow ? LocalNow() : DATE_TIME_MIN) {}

void DataDate::valueOf(DateTime value) {
    m_value = value;
    NotifyObservers();
}

int DataDate::HoursFromNow() const {
    // The cast drops the fraction: 90 minutes back gives 1, and 30 minutes ahead gives 0.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(Between(m_value, LocalNow())).count());
}

void DataDate::SetValue(const DataValue& value) {
    if (const auto* other = dynamic_cast<const DataDate*>(&value)) valueOf(other->m_value);
}

std::string DataDate::GetValueAsString() const {
    return m_value == DATE_TIME_MIN ? std::string() : FormatDate(m_value);
}

}  // namespace sevenfold

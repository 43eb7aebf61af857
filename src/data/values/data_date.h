#pragma once

#include "data/values/data_value.h"
#include "data/values/date_time.h"

namespace sevenfold {

/// An observable date-time in local time: start dates of quest tasks, unlock dates of avatar packs. The smallest
/// date-time means "no date". Its integer view is 0; conditions read it through `HoursFromNow`.
class DataDate : public DataValue {
public:
    DataDate() = default;
    explicit DataDate(DateTime dateval) : m_value(dateval) {}
    /// Now when `setNow`, else no date.
    explicit DataDate(bool setNow);

    DateTime valueOf() const { return m_value; }
    void valueOf(DateTime value);

    /// Whole hours from the date to now, toward zero: negative for a date ahead, very large for no date.
    int HoursFromNow() const;

    void SetValue(int /*intval*/) override {}
    void SetValue(std::string_view /*strval*/) override {}
    /// Copies another date; any other kind is ignored.
    void SetValue(const DataValue& value) override;
    /// The save files' form of the date ("3-14-21-9-5"), the empty text for no date.
    std::string GetValueAsString() const override;
    std::string GetValueAsString(int /*index*/) const override { return GetValueAsString(); }
    int GetValueAsInteger() const override { return 0; }
    int GetValueAsInteger(int /*index*/) const override { return 0; }
    DataPtr GetDataValue() const override { return Self(); }
    DataPtr GetDataValue(int /*index*/) const override { return Self(); }

private:
    DateTime m_value = DATE_TIME_MIN;
};

}  // namespace sevenfold

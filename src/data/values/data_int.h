#pragma once

#include <cstdint>

#include "data/values/data_value.h"

namespace sevenfold {

/// a + b, held to the 32-bit range: a counter that would wrap stops at its end instead.
int32_t ClampedSum(int64_t a, int64_t b);

/// An observable 32-bit integer: counters, switches, selections and one-shot triggers.
class DataInt : public DataValue {
public:
    DataInt() = default;
    explicit DataInt(int32_t intval) : m_value(intval) {}

    /// Stores and notifies, also when the value does not change.
    void SetValue(int intval) override;
    /// A decimal integer with optional sign and blanks around it; anything else stores 0.
    void SetValue(std::string_view strval) override;
    void SetValue(const DataValue& data) override;
    std::string GetValueAsString() const override;
    std::string GetValueAsString(int index) const override;
    int GetValueAsInteger() const override { return m_value; }
    int GetValueAsInteger(int /*index*/) const override { return m_value; }
    DataPtr GetDataValue() const override { return Self(); }
    DataPtr GetDataValue(int /*index*/) const override { return Self(); }

    int32_t valueOf() const { return m_value; }
    void valueOf(int32_t value) { SetValue(value); }

    /// Stores and notifies only when the value changes.
    void SetNotEqualValue(int32_t intval);
    /// Observers see `trigger`; afterwards the value reads `restore`, and nobody is told of that.
    void ActivateTrigger(int32_t trigger, int32_t restore);
    int32_t Add(int32_t amount);
    /// Subtracts, stopping at 0.
    int32_t SubtractNonZero(int32_t amount);

    bool isTrue() const { return m_value > 0; }
    bool isFalse() const { return m_value <= 0; }

protected:
    int32_t m_value = 0;
};

}  // namespace sevenfold

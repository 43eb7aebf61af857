/*
 * Implements the observable integer so that writes go through SetValue(int), which stores first
 * and then notifies. The exception is the silent restore in ActivateTrigger.
 */
#include "data/values/data_int.h"

#include <algorithm>
#include <limits>

#include "data/values/number_text.h"

namespace sevenfold {

int32_t ClampedSum(int64_t a, int64_t b) {
    // The sum is formed in 64 bits before clamping, so 2147483647 + 1 stays 2147483647.
    return static_cast<int32_t>(
        std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void DataInt::SetValue(int intval) {
    m_value = intval;
    NotifyObservers();
}

void DataInt::SetValue(std::string_view strval) { SetValue(ParseInteger(strval).value_or(0)); }

void DataInt::SetValue(const DataValue& data) { SetValue(data.GetValueAsInteger()); }

std::string DataInt::GetValueAsString() const { return std::to_string(m_value); }

std::string DataInt::GetValueAsString(int /*index*/) const { return std::to_string(m_value); }

void DataInt::SetNotEqualValue(int32_t intval) {
    if (intval != m_value) SetValue(intval);
}

void DataInt::ActivateTrigger(int32_t trigger, int32_t restore) {
    SetValue(trigger);
    // Written directly to skip a second notification. It also overwrites anything an observer
    // stored during the first.
    m_value = restore;
}

int32_t DataInt::Add(int32_t amount) {
    SetValue(ClampedSum(m_value, amount));
    return m_value;
}

int32_t DataInt::SubtractNonZero(int32_t amount) {
    // Negated in 64 bits, since the lowest int32_t has no positive counterpart.
    SetValue(std::max(ClampedSum(m_value, -static_cast<int64_t>(amount)), 0));
    return m_value;
}

}  // namespace sevenfold

/*
 * Evaluates the predicates that bound controls use, reading the value through its integer view or,
 * where a specific kind is needed, through a dynamic_cast. Most conditions carry a flag that is
 * compared with the raw test result, so one class serves both a test and its opposite. A value of
 * the wrong kind returns false before that flag is applied, so the opposite test fails on it as
 * well.
 */
#include "data/values/data_condition.h"

#include <limits>

#include "data/values/data_date.h"
#include "data/values/data_step.h"
#include "data/values/data_time.h"
#include "engine/core/log.h"

namespace sevenfold {
namespace {

// Stands in for the missing neighbour of the lowest band, which leaves that band open below.
constexpr int LOWEST = std::numeric_limits<int>::min();

// The element itself for an index, else the value.
DataPtr Target(const DataValue& value, int index) {
    return index == -1 ? value.GetDataValue() : value.GetDataValue(index);
}

}  // namespace

bool DataCondition::IsTrue(const DataValue& /*dataValue*/, int /*dataIndex*/) const { return true; }

bool DataCondition::EqualInt::IsTrue(const DataValue& dataValue, int dataIndex) const {
    const int x = dataIndex == -1 ? dataValue.GetValueAsInteger() : dataValue.GetValueAsInteger(dataIndex);
    // Comparing with the flag inverts the test when it is false: value 3 against 3 gives true ==
    // false, so the condition fails.
    return (x == m_value) == m_equal;
}

bool DataCondition::EqualIntAll::IsTrue(const DataValue& dataValue, int /*dataIndex*/) const {
    const auto* list = dynamic_cast<const DataList*>(&dataValue);
    if (list == nullptr) {
        engine::LogError("EqualIntAll: invalid data type");
        return false;
    }
    for (int i = 0; i < list->Count(); ++i) {
        // With m_equal false this demands that no element equals the value, so a single match ends
        // the search.
        if ((list->GetValueAsInteger(i) == m_value) != m_equal) return false;
    }
    return true;
}

bool DataCondition::EqualIntAny::IsTrue(const DataValue& dataValue, int /*dataIndex*/) const {
    const auto* list = dynamic_cast<const DataList*>(&dataValue);
    if (list == nullptr) {
        engine::LogError("EqualIntAny: invalid data type");
        return false;
    }
    for (int i = 0; i < list->Count(); ++i) {
        // With m_equal false a single differing element is enough, which is weaker than "none
        // equals".
        if ((list->GetValueAsInteger(i) == m_value) == m_equal) return true;
    }
    return false;
}

bool DataCondition::RangeInt::IsTrue(const DataValue& dataValue, int dataIndex) const {
    const int x = dataValue.GetValueAsInteger(dataIndex);
    return m_minval <= x && x <= m_maxval;
}

bool DataCondition::RangeIntAny::IsTrue(const DataValue& dataValue, int /*dataIndex*/) const {
    const auto* list = dynamic_cast<const DataList*>(&dataValue);
    if (list == nullptr) {
        engine::LogError("RangeIntAny: invalid data type");
        return false;
    }
    for (int i = 0; i < list->Count(); ++i) {
        const int x = list->GetValueAsInteger(i);
        if (m_minval <= x && x <= m_maxval) return true;
    }
    return false;
}

bool DataCondition::InsideRange::IsTrue(const DataValue& dataValue, int dataIndex) const {
    // Rows are bound only to bands that exist; any other row is outside every band.
    if (dataIndex < 0 || dataIndex >= m_dataList->Count()) return false;
    const int x = dataValue.GetValueAsInteger();
    const int upper = m_dataList->GetValueAsInteger(dataIndex);
    const int neighbour = m_descend ? dataIndex + 1 : dataIndex - 1;
    // For the descending list 100, 50, 10, row 1 has upper 50 and lower 10: 50 and 11 are inside,
    // while 10 belongs to row 2. Row 2 has no neighbour and takes everything from 10 down.
    const int lower =
        neighbour < 0 || neighbour >= m_dataList->Count() ? LOWEST : m_dataList->GetValueAsInteger(neighbour);
    return lower < x && x <= upper;
}

bool DataCondition::IndexInRange::IsTrue(const DataValue& dataValue, int dataIndex) const {
    // Needs its own branch, because -1 would otherwise pass as being below any count.
    if (dataIndex < 0) return !m_inRange;
    return (dataIndex < dataValue.GetValueAsInteger()) == m_inRange;
}

bool DataCondition::IndexEqual::IsTrue(const DataValue& dataValue, int dataIndex) const {
    return (dataIndex == dataValue.GetValueAsInteger()) == m_equal;
}

bool DataCondition::TimeCountdown::IsTrue(const DataValue& dataValue, int /*dataIndex*/) const {
    const auto* timer = dynamic_cast<const DataTime*>(&dataValue);
    return timer != nullptr && timer->countdown() == m_countdown;
}

bool DataCondition::StepDelta::IsTrue(const DataValue& dataValue, int dataIndex) const {
    // The local pointer shares ownership of the element while the raw pointer below is in use. An
    // index outside a list yields null here, and the cast of null then leads to the error branch.
    const DataPtr target = Target(dataValue, dataIndex);
    const auto* step = dynamic_cast<const DataStep*>(target.get());
    if (step == nullptr) {
        engine::LogError("StepDelta: invalid data type");
        return false;
    }
    return (step->delta() != 0) == m_notzero;
}

bool DataCondition::HoursDelta::IsTrue(const DataValue& dataValue, int dataIndex) const {
    const DataPtr target = Target(dataValue, dataIndex);
    const auto* date = dynamic_cast<const DataDate*>(target.get());
    if (date == nullptr) {
        engine::LogError("HoursDelta: invalid data type");
        return false;
    }
    // Whole hours are compared, so with a value of 24 a date 24 h 59 min back is not yet above.
    // "No date" reads as very many hours and so counts as above.
    return (date->HoursFromNow() > m_value) == m_above;
}

bool DataCondition::DataPager::IsTrue(const DataValue& dataValue, int dataIndex) const {
    const int page = dataValue.GetValueAsInteger();
    if (dataIndex < 0) return page > 0;
    // With 5 entries the forward button works on pages 0 to 3 and stops at 4. An empty list gives
    // -1 as the limit, so page 0 has no way forward.
    return page < m_dataList->Count() - 1;
}

}  // namespace sevenfold

#pragma once

#include <memory>
#include <type_traits>

#include "data/values/data_list.h"

namespace sevenfold {

/// A predicate over a bound value and element index (-1: the whole value) that shows a control, enables a button
/// or lets a sound play. The base condition is always true. Conditions hold only their constructor's arguments;
/// a value of a kind a condition cannot read makes it false, never a fault.
class DataCondition {
public:
    DataCondition() = default;
    DataCondition(const DataCondition&) = default;
    DataCondition& operator=(const DataCondition&) = default;
    virtual ~DataCondition() = default;

    virtual bool IsTrue(const DataValue& dataValue, int dataIndex) const;

    class EqualInt;
    class EqualIntAll;
    class EqualIntAny;
    class RangeInt;
    class RangeIntAny;
    class InsideRange;
    class IndexInRange;
    class IndexEqual;
    class TimeCountdown;
    class StepDelta;
    class HoursDelta;
    class DataPager;
};

/// The value (or its element) equals `value`, or differs from it when not `equal`.
class DataCondition::EqualInt : public DataCondition {
public:
    EqualInt(int value, bool equal) : m_value(value), m_equal(equal) {}
    template <typename E>
    requires std::is_enum_v<E> EqualInt(E value, bool equal) : EqualInt(static_cast<int>(value), equal) {}
    bool IsTrue(const DataValue& dataValue, int dataIndex) const override;

private:
    int m_value;
    bool m_equal;
};

/// Every element of a list passes the equality test (an empty list does).
class DataCondition::EqualIntAll : public DataCondition {
public:
    EqualIntAll(int value, bool equal) : m_value(value), m_equal(equal) {}
    bool IsTrue(const DataValue& dataValue, int dataIndex) const override;

private:
    int m_value;
    bool m_equal;
};

/// Some element of a list passes the equality test (an empty list has none).
class DataCondition::EqualIntAny : public DataCondition {
public:
    EqualIntAny(int value, bool equal) : m_value(value), m_equal(equal) {}
    bool IsTrue(const DataValue& dataValue, int dataIndex) const override;

private:
    int m_value;
    bool m_equal;
};

/// The indexed integer view lies in min..max, both included.
class DataCondition::RangeInt : public DataCondition {
public:
    RangeInt(int min, int max) : m_minval(min), m_maxval(max) {}
    bool IsTrue(const DataValue& dataValue, int dataIndex) const override;

private:
    int m_minval;
    int m_maxval;
};

/// Some element of a list lies in min..max, both included.
class DataCondition::RangeIntAny : public DataCondition {
public:
    RangeIntAny(int min, int max) : m_minval(min), m_maxval(max) {}
    bool IsTrue(const DataValue& dataValue, int dataIndex) const override;

private:
    int m_minval;
    int m_maxval;
};

/// The value lies in the band of row `dataIndex` of a threshold list: above the neighbouring threshold, up to and
/// including its own. `descend` lists go from high to low, so the neighbour is the next element.
class DataCondition::InsideRange : public DataCondition {
public:
    InsideRange(std::shared_ptr<DataList> dataList, bool descend)
        : m_dataList(std::move(dataList)), m_descend(descend) {}
    bool IsTrue(const DataValue& dataValue, int dataIndex) const override;

private:
    std::shared_ptr<DataList> m_dataList;
    bool m_descend;
};

/// The index is below the value's integer view (or is not, when not `inRange`); a negative index is never in range.
class DataCondition::IndexInRange : public DataCondition {
public:
    explicit IndexInRange(bool inRange) : m_inRange(inRange) {}
    bool IsTrue(const DataValue& dataValue, int dataIndex) const override;

private:
    bool m_inRange;
};

/// The index equals the value's integer view (or differs, when not `equal`).
class DataCondition::IndexEqual : public DataCondition {
public:
    explicit IndexEqual(bool equal) : m_equal(equal) {}
    bool IsTrue(const DataValue& dataValue, int dataIndex) const override;

private:
    bool m_equal;
};

/// A timer is counting down (or is not, when not `countdown`); anything but a timer is false.
class DataCondition::TimeCountdown : public DataCondition {
public:
    explicit TimeCountdown(bool countdown) : m_countdown(countdown) {}
    bool IsTrue(const DataValue& dataValue, int dataIndex) const override;

private:
    bool m_countdown;
};

/// A step counter (or the list element that is one) last advanced by something (or by nothing).
class DataCondition::StepDelta : public DataCondition {
public:
    explicit StepDelta(bool notzero) : m_notzero(notzero) {}
    bool IsTrue(const DataValue& dataValue, int dataIndex) const override;

private:
    bool m_notzero;
};

/// A date (or the list element that is one) lies more than `value` hours back (or does not, when not `above`).
class DataCondition::HoursDelta : public DataCondition {
public:
    HoursDelta(int value, bool above) : m_value(value), m_above(above) {}
    bool IsTrue(const DataValue& dataValue, int dataIndex) const override;

private:
    int m_value;
    bool m_above;
};

/// The back (index < 0) or forward (index ≥ 0) button of a pager whose current page is the value.
class DataCondition::DataPager : public DataCondition {
public:
    explicit DataPager(std::shared_ptr<DataList> dataList) : m_dataList(std::move(dataList)) {}
    bool IsTrue(const DataValue& dataValue, int dataIndex) const override;

private:
    std::shared_ptr<DataList> m_dataList;
};

}  // namespace sevenfold

#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "data/values/data_value.h"
#include "data/values/date_time.h"

namespace sevenfold {

/// One entry of a value table, written as what it holds: an integer becomes a `DataInt`, a text a `DataStr`, a
/// date-time a `DataDate`, and a value stays itself.
class DataItem {
public:
    DataItem(int32_t intval);
    DataItem(std::string_view strval);
    DataItem(const char* strval) : DataItem(std::string_view(strval)) {}
    DataItem(DateTime dateval);
    DataItem(DataPtr value) : m_value(std::move(value)) {}

    const DataPtr& value() const { return m_value; }

private:
    DataPtr m_value;
};

/// An observable ordered list of values of any kinds; the lists of heroes, gadgets, tasks and their status words.
///
/// Elements are shared, not copied. The indexed views and setters reach an element; an index outside the list is
/// logged ("Invalid data index: ") and gives a neutral result (none, -1 or the empty text), never a fault.
class DataList : public DataValue {
public:
    DataList() = default;
    DataList(std::initializer_list<DataItem> items);
    explicit DataList(std::span<const int32_t> values);

    /// A shared list of the given entries: `DataList::Of({5, 7, 9})`.
    static std::shared_ptr<DataList> Of(std::initializer_list<DataItem> items);
    template <typename T>
    static std::shared_ptr<DataList> Create(int length) {
        auto list = std::make_shared<DataList>();
        for (int i = 0; i < length; ++i) list->m_Values.push_back(std::make_shared<T>());
        return list;
    }
    static std::shared_ptr<DataList> CreateInt(int length, int32_t value);
    static std::shared_ptr<DataList> CreateStr(int length, std::string_view value);

    int Count() const { return static_cast<int>(m_Values.size()); }

    /// Replace the elements and notify once.
    void Set(std::span<const DataPtr> dataValues);
    void Set(std::span<const int32_t> values);
    /// Change the elements without telling anybody (bulk rebuilds that notify when they are done).
    void Clear() { m_Values.clear(); }
    void Append(DataPtr value) { m_Values.push_back(std::move(value)); }

    /// The element itself; callers keep the index inside the list (outside it gives none).
    const DataPtr& operator[](int index) const;
    const DataPtr& Item(int index) const { return (*this)[index]; }
    /// Replaces an element and notifies the list's observers.
    void Item(int index, DataPtr value);

    /// A list is set element by element: these log "Invalid data call" and change nothing.
    void SetValue(int intval) override;
    void SetValue(std::string_view strval) override;
    void SetValue(const DataValue& data) override;
    /// The element's own setter (which notifies the element's observers), then the list's observers.
    void SetValue(int intval, int index);
    void SetValue(std::string_view strval, int index);
    void SetValue(const DataValue& data, int index);

    /// The whole list: its count.
    std::string GetValueAsString() const override { return std::to_string(Count()); }
    std::string GetValueAsString(int index) const override;
    int GetValueAsInteger() const override { return Count(); }
    int GetValueAsInteger(int index) const override;
    DataPtr GetDataValue() const override { return Self(); }
    DataPtr GetDataValue(int index) const override;

    int AddValue(int delta, int index);
    int SubtractNonZero(int delta, int index);

    /// The status words: the low byte is a state, bits 8..30 are flags, and bit 31 is always cleared.
    void SetLoByte(int intval, int index);
    int GetLoByte(int index) const { return GetValueAsInteger(index) & LOW_BYTE; }
    void SetMask(int intval, int index) { SetValue(GetValueAsInteger(index) | intval, index); }
    void ClearMask(int intval, int index) { SetValue(GetValueAsInteger(index) & ~intval, index); }

    /// The first index whose element reads `value`; -1 (or `notfound`) when none does.
    int FindIndexOf(int value) const;
    int FindIndexOf(std::string_view value, int notfound) const;

    static constexpr int LOW_BYTE = 0xFF;
    static constexpr int FLAG_BITS = 0x7FFFFF00;

private:
    std::vector<DataPtr> m_Values;
};

}  // namespace sevenfold

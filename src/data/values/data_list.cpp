/*
 * Implements a list of shared, observable values. Indexed reads go through GetDataValue, which
 * checks the range and logs a bad index, and indexed writes use the element's own setter before
 * notifying the list's observers. The arithmetic and status-word methods read an element, compute,
 * and write back through those setters, so they notify in the same way.
 */
#include "data/values/data_list.h"

#include <algorithm>

#include "data/values/data_date.h"
#include "data/values/data_int.h"
#include "data/values/data_str.h"
#include "engine/core/log.h"

namespace sevenfold {

DataItem::DataItem(int32_t intval) : m_value(std::make_shared<DataInt>(intval)) {}

DataItem::DataItem(std::string_view strval) : m_value(std::make_shared<DataStr>(std::string(strval))) {}

DataItem::DataItem(DateTime dateval) : m_value(std::make_shared<DataDate>(dateval)) {}

DataList::DataList(std::initializer_list<DataItem> items) {
    m_Values.reserve(items.size());
    // Only the pointer is copied, so an entry given as an existing value stays shared with its
    // other holders.
    for (const DataItem& item : items) m_Values.push_back(item.value());
}

DataList::DataList(std::span<const int32_t> values) {
    m_Values.reserve(values.size());
    for (int32_t value : values) m_Values.push_back(std::make_shared<DataInt>(value));
}

std::shared_ptr<DataList> DataList::Of(std::initializer_list<DataItem> items) {
    auto list = std::make_shared<DataList>();
    list->m_Values.reserve(items.size());
    for (const DataItem& item : items) list->m_Values.push_back(item.value());
    return list;
}

std::shared_ptr<DataList> DataList::CreateInt(int length, int32_t value) {
    auto list = std::make_shared<DataList>();
    // Each slot gets its own object; one shared object would make a write to one slot show in all
    // of them.
    for (int i = 0; i < length; ++i) list->m_Values.push_back(std::make_shared<DataInt>(value));
    return list;
}

std::shared_ptr<DataList> DataList::CreateStr(int length, std::string_view value) {
    auto list = std::make_shared<DataList>();
    for (int i = 0; i < length; ++i) list->m_Values.push_back(std::make_shared<DataStr>(std::string(value)));
    return list;
}

void DataList::Set(std::span<const DataPtr> dataValues) {
    // The caller's elements are now shared with this list, so a later change to one is seen from
    // both sides.
    m_Values.assign(dataValues.begin(), dataValues.end());
    NotifyObservers();
}

void DataList::Set(std::span<const int32_t> values) {
    m_Values.clear();
    for (int32_t value : values) m_Values.push_back(std::make_shared<DataInt>(value));
    NotifyObservers();
}

const DataPtr& DataList::operator[](int index) const {
    // A static empty pointer, so that the returned reference stays valid. Unlike GetDataValue,
    // this path logs nothing.
    static const DataPtr none;
    if (index < 0 || index >= Count()) return none;
    return m_Values[static_cast<size_t>(index)];
}

void DataList::Item(int index, DataPtr value) {
    if (index < 0 || index >= Count()) {
        engine::LogError("Invalid data index: {}", index);
        return;
    }
    // Swaps the object in the slot; the old element's own observers stay with the old element.
    m_Values[static_cast<size_t>(index)] = std::move(value);
    NotifyObservers();
}

void DataList::SetValue(int /*intval*/) { engine::LogError("Invalid data call"); }
void DataList::SetValue(std::string_view /*strval*/) { engine::LogError("Invalid data call"); }
void DataList::SetValue(const DataValue& /*data*/) { engine::LogError("Invalid data call"); }

void DataList::SetValue(int intval, int index) {
    // The local pointer keeps the element alive during its setter, even if an observer replaces it
    // in the list. The list's observers are told even when there was no element to set.
    if (DataPtr element = GetDataValue(index)) element->SetValue(intval);
    NotifyObservers();
}

void DataList::SetValue(std::string_view strval, int index) {
    if (DataPtr element = GetDataValue(index)) element->SetValue(strval);
    NotifyObservers();
}

void DataList::SetValue(const DataValue& data, int index) {
    if (DataPtr element = GetDataValue(index)) element->SetValue(data);
    NotifyObservers();
}

std::string DataList::GetValueAsString(int index) const {
    DataPtr element = GetDataValue(index);
    return element ? element->GetValueAsString() : std::string();
}

int DataList::GetValueAsInteger(int index) const {
    DataPtr element = GetDataValue(index);
    // The same -1 can also be a stored value, so callers cannot tell the two apart by this result
    // alone.
    return element ? element->GetValueAsInteger() : -1;
}

DataPtr DataList::GetDataValue(int index) const {
    if (index < 0 || index >= Count()) {
        engine::LogError("Invalid data index: {}", index);
        return nullptr;
    }
    return m_Values[static_cast<size_t>(index)];
}

int DataList::AddValue(int delta, int index) {
    // Clamped, so a large gain stops at the 32-bit limit instead of wrapping to a negative count.
    const int value = ClampedSum(GetValueAsInteger(index), delta);
    SetValue(value, index);
    return value;
}

int DataList::SubtractNonZero(int delta, int index) {
    // Taking 8 from 5 stores and returns 0.
    const int value = std::max(ClampedSum(GetValueAsInteger(index), -static_cast<int64_t>(delta)), 0);
    SetValue(value, index);
    return value;
}

void DataList::SetLoByte(int intval, int index) {
    // Replaces the state and keeps the flags: 0x0305 with state 7 becomes 0x0307. Bits of the
    // argument above the low byte are dropped.
    SetValue((intval & LOW_BYTE) | (GetValueAsInteger(index) & FLAG_BITS), index);
}

int DataList::FindIndexOf(int value) const {
    for (int i = 0; i < Count(); ++i) {
        // Slots can hold null, since Append and Item accept any pointer, so each is checked before
        // it is read.
        if (m_Values[static_cast<size_t>(i)] && m_Values[static_cast<size_t>(i)]->GetValueAsInteger() == value) {
            return i;
        }
    }
    return -1;
}

int DataList::FindIndexOf(std::string_view value, int notfound) const {
    for (int i = 0; i < Count(); ++i) {
        // Compares text views, so "7" also finds an integer element holding 7.
        if (m_Values[static_cast<size_t>(i)] && m_Values[static_cast<size_t>(i)]->GetValueAsString() == value) {
            return i;
        }
    }
    return notfound;
}

}  // namespace sevenfold

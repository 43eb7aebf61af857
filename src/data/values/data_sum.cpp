/*
 * Adds up its sources afresh at each read and stores no total, so a change in a source only has to
 * be passed on to the sum's own observers.
 */
#include "data/values/data_sum.h"

#include "data/values/data_int.h"

namespace sevenfold {

DataSum::DataSum(std::vector<DataPtr> sources) : m_sources(std::move(sources)) {
    // A source listed twice counts twice in the sum but is subscribed once.
    for (const DataPtr& source : m_sources) source->Subscribe(*this);
}

int DataSum::GetValueAsInteger() const {
    // 64 bits keep large sources from overflowing an int while adding.
    int64_t sum = 0;
    for (const DataPtr& source : m_sources) sum += source->GetValueAsInteger();
    return ClampedSum(sum, 0);
}

int DataSum::GetValueAsInteger(int index) const {
    int64_t sum = 0;
    for (const DataPtr& source : m_sources) sum += source->GetValueAsInteger(index);
    return ClampedSum(sum, 0);
}

DataPtr DataSum::GetDataValue() const { return std::make_shared<DataInt>(GetValueAsInteger()); }

DataPtr DataSum::GetDataValue(int index) const { return std::make_shared<DataInt>(GetValueAsInteger(index)); }

void DataSum::OnDataChanged(DataValue& /*value*/) { NotifyObservers(); }

}  // namespace sevenfold

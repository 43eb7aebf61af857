/*
 * Forwards each read and write to the source list, using the selector's current integer as the
 * index. Nothing is cached, so a changed selector takes effect at the next call.
 */
#include "data/values/data_link.h"

namespace sevenfold {

DataLink::DataLink(std::shared_ptr<DataList> source, DataPtr linker)
    : m_source(std::move(source)), m_linker(std::move(linker)) {
    // Both pointers must be non-null, as they are used at once.
    m_source->Subscribe(*this);
    m_linker->Subscribe(*this);
}

// No notification of its own: the list notifies after the write, which comes back through
// OnDataChanged.
void DataLink::SetValue(int intval) { m_source->SetValue(intval, m_linker->GetValueAsInteger()); }

std::string DataLink::GetValueAsString() const { return m_source->GetValueAsString(m_linker->GetValueAsInteger()); }

std::string DataLink::GetValueAsString(int index) const {
    // The index goes to the selector, not the source: with selectors 4, 2, index 1 reads source
    // element 2.
    return m_source->GetValueAsString(m_linker->GetValueAsInteger(index));
}

int DataLink::GetValueAsInteger() const { return m_source->GetValueAsInteger(m_linker->GetValueAsInteger()); }

int DataLink::GetValueAsInteger(int index) const {
    return m_source->GetValueAsInteger(m_linker->GetValueAsInteger(index));
}

DataPtr DataLink::GetDataValue() const { return m_source->GetDataValue(m_linker->GetValueAsInteger()); }

DataPtr DataLink::GetDataValue(int index) const { return m_source->GetDataValue(m_linker->GetValueAsInteger(index)); }

void DataLink::OnDataChanged(DataValue& /*value*/) { NotifyObservers(); }

}  // namespace sevenfold

/*
 * Links values and observers in both directions, so that whichever is destroyed first removes
 * itself from the other's list. NotifyObservers() calls observers that may subscribe or leave
 * meanwhile, so Detach() only blanks a slot during a pass and the outermost pass removes the
 * blanks.
 */
#include "data/values/data_value.h"

#include <algorithm>

#include "data/values/data_int.h"

namespace sevenfold {

IDataObserver::~IDataObserver() {
    for (DataValue* subject : m_subjects) subject->Detach(this);
}

DataValue::~DataValue() {
    if (!m_observers) return;
    for (IDataObserver* observer : *m_observers) {
        // Slots blanked by Detach() may still be in the list.
        if (observer == nullptr) continue;
        auto& subjects = observer->m_subjects;
        subjects.erase(std::remove(subjects.begin(), subjects.end(), this), subjects.end());
    }
}

void DataValue::Subscribe(IDataObserver& observer) {
    if (!m_observers) m_observers = std::make_unique<std::vector<IDataObserver*>>();
    if (std::find(m_observers->begin(), m_observers->end(), &observer) != m_observers->end()) return;
    m_observers->push_back(&observer);
    // Both lists are filled together; Detach() relies on it when it uses m_observers without a
    // null check.
    observer.m_subjects.push_back(this);
}

void DataValue::NotifyObservers() {
    if (!m_observers) return;
    ++m_notifying;
    // By index: an observer may subscribe another one, or leave, while it is being told.
    for (size_t i = 0; i < m_observers->size(); ++i) {
        if (IDataObserver* observer = (*m_observers)[i]) observer->OnDataChanged(*this);
    }
    // Passes can nest when an observer triggers another notification. Only the outermost one may
    // compact the list, as the outer loops still hold indexes into it.
    if (--m_notifying == 0 && m_detached) {
        m_observers->erase(std::remove(m_observers->begin(), m_observers->end(), nullptr), m_observers->end());
        m_detached = false;
    }
}

void DataValue::Detach(IDataObserver* observer) {
    auto found = std::find(m_observers->begin(), m_observers->end(), observer);
    if (found == m_observers->end()) return;
    // Erasing here would shift the later observers down by one, and the running loop would skip
    // the next one.
    if (m_notifying > 0) {
        *found = nullptr;
        m_detached = true;
    } else {
        m_observers->erase(found);
    }
}

int DataValue::GetInt(const DataValue* dataval, int index, int defaultResult) {
    if (dataval == nullptr) return defaultResult;
    return index < 0 ? dataval->GetValueAsInteger() : dataval->GetValueAsInteger(index);
}

bool DataValue::ToggleAsBoolean(DataInt& dataInt) {
    dataInt.SetValue(dataInt.valueOf() <= 0 ? 1 : 0);
    return dataInt.valueOf() == 1;
}

DataPtr DataValue::Self() const {
    auto* self = const_cast<DataValue*>(this);
    if (DataPtr owned = self->weak_from_this().lock()) return owned;
    // An aliasing pointer with an empty owner: it points at this value but keeps no count and
    // deletes nothing, so it must not outlive the value.
    return DataPtr(DataPtr(), self);
}

}  // namespace sevenfold

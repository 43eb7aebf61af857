/*
 * Keeps a step count together with the size of its last advance, and tells the observers once the
 * new state is stored. Advance() takes a difference and adds it, while SetValueAdvance() takes the
 * new total and derives the difference from the old one.
 */
#include "data/values/data_step.h"

#include <algorithm>

#include "data/values/data_int.h"
#include "engine/core/log.h"

namespace sevenfold {

void DataStep::Set(int32_t steps, int32_t limit, int32_t delta) {
    m_steps = steps;
    m_limit = limit;
    m_delta = delta;
    NotifyObservers();
}

void DataStep::Advance(int32_t delta) {
    if (limited()) {
        if (completed()) return;
        delta = std::min(delta, m_limit - m_steps);
    }
    m_delta = delta;
    m_steps = ClampedSum(m_steps, delta);
    NotifyObservers();
}

void DataStep::SetValueAdvance(int32_t value) {
    if (completed()) return;
    const int32_t top = limited() ? m_limit : std::max(value, m_steps);
    // From 3 of 5, a value of 9 gives delta 2 and steps 5, and a value of 1 gives delta 0 and
    // steps 1. The delta has to be worked out first, because it needs the old count.
    m_delta = std::clamp(ClampedSum(value, -static_cast<int64_t>(m_steps)), 0, std::max(top - m_steps, 0));
    m_steps = std::clamp(value, 0, std::max(top, 0));
    NotifyObservers();
}

void DataStep::Clear() {
    m_steps = 0;
    m_delta = 0;
    NotifyObservers();
}

void DataStep::ClearDelta() {
    m_delta = 0;
    NotifyObservers();
}

void DataStep::SetValue(int intval) {
    m_steps = limited() ? std::min(intval, m_limit) : intval;
    NotifyObservers();
}

void DataStep::SetValue(const DataValue& data) {
    const auto* other = dynamic_cast<const DataStep*>(&data);
    if (other == nullptr) {
        engine::LogError("Invalid data type, DataStep expected");
        return;
    }
    Set(other->m_steps, other->m_limit, other->m_delta);
}

std::string DataStep::GetValueAsString() const {
    if (!limited()) return std::to_string(m_steps);
    return std::to_string(m_steps) + "/" + std::to_string(m_limit);
}

}  // namespace sevenfold

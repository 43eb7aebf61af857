#pragma once

#include <cstdint>

#include "data/values/data_value.h"

namespace sevenfold {

/// A progress counter with an optional limit that remembers its last advance (daily battle tasks, hero level
/// progress). A limit of 0 or less means unlimited; a limited counter never passes its limit.
class DataStep : public DataValue {
public:
    DataStep() = default;
    explicit DataStep(int32_t steps) : m_steps(steps) {}
    DataStep(int32_t steps, int32_t limit, int32_t delta) : m_steps(steps), m_limit(limit), m_delta(delta) {}

    // These store without telling anybody.
    int32_t steps() const { return m_steps; }
    void steps(int32_t value) { m_steps = value; }
    int32_t limit() const { return m_limit; }
    void limit(int32_t value) { m_limit = value; }
    int32_t delta() const { return m_delta; }
    void delta(int32_t value) { m_delta = value; }

    void Set(int32_t steps, int32_t limit, int32_t delta);
    /// Adds `delta`, cut to what is left of a limited counter; a complete counter ignores it silently.
    void Advance(int32_t delta);
    /// Moves to `value` within 0..limit, remembering the advance; a complete counter ignores it silently.
    void SetValueAdvance(int32_t value);
    void Clear();
    void ClearDelta();
    bool completed() const { return m_limit > 0 && m_steps >= m_limit; }

    /// The count, cut to the limit; the last advance stays.
    void SetValue(int intval) override;
    void SetValue(std::string_view /*strval*/) override {}
    /// Copies another counter; any other kind is logged and ignored.
    void SetValue(const DataValue& data) override;
    /// "2/3" when limited, "2" when not.
    std::string GetValueAsString() const override;
    std::string GetValueAsString(int /*index*/) const override { return GetValueAsString(); }
    int GetValueAsInteger() const override { return m_steps; }
    int GetValueAsInteger(int /*index*/) const override { return m_steps; }
    DataPtr GetDataValue() const override { return Self(); }
    DataPtr GetDataValue(int /*index*/) const override { return Self(); }

private:
    bool limited() const { return m_limit > 0; }

    int32_t m_steps = 0;
    int32_t m_limit = 0;
    int32_t m_delta = 0;
};

}  // namespace sevenfold

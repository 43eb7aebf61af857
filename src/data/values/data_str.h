#pragma once

#include <string>

#include "data/values/data_value.h"

namespace sevenfold {

/// An observable text: names, captions and identifiers. Its integer view is its length.
class DataStr : public DataValue {
public:
    DataStr() = default;
    explicit DataStr(std::string strval) : m_value(std::move(strval)) {}

    void SetValue(int intval) override;
    void SetValue(std::string_view strval) override;
    void SetValue(const DataValue& data) override;
    std::string GetValueAsString() const override { return m_value; }
    std::string GetValueAsString(int /*index*/) const override { return m_value; }
    int GetValueAsInteger() const override { return static_cast<int>(m_value.size()); }
    int GetValueAsInteger(int /*index*/) const override { return static_cast<int>(m_value.size()); }
    DataPtr GetDataValue() const override { return Self(); }
    DataPtr GetDataValue(int /*index*/) const override { return Self(); }

    const std::string& valueOf() const { return m_value; }
    void valueOf(std::string_view value) { SetValue(value); }

    /// Stores and notifies only when the text changes (exact comparison).
    void SetNotEqualValue(std::string_view strval);

private:
    std::string m_value;
};

}  // namespace sevenfold

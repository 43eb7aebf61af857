#pragma once

#include <vector>

#include "data/values/data_value.h"

namespace sevenfold {

/// The sum of several values (a titan's duels: wins plus losses), following every one of them. It cannot be set.
class DataSum : public DataValue, public IDataObserver {
public:
    explicit DataSum(std::vector<DataPtr> sources);

    void SetValue(int /*intval*/) override {}
    void SetValue(std::string_view /*strval*/) override {}
    void SetValue(const DataValue& /*data*/) override {}
    std::string GetValueAsString() const override { return std::to_string(GetValueAsInteger()); }
    std::string GetValueAsString(int index) const override { return std::to_string(GetValueAsInteger(index)); }
    int GetValueAsInteger() const override;
    /// Element-wise over lists of one layout.
    int GetValueAsInteger(int index) const override;
    /// A snapshot: a new integer holding the sum now, which does not follow later changes.
    DataPtr GetDataValue() const override;
    DataPtr GetDataValue(int index) const override;

    void OnDataChanged(DataValue& value) override;

private:
    std::vector<DataPtr> m_sources;
};

}  // namespace sevenfold

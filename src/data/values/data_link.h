#pragma once

#include "data/values/data_list.h"

namespace sevenfold {

/// The element of a list that a selector picks (the shown hero's name, level or passes). It follows both: when
/// the list or the selector changes, its own observers are told at once.
class DataLink : public DataValue, public IDataObserver {
public:
    DataLink(std::shared_ptr<DataList> source, DataPtr linker);

    /// Writes through to the selected element.
    void SetValue(int intval) override;
    void SetValue(std::string_view /*strval*/) override {}
    void SetValue(const DataValue& /*data*/) override {}
    std::string GetValueAsString() const override;
    std::string GetValueAsString(int index) const override;
    int GetValueAsInteger() const override;
    int GetValueAsInteger(int index) const override;
    DataPtr GetDataValue() const override;
    DataPtr GetDataValue(int index) const override;

    void OnDataChanged(DataValue& value) override;

private:
    std::shared_ptr<DataList> m_source;
    DataPtr m_linker;
};

}  // namespace sevenfold

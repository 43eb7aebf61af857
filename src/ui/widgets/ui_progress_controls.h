#pragma once

#include <memory>

#include "data/values/data_list.h"
#include "ui/ui_control.h"
#include "ui/widgets/ui_progress.h"

namespace sevenfold {

/// Fills the bar below it by where its integer lies between two thresholds of a list, at its index.
class UIRangeProgress final : public UIControl {
public:
    void SetDataList(std::shared_ptr<DataList> dataList, bool descend) {
        m_dataList = std::move(dataList);
        m_descend = descend;
    }
    void Duplicate(const UIControl& original) override;
    static void Register();

protected:
    void OnInitialize() override { m_progress = object().GetComponentInChildren<UIProgress>(true); }
    void Validate() override;

private:
    std::shared_ptr<DataList> m_dataList;
    bool m_descend = false;
    UIProgress* m_progress = nullptr;
};

/// Fills the bar below it by its integer over a denominator: a fixed one, one read from a value at each refresh,
/// or thousandths.
class UIRelativeProgress final : public UIControl {
public:
    static constexpr int DENOMINATOR_DEFAULT = 1000;

    UIRelativeProgress& SetDivisor(DataPtr dataValue) {
        m_divisor = std::move(dataValue);
        return *this;
    }
    UIRelativeProgress& SetDenominator(int value) {
        m_denominator = value;
        return *this;
    }
    void Duplicate(const UIControl& original) override;
    static void Register();

protected:
    void OnInitialize() override { m_progress = object().GetComponentInChildren<UIProgress>(true); }
    void Validate() override;

private:
    int m_denominator = DENOMINATOR_DEFAULT;
    UIProgress* m_progress = nullptr;
    DataPtr m_divisor;
};

}  // namespace sevenfold

#pragma once

#include "ui/ui_control.h"

namespace sevenfold {

/// Shows its object while its condition holds for the value, optionally combined with a second condition on a
/// second value.
class UIHolder final : public UIControl {
public:
    enum class LogicOperator { And = 0, Or = 1 };

    UIHolder& SetSecondCondition(DataPtr dataValue, std::shared_ptr<const DataCondition> condition,
                                 LogicOperator logic);
    void Duplicate(const UIControl& original) override;
    static void Register();

protected:
    void Validate() override;

private:
    DataPtr m_secondData;
    std::shared_ptr<const DataCondition> m_secondCondition;
    LogicOperator m_secondLogic = LogicOperator::And;
};

}  // namespace sevenfold

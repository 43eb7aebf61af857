/*
 * Sets its object's visibility from one condition, or from two joined by And or Or. Both are
 * tested with the same data index, and the control subscribes to the second value as well.
 */
#include "ui/controls/ui_holder.h"

#include "engine/scene/component_types.h"

namespace sevenfold {

UIHolder& UIHolder::SetSecondCondition(DataPtr dataValue, std::shared_ptr<const DataCondition> condition,
                                       LogicOperator logic) {
    m_secondData = std::move(dataValue);
    m_secondCondition = std::move(condition);
    m_secondLogic = logic;
    if (m_secondData) m_secondData->Subscribe(*this);
    return *this;
}

void UIHolder::Duplicate(const UIControl& original) {
    UIControl::Duplicate(original);
    const auto* source = dynamic_cast<const UIHolder*>(&original);
    if (source && source->m_secondData)
        SetSecondCondition(source->m_secondData, source->m_secondCondition, source->m_secondLogic);
}

void UIHolder::Validate() {
    // With no first condition or value the visibility stays as it is, even if a second condition
    // is set.
    if (!m_dataCondition || !m_dataValue) return;
    const bool a = m_dataCondition->IsTrue(*m_dataValue, m_dataIndex);
    if (!m_secondData || !m_secondCondition) {
        visible(a);
        return;
    }
    // Called only when the first result does not settle the answer: true with Or, or false with
    // And, skips it.
    auto second = [&] { return m_secondCondition->IsTrue(*m_secondData, m_dataIndex); };
    switch (m_secondLogic) {
        case LogicOperator::Or: visible(a || second()); break;
        case LogicOperator::And: visible(a && second()); break;
    }
}

void UIHolder::Register() { engine::ComponentTypes::Register<UIHolder>("UIHolder"); }

}  // namespace sevenfold

/*
 * Passes the bound integer on to a UIToggle found at initialization, each time the button
 * validates.
 */
#include "ui/controls/ui_toggle_ctrl.h"

#include "engine/scene/component_types.h"
#include "engine/scene/object.h"

namespace sevenfold {

void UIToggleCtrl::OnInitialize() {
    UIButton::OnInitialize();
    m_toggle = object().GetComponentInChildren<UIToggle>(true);
}

void UIToggleCtrl::Validate() {
    UIButton::Validate();
    // Values of 0 and below turn the toggle off; without data it keeps its state.
    if (m_dataValue && m_toggle) m_toggle->SetState(m_dataValue->GetValueAsInteger(m_dataIndex) > 0);
}

void UIToggleCtrl::Register() { engine::ComponentTypes::Register<UIToggleCtrl>("UIToggleCtrl"); }

}  // namespace sevenfold

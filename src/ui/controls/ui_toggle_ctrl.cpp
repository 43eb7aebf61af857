#include "ui/controls/ui_toggle_ctrl.h"

#include "engine/core/host.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object.h"
#include "ui/ui_screen.h"

namespace sevenfold {
namespace {

double GameTime() { return engine::Host::exists() ? engine::Host::current().clock().time() : 0.0; }

}  // namespace

void UIToggleCtrl::OnInitialize() {
    UIButton::OnInitialize();
    m_toggle = object().GetComponentInChildren<UIToggle>(true);
}

void UIToggleCtrl::Validate() {
    UIButton::Validate();
    if (m_dataValue && m_toggle) m_toggle->SetState(m_dataValue->GetValueAsInteger(m_dataIndex) > 0);
}

void UIToggleCtrl::Register() { engine::ComponentTypes::Register<UIToggleCtrl>("UIToggleCtrl"); }

void UITapScreen::OnEnable() {
    UIInteractive::OnEnable();
    m_timeStart = GameTime();
}

void UITapScreen::OnRelease(UIInputEvent& event) {
    event.captured = true;
    if (GameTime() - m_timeStart > double(m_spanWait) && m_screen) m_screen->OnInteraction(m_identifier, m_dataIndex);
}

void UITapScreen::Register() {
    engine::ComponentTypes::Register<UITapScreen>("UITapScreen").Property("span-wait", &UITapScreen::m_spanWait);
}

}  // namespace sevenfold

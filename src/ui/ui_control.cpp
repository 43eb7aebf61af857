/*
 * Binds controls to scene objects and observable values, and hands pointer events to the
 * interactive ones. Initialize stores the screen and value and subscribes, after which
 * OnInitialize lets an interactive control register with its screen.
 */
#include "ui/ui_control.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "ui/ui_screen.h"

namespace sevenfold {

engine::Object& UIControl::FindForSetup(std::string_view path) {
    UIScreen* screen = g_setupScreen;
    if (screen) {
        if (engine::Object* found = screen->Find(path)) return *found;
        engine::LogError("Missing UI path: {}/{}", screen->gameObject().name(), path);
        engine::Object& standIn = screen->gameObject().CreateChild(std::string(path));
        standIn.SetActive(false);
        return standIn;
    }
    engine::LogError("Missing UI path: (no screen)/{}", path);
    engine::Object& standIn = engine::Scene::current().CreateObject(std::string(path));
    standIn.SetActive(false);
    return standIn;
}

void UIControl::Initialize(UIScreen* screen, DataPtr dataval) {
    m_screen = screen;
    // Binding resets the identifier and index, so both have to be set after this call.
    m_identifier = -1;
    m_dataIndex = -1;
    m_dataValue = std::move(dataval);
    if (m_dataValue) m_dataValue->Subscribe(*this);
    switchHide = false;
    // Comes last, because the override in UIInteractive reads m_screen.
    OnInitialize();
}

void UIControl::SetDataIndex(int index) {
    // An unchanged index causes no refresh.
    if (index == m_dataIndex) return;
    m_dataIndex = index;
    OnDataIndexChanged();
}

void UIControl::Show() {
    if (!object().active_self()) object().SetActive(true);
}

void UIControl::Hide() {
    if (object().active_self()) object().SetActive(false);
}

void UIControl::visible(bool value) {
    if (object().active_self() != value) object().SetActive(value);
}

bool UIControl::GetDataString(std::string& result) const {
    // Cleared first, so a false result also leaves an empty string.
    result.clear();
    if (!m_dataValue) return false;
    result = m_dataIndex < 0 ? m_dataValue->GetValueAsString() : m_dataValue->GetValueAsString(m_dataIndex);
    return true;
}

void UIControl::Duplicate(const UIControl& original) {
    // Runs first, as it resets the identifier to -1; copied earlier, the identifier would be lost.
    Initialize(original.m_screen, original.m_dataValue);
    m_identifier = original.m_identifier;
    m_dataCondition = original.m_dataCondition;
}

bool UIControl::ConditionHolds() const {
    // A condition without a value to test counts as not met.
    return !m_dataCondition || (m_dataValue && m_dataCondition->IsTrue(*m_dataValue, m_dataIndex));
}

int UIControl::DataInteger(int fallback) const { return DataValue::GetInt(m_dataValue.get(), m_dataIndex, fallback); }

void UIInteractive::OnInitialize() {
    if (m_screen) m_screen->AddInteractive(*this);
}

void UIInteractive::HandleInputAction(UIInputEvent& event) {
    // A hidden parent is enough to drop the event.
    if (!object().active_in_hierarchy()) return;
    switch (event.action) {
        case InputAction::Press: OnPress(event); break;
        case InputAction::Drag: OnDrag(event); break;
        case InputAction::Release: OnRelease(event); break;
    }
}

bool UIInteractive::IsInsideRect(const engine::Object& area, const glm::vec3& world) {
    const auto* rect = area.GetComponent<engine::RectTransform>();
    if (!rect) return false;
    // Testing in local space lets the rectangle follow the object's rotation and scale; depth is
    // ignored.
    const glm::vec3 local = area.transform().InverseTransformPoint(world);
    return rect->rect().Contains({local.x, local.y});
}

bool UIInteractive::IsInsideRect(const glm::vec3& world) const { return IsInsideRect(object(), world); }

}  // namespace sevenfold

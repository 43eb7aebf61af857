/*
 * Turns a press, its drags and its release into one screen interaction, with m_pressed linking the
 * three steps. AcceptsPress decides where a press may begin and is the only step of the three that
 * the clipped variant changes; drags and releases test the button's own rectangle.
 */
#include "ui/controls/ui_button.h"

#include "engine/scene/component_types.h"
#include "ui/ui_screen.h"

namespace sevenfold {

void UIButton::OnPress(UIInputEvent& event) {
    m_pressed = AcceptsPress(event.posWorld);
    event.captured = m_pressed;
}

void UIButton::OnDrag(UIInputEvent& event) {
    if (!m_pressed) return;
    if (event.scrolled) {
        m_pressed = false;
        return;
    }
    m_pressed = IsInsideRect(event.posWorld);
    event.captured = m_pressed;
}

void UIButton::OnRelease(UIInputEvent& event) {
    if (!m_pressed) return;
    // Cleared before the screen is told, so pressed() is already false while OnInteraction runs.
    m_pressed = false;
    if (!IsInsideRect(event.posWorld)) return;
    if (m_screen) m_screen->OnInteraction(m_identifier, m_dataIndex);
    event.captured = true;
}

void UIButton::Validate() {
    if (m_dataCondition) visible(ConditionHolds());
}

void UIButton::Register() { engine::ComponentTypes::Register<UIButton>("UIButton"); }

UIClippedButton& UIClippedButton::SetClipRect(std::string_view pathClipper) {
    // Without a screen the clipper is null, and AcceptsPress then tests only the button's own
    // rectangle.
    m_rectClip = m_screen ? m_screen->Find(pathClipper) : nullptr;
    return *this;
}

void UIClippedButton::Duplicate(const UIControl& original) {
    UIButton::Duplicate(original);
    if (const auto* source = dynamic_cast<const UIClippedButton*>(&original)) m_rectClip = source->m_rectClip;
}

bool UIClippedButton::AcceptsPress(const glm::vec3& world) const {
    return IsInsideRect(world) && (!m_rectClip || IsInsideRect(*m_rectClip, world));
}

void UIClippedButton::Register() { engine::ComponentTypes::Register<UIClippedButton>("UIClippedButton"); }

void UITopButton::Register() { engine::ComponentTypes::Register<UITopButton>("UITopButton"); }

}  // namespace sevenfold

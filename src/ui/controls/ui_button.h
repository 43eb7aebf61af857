#pragma once

#include "ui/ui_control.h"

namespace sevenfold {

/// A push button: it fires its event with its data index when a press that began inside it is released inside it.
/// Sliding off ends the press for good, and so does a list that starts scrolling under it. With a condition it shows
/// only while the condition holds.
class UIButton : public UIInteractive {
public:
    UIButton() = default;
    UIButton(const UIButton& other) = default;

    bool pressed() const { return m_pressed; }
    static void Register();

protected:
    void OnPress(UIInputEvent& event) override;
    void OnDrag(UIInputEvent& event) override;
    void OnRelease(UIInputEvent& event) override;
    void Validate() override;
    /// Where a press counts.
    virtual bool AcceptsPress(const glm::vec3& world) const { return IsInsideRect(world); }

    bool m_pressed = false;
};

/// A button inside a scrolling list: a press counts only where the list's viewport shows it. The list sees every
/// event first.
class UIClippedButton final : public UIButton {
public:
    UIClippedButton& SetClipRect(std::string_view pathClipper);
    void Duplicate(const UIControl& original) override;
    int inputOrder() const override { return 1; }
    static void Register();

protected:
    bool AcceptsPress(const glm::vec3& world) const override;

private:
    engine::Object* m_rectClip = nullptr;
};

/// A button offered the pointer before the ordinary controls of its screen.
class UITopButton final : public UIButton {
public:
    int inputOrder() const override { return -1; }
    static void Register();
};

}  // namespace sevenfold

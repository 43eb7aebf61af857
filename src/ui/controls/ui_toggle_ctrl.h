#pragma once

#include "ui/controls/ui_button.h"
#include "ui/controls/ui_toggle.h"

namespace sevenfold {

/// A button whose toggle below it shows whether its integer is above 0; pressing fires like a button, and the
/// handler's change of the value turns the toggle.
class UIToggleCtrl final : public UIButton {
public:
    static void Register();

protected:
    void OnInitialize() override;
    void Validate() override;

private:
    UIToggle* m_toggle = nullptr;
};

/// Catches every touch on its screen and fires on release once it has been shown for `SetSpanWait` seconds, so that
/// a tap meant for what came before does not skip what just appeared.
class UITapScreen final : public UIInteractive {
public:
    UITapScreen& SetSpanWait(float span) {
        m_spanWait = span;
        return *this;
    }
    int inputOrder() const override { return -1001; }
    void OnEnable() override;
    static void Register();

protected:
    void OnPress(UIInputEvent& event) override { event.captured = true; }
    void OnDrag(UIInputEvent& event) override { event.captured = true; }
    void OnRelease(UIInputEvent& event) override;

private:
    float m_spanWait = 0;
    double m_timeStart = 0;
};

}  // namespace sevenfold

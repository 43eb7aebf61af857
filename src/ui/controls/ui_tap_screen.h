#pragma once

#include "ui/ui_control.h"

namespace sevenfold {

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

#pragma once

#include "engine/canvas/text.h"
#include "ui/ui_control.h"

namespace sevenfold {

/// Shows its integer counting up: each 0.05 s it closes half the gap (at least 1); drops and zero show at once.
class UICounter final : public UIControl {
public:
    static constexpr float STEP_DELAY = 0.05f;

    UICounter& SetNoZero() {
        m_nozero = true;
        return *this;
    }
    int shown() const { return m_runner; }
    void Update() override;
    static void Register();

protected:
    void OnInitialize() override;
    void Validate() override;

private:
    void Show(int value);

    engine::Text* m_text = nullptr;
    int m_counter = 0;
    int m_runner = 0;
    float m_delay = 0;
    bool m_nozero = false;
};

}  // namespace sevenfold

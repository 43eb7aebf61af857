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

}  // namespace sevenfold

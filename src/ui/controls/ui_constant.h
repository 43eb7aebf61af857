/*
 * Declares a control that writes one stored text, not a bound value, to the text component beside
 * it.
 */
#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "ui/ui_control.h"

namespace sevenfold {

/// Shows a fixed number.
class UIConstant final : public UIControl {
public:
    UIConstant& Set(int constant);
    static void Register();

protected:
    void OnInitialize() override;
    void Validate() override;

private:
    engine::Text* m_text = nullptr;
    std::string m_constant;
};

}  // namespace sevenfold

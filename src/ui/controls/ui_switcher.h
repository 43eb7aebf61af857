#pragma once

#include <climits>

#include "ui/ui_control.h"

namespace sevenfold {

/// Shows exactly the child whose position equals its integer (none for -1 or a number past the children).
class UISwitcher final : public UIControl {
public:
    static void Register();

protected:
    void OnInitialize() override;
    void Validate() override;

private:
    void Switch();
    int m_index = INT_MIN;
};

}  // namespace sevenfold

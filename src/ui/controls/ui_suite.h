#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/comparator.h"
#include "ui/ui_control.h"

namespace sevenfold {

/// Shows every listed child whose comparison with its integer holds, and hides the others; a child that stays
/// shown is never toggled.
class UISuite final : public UIControl {
public:
    struct SuiteElement {
        Operand operand;
        int rvalue;
        std::string pathName;
        engine::Object* gameObject;
    };

    UISuite& SetShow(Operand operand, int rvalue, std::initializer_list<std::string_view> elementsPath);
    void Duplicate(const UIControl& original) override;
    static void Register();

protected:
    void OnInitialize() override;
    void Validate() override;

private:
    void AddRow(Operand operand, int rvalue, std::string_view path);

    std::vector<SuiteElement> m_Elements;
    int m_value = INT_MIN;
    std::vector<engine::Object*> m_shown;
};

}  // namespace sevenfold

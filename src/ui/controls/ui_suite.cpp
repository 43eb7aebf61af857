/*
 * Shows and hides objects by comparing one integer with a list of rows. SetShow and Duplicate add
 * rows and must run after OnInitialize, which empties the list. Validate acts only when the
 * integer changes.
 */
#include "ui/controls/ui_suite.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/component_types.h"

namespace sevenfold {

void UISuite::OnInitialize() {
    m_Elements.clear();
    m_value = INT_MIN;
}

void UISuite::AddRow(Operand operand, int rvalue, std::string_view path) {
    engine::Object* found = Find(path);
    if (!found) {
        engine::LogError("Invalid suite path: {}", path);
        return;
    }
    found->SetActive(false);
    m_Elements.push_back({operand, rvalue, std::string(path), found});
}

UISuite& UISuite::SetShow(Operand operand, int rvalue, std::initializer_list<std::string_view> elementsPath) {
    for (std::string_view path : elementsPath) AddRow(operand, rvalue, path);
    return *this;
}

void UISuite::Duplicate(const UIControl& original) {
    UIControl::Duplicate(original);
    if (const auto* source = dynamic_cast<const UISuite*>(&original)) {
        // The path is resolved again from this control, because the source's pointer would still
        // name the source's object.
        for (const auto& row : source->m_Elements) AddRow(row.operand, row.rvalue, row.pathName);
    }
}

void UISuite::Validate() {
    const int v = DataInteger(-1);
    if (v == m_value) return;
    m_value = v;
    m_shown.clear();
    for (const auto& row : m_Elements) {
        if (row.gameObject->active_self()) m_shown.push_back(row.gameObject);
    }
    for (const auto& row : m_Elements) {
        if (!Comparator::Collate(v, row.rvalue, row.operand)) continue;
        if (!row.gameObject->active_self()) row.gameObject->SetActive(true);
        // What is left in m_shown matched no row. An object listed for both 1 and 2 stays on when
        // the value goes from 1 to 2, as its second row takes it out of the list.
        std::erase(m_shown, row.gameObject);
    }
    for (engine::Object* left : m_shown) left->SetActive(false);
}

void UISuite::Register() { engine::ComponentTypes::Register<UISuite>("UISuite"); }

}  // namespace sevenfold

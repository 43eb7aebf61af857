#include "ui/controls/ui_switcher.h"

#include "engine/scene/component_types.h"

namespace sevenfold {

void UISwitcher::OnInitialize() {
    m_index = INT_MIN;
    Switch();
}

void UISwitcher::Validate() {
    // The indexed form even for the whole value: a list then reports the index and gives -1.
    const int n = m_dataValue ? m_dataValue->GetValueAsInteger(m_dataIndex) : -1;
    if (n == m_index) return;
    m_index = n;
    Switch();
}

void UISwitcher::Switch() {
    for (size_t i = 0; i < object().child_count(); ++i) object().child(i).SetActive(int(i) == m_index);
}

void UISwitcher::Register() { engine::ComponentTypes::Register<UISwitcher>("UISwitcher"); }

}  // namespace sevenfold

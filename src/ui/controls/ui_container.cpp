/*
 * Builds a list by cloning one template element and giving each element an entry of the bound
 * value. UIReplicator makes the elements through UIContainer::Clone in OnInitialize, and its
 * Validate hands out the entries, which UIContainer passes on to the controls below it. Validate
 * adds no elements, so the value must be bound before OnInitialize takes the count.
 */
#include "ui/controls/ui_container.h"

#include <string>

#include "engine/scene/component_types.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace sevenfold {

void UIContainer::OnInitialize() {
    m_childs.clear();
    object().GetComponentsInChildren(m_childs, true);
    // Takes the container itself out, so that OnDataIndexChanged cannot pass the index back to it.
    std::erase(m_childs, static_cast<UIControl*>(this));
}

void UIContainer::OnDataIndexChanged() {
    for (UIControl* child : m_childs) child->SetDataIndex(m_dataIndex);
}

void UIContainer::Duplicate(const UIControl& original) { UIControl::Duplicate(original); }

UIContainer& UIContainer::Clone() {
    // Built asleep, so that nothing in the copy refreshes before it is bound.
    engine::Object& copy = scene().Instantiate(object(), object().parent(), false);
    auto* container = copy.GetComponent<UIContainer>();
    container->Duplicate(*this);
    // Originals and copies are paired by position, so both lists must be gathered in the same
    // order.
    for (size_t i = 0; i < m_childs.size() && i < container->m_childs.size(); ++i)
        container->m_childs[i]->Duplicate(*m_childs[i]);
    if (object().active_self()) copy.SetActive(true);
    return *container;
}

void UIContainer::Register() { engine::ComponentTypes::Register<UIContainer>("UIContainer"); }

void UIReplicator::OnInitialize() {
    m_Elements.clear();
    UIContainer* first = nullptr;
    for (size_t i = 0; i < object().child_count() && !first; ++i)
        first = object().child(i).GetComponentInChildren<UIContainer>(true);
    if (!first) return;
    m_Elements.push_back(first);
    // Switched off before cloning, so Clone leaves the copies inactive until Validate shows them.
    first->object().SetActive(false);
    const std::string& name = first->object().name();
    // A template named "Row" or "Row#0" gives clones "Row#1" and "Row#2" for a count of 3, since
    // the template is itself the first element.
    const std::string base = name.substr(0, name.find(NAME_PREFIX_SEPARATOR));
    const int count = m_dataValue ? m_dataValue->GetValueAsInteger() : 0;
    while (int(m_Elements.size()) < count) {
        UIContainer& clone = first->Clone();
        clone.object().name(base + NAME_PREFIX_SEPARATOR + std::to_string(m_Elements.size()));
        m_Elements.push_back(&clone);
    }
    Validate();
}

void UIReplicator::Validate() {
    for (size_t i = 0; i < m_Elements.size(); ++i) {
        UIContainer& element = *m_Elements[i];
        const int n = m_dataValue ? m_dataValue->GetValueAsInteger(int(i)) : -1;
        element.SetDataIndex(n);
        element.visible(n >= 0);
    }
}

void UIReplicator::Register() { engine::ComponentTypes::Register<UIReplicator>("UIReplicator"); }

}  // namespace sevenfold

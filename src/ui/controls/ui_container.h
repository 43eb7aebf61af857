#pragma once

#include <vector>

#include "ui/ui_control.h"

namespace sevenfold {

/// A list element: it passes its element index to every control below it, and clones itself with their bindings.
class UIContainer final : public UIControl {
public:
    /// A bound copy of this element under the same parent.
    UIContainer& Clone();
    void Duplicate(const UIControl& original) override;
    static void Register();

protected:
    void OnInitialize() override;
    void OnDataChanged(const DataValue& /*value*/) override {}
    void OnDataIndexChanged() override;

private:
    std::vector<UIControl*> m_childs;
};

/// One clone of its element template for each entry of a list of identifiers made when it is set up; an element
/// shows while its entry is 0 or more and carries the entry as its index.
class UIReplicator final : public UIControl {
public:
    static constexpr char NAME_PREFIX_SEPARATOR = '#';
    const std::vector<UIContainer*>& elements() const { return m_Elements; }
    static void Register();

protected:
    void OnInitialize() override;
    void Validate() override;

private:
    std::vector<UIContainer*> m_Elements;
};

}  // namespace sevenfold

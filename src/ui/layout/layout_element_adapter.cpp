/*
 * Caps a layout element's preferred height at the rectangle's current width, on enabling and on
 * each resize.
 */
#include "ui/layout/layout_element_adapter.h"

#include <algorithm>

#include "engine/scene/component_types.h"
#include "engine/scene/copy_map.h"

namespace sevenfold {

void LayoutElementAdapter::Awake() {
    m_layoutElement = GetComponent<engine::LayoutElement>();
    // The designed height is read before Apply overwrites it, so the cap can loosen again: with
    // 200 designed, width 150 gives 150 and width 300 gives 200.
    if (m_layoutElement) m_baseHeight = m_layoutElement->preferred_height;
}

void LayoutElementAdapter::Apply() {
    if (!is_active_and_enabled() || !m_layoutElement) return;
    const auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    m_layoutElement->preferred_height = std::min(rect->rect().width(), m_baseHeight);
}

void LayoutElementAdapter::Remap(const engine::CopyMap& map) { map.Remap(m_layoutElement); }

void LayoutElementAdapter::Register() {
    engine::ComponentTypes::Register<LayoutElementAdapter>("LayoutElementAdapter");
}

}  // namespace sevenfold

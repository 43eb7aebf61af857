#pragma once

#include "engine/canvas/layout_element.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"

namespace sevenfold {

/// Keeps a layout element's preferred height within its width: a square picture designed taller than a narrow slot
/// shrinks with the slot instead of overflowing it.
class LayoutElementAdapter final : public engine::Component, public engine::RectListener {
public:
    void Awake() override;
    void OnEnable() override { Apply(); }
    void OnRectSizeChanged() override { Apply(); }
    void Remap(const engine::CopyMap& map) override;
    static void Register();

private:
    void Apply();
    engine::LayoutElement* m_layoutElement = nullptr;
    float m_baseHeight = -1;
};

}  // namespace sevenfold

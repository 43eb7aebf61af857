/*
 * Registers four canvas components under the names and properties by which they can be set from
 * text. They hold settings only; the canvas's layout pass reads them.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/canvas/layout_element.h"
#include "engine/scene/component_types.h"

namespace engine {

void CanvasGroup::Register() {
    ComponentTypes::Register<CanvasGroup>("CanvasGroup").Property("alpha", &CanvasGroup::alpha);
}

// The mask has no properties, because its area is the world bounds of its object's RectTransform.
void RectMask::Register() { ComponentTypes::Register<RectMask>("RectMask"); }

void LayoutElement::Register() {
    ComponentTypes::Register<LayoutElement>("LayoutElement")
        .Property("min-width", &LayoutElement::min_width)
        .Property("min-height", &LayoutElement::min_height)
        .Property("preferred-width", &LayoutElement::preferred_width)
        .Property("preferred-height", &LayoutElement::preferred_height)
        .Property("flexible-width", &LayoutElement::flexible_width)
        .Property("flexible-height", &LayoutElement::flexible_height)
        .Property("ignore-layout", &LayoutElement::ignore_layout);
}

// Each axis is fitted on its own; one left off keeps the size its placement gave it.
void ContentSizeFitter::Register() {
    ComponentTypes::Register<ContentSizeFitter>("ContentSizeFitter")
        .Property("fit-width", &ContentSizeFitter::fit_width)
        .Property("fit-height", &ContentSizeFitter::fit_height);
}

}  // namespace engine

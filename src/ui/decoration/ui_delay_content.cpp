/*
 * Hides the direct children on enabling and lets a routine activate them after the delay.
 */
#include "ui/decoration/ui_delay_content.h"

#include "engine/scene/component_types.h"
#include "engine/scene/object.h"

namespace sevenfold {
void UIDelayContent::ShowChildren(bool shown) {
    // Acts on all direct children alike, so one that was inactive beforehand is active after the
    // reveal.
    for (size_t i = 0; i < object().child_count(); ++i) object().child(i).SetActive(shown);
}

void UIDelayContent::OnEnable() {
    ShowChildren(false);
    StartRoutine(Reveal());
}

engine::Routine UIDelayContent::Reveal() {
    co_await engine::Seconds(m_delay);
    ShowChildren(true);
}

void UIDelayContent::Register() {
    engine::ComponentTypes::Register<UIDelayContent>("UIDelayContent").Property("delay", &UIDelayContent::m_delay);
}

}  // namespace sevenfold

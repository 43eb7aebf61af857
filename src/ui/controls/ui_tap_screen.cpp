#include "ui/controls/ui_tap_screen.h"

#include "engine/core/host.h"
#include "engine/scene/component_types.h"
#include "ui/ui_screen.h"

namespace sevenfold {
namespace {

double GameTime() { return engine::Host::exists() ? engine::Host::current().clock().time() : 0.0; }

}  // namespace

// Measures game time since the last enabling and reports a release to the screen only when more
// than the wait has passed.
void UITapScreen::OnEnable() {
    UIInteractive::OnEnable();
    m_timeStart = GameTime();
}

void UITapScreen::OnRelease(UIInputEvent& event) {
    event.captured = true;
    // The comparison is strict: with a wait of 0, a release at the very time of enabling does not
    // fire.
    if (GameTime() - m_timeStart > double(m_spanWait) && m_screen) m_screen->OnInteraction(m_identifier, m_dataIndex);
}

void UITapScreen::Register() {
    engine::ComponentTypes::Register<UITapScreen>("UITapScreen").Property("span-wait", &UITapScreen::m_spanWait);
}

}  // namespace sevenfold

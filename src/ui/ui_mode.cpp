/*
 * Enters and leaves a mode or popup by acting on screens it points to but does not own.
 */
#include "ui/ui_mode.h"

#include "presentation/audio/audio_driver.h"
#include "ui/ui_screen.h"

namespace sevenfold {

void UIMode::Activate() {
    for (const auto& assignment : m_applyDataValue) {
        if (assignment.A() && assignment.B()) assignment.A()->SetValue(*assignment.B());
    }
    for (const auto& [screen, state] : m_ScreenStates) {
        screen->SetState(state);
        screen->visible(true);
    }
    if (m_musicId != AudioID::NONE) AudioDriver::Music(m_musicId);
}

// Only the screens are undone: assigned values and music stay as they were.
void UIMode::Deactivate() {
    for (const auto& entry : m_ScreenStates) entry.screen->visible(false);
}

}  // namespace sevenfold

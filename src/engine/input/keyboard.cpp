/*
 * Collects key changes as they arrive and publishes them once a frame.
 */
#include "engine/input/keyboard.h"

namespace engine {

void Keyboard::Push(Key key, bool down) {
    if (key == Key::Count) return;
    const std::size_t i = Index(key);
    // Only a change of state counts, so a repeated down is no new press.
    if (down && !m_down[i]) m_went_down[i] = true;
    if (!down && m_down[i]) m_went_up[i] = true;
    m_down[i] = down;
}

void Keyboard::BeginFrame() {
    for (std::size_t i = 0; i < COUNT; ++i) {
        m_pressed[i] = m_went_down[i];
        m_released[i] = m_went_up[i];
        m_held[i] = m_down[i];
        m_went_down[i] = m_went_up[i] = false;
    }
}

}  // namespace engine

#include "engine/input/pointer.h"

namespace engine {

void Pointer::BeginFrame() {
    m_pressed = false;
    m_released = false;
    m_moved = false;
    while (m_head < m_queue.size()) {
        const PointerEvent event = m_queue[m_head];
        const bool edge = event.kind != PointerEvent::Kind::Move;
        // A second press or release waits, and so does every move after it, so that its position is its own.
        if (edge && (m_pressed || m_released)) break;
        ++m_head;
        if (event.position != m_position) m_moved = true;
        m_position = event.position;
        if (event.kind == PointerEvent::Kind::Press && !m_held) {
            m_held = true;
            m_pressed = true;
        } else if (event.kind == PointerEvent::Kind::Release && m_held) {
            m_held = false;
            m_released = true;
        }
    }
    if (m_head == m_queue.size()) {
        m_queue.clear();
        m_head = 0;
    }
}

void Pointer::Reset() {
    m_queue.clear();
    m_head = 0;
    m_held = m_pressed = m_released = m_moved = false;
}

}  // namespace engine

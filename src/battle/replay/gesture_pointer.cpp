#include "battle/replay/gesture_pointer.h"

namespace sevenfold {

namespace {
/// How far along the way to the neighbour a swap drags: past the half cell that makes it a swap.
constexpr float DRAG_SHARE = 0.6f;
}  // namespace

glm::vec2 GesturePointer::PixelOf(Point cell) {
    return glm::vec2(static_cast<float>(cell.X()), static_cast<float>(cell.Y())) * CELL_PIXELS;
}

void GesturePointer::Swap(Point src, Point dst) {
    const glm::vec2 from = PixelOf(src);
    const glm::vec2 dragged = from + (PixelOf(dst) - from) * DRAG_SHARE;
    m_events.push_back({State::Press, from});
    m_events.push_back({State::Hold, dragged});
    m_events.push_back({State::Release, dragged});
}

void GesturePointer::Click(Point cell) {
    m_events.push_back({State::Press, PixelOf(cell)});
    m_events.push_back({State::Release, PixelOf(cell)});
}

bool GesturePointer::pressed() const {
    // The board input asks this first on every reading.
    if (m_events.empty()) {
        m_current = {State::Up, m_current.pixel};
    } else {
        m_current = m_events.front();
        m_events.pop_front();
    }
    return m_current.state == State::Press;
}

}  // namespace sevenfold

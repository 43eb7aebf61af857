/*
 * Follows one pointer gesture at a time and reports it to the handler in board cells. OnUpdate
 * looks at the frame's press first, then release, then hold, so a single frame feeds just one of
 * OnPress, OnRelease and OnDrag. A press stores its pixel and cell and asks the handler for leave;
 * release and drag act only while that leave stands, and a click, swap or cancel ends it.
 */
#include "battle/field/input_control.h"

#include <cmath>
#include <cstdlib>

namespace sevenfold {

namespace {
constexpr int SIZE = 7;
constexpr float HALF_CELL = 0.5f;
bool OnBoard(int x, int y) { return x >= 0 && x < SIZE && y >= 0 && y < SIZE; }
}  // namespace

InputControl::InputControl(const BoardPointer* pointer, IInputHandler& handler)
    : m_pointer(pointer), m_handler(&handler) {
    MeasureDragDistance();
    Reset();
}

void InputControl::MeasureDragDistance() {
    if (m_pointer != nullptr) m_dragPixelDist = static_cast<int>(HALF_CELL * m_pointer->PixelsPerItem());
}

std::optional<Point> InputControl::PixelToLogic(glm::vec2 pixel) const {
    if (m_pointer == nullptr) return std::nullopt;
    // Cell centres lie on whole numbers, so half a cell is added before flooring: 2.6 becomes
    // floor(3.1) = 3. A plain cast would round -0.2 up to 0 and put a point just outside onto the
    // board.
    const glm::vec2 local = m_pointer->PixelToBoard(pixel);
    const int x = static_cast<int>(std::floor(local.x + HALF_CELL));
    const int y = static_cast<int>(std::floor(local.y + HALF_CELL));
    if (!OnBoard(x, y)) return std::nullopt;
    return Point{x, y};
}

void InputControl::Reset() {
    const bool wasActive = m_activated;
    // The flag drops before the callback, so a nested Reset cannot cancel twice; the pressed cell
    // is wiped only after the handler has received it.
    m_activated = false;
    if (wasActive) m_handler->OnInputCancel(m_pressLogicX, m_pressLogicY);
    m_pressPixelX = m_pressPixelY = -1;
    m_pressLogicX = m_pressLogicY = -1;
}

void InputControl::OnUpdate() {
    if (m_pointer == nullptr) return;
    if (m_pointer->pressed()) {
        OnPress(m_pointer->pixel());
    } else if (m_pointer->released()) {
        OnRelease(m_pointer->pixel());
    } else if (m_pointer->held()) {
        OnDrag(m_pointer->pixel());
    }
}

void InputControl::OnPress(glm::vec2 pixel) {
    Reset();
    // The window may have been resized since the last gesture: half a cell is measured anew for each one.
    MeasureDragDistance();
    m_pressPixelX = static_cast<int>(pixel.x);
    m_pressPixelY = static_cast<int>(pixel.y);
    if (const auto cell = PixelToLogic(pixel)) {
        m_pressLogicX = cell->X();
        m_pressLogicY = cell->Y();
        m_activated = m_handler->OnInputActivate(m_pressLogicX, m_pressLogicY);
    }
}

void InputControl::OnRelease(glm::vec2 pixel) {
    if (!m_activated) return;
    const auto cell = PixelToLogic(pixel);
    m_activated = false;
    if (cell && cell->IsEquals(m_pressLogicX, m_pressLogicY)) m_handler->OnInputClick(m_pressLogicX, m_pressLogicY);
}

void InputControl::OnDrag(glm::vec2 pixel) {
    if (!m_activated) return;
    const int dx = static_cast<int>(pixel.x) - m_pressPixelX;
    const int dy = static_cast<int>(pixel.y) - m_pressPixelY;
    if (dx == 0 && dy == 0) return;
    const auto cell = PixelToLogic(pixel);
    if (!cell) {
        Reset();
        return;
    }
    if (cell->X() != m_pressLogicX && cell->Y() != m_pressLogicY) return;
    const bool alongX = std::abs(dx) > m_dragPixelDist;
    const bool alongY = std::abs(dy) > m_dragPixelDist;
    // Equal flags mean that neither axis has passed half a cell or that both have; the gesture
    // stays open until one direction wins.
    if (alongX == alongY) return;
    const int tx = m_pressLogicX + (alongX ? (dx > 0 ? 1 : -1) : 0);
    const int ty = m_pressLogicY + (alongY ? (dy > 0 ? 1 : -1) : 0);
    if (!OnBoard(tx, ty)) return;
    // The pointer must still be in the pressed cell or the target: from cell 2 toward 3, a jump to
    // 4 reports nothing.
    if ((cell->X() != m_pressLogicX && cell->X() != tx) || (cell->Y() != m_pressLogicY && cell->Y() != ty)) return;
    m_activated = false;
    m_handler->OnInputSwap(m_pressLogicX, m_pressLogicY, tx, ty);
}

}  // namespace sevenfold

#pragma once

#include <optional>

#include "battle/field/board_pointer.h"
#include "battle/field/input_handler.h"
#include "data/point.h"

namespace sevenfold {

/// Turns the pointer on the board into cell gestures: a press, a click (press and release on one cell), a swap (a
/// drag of more than half a cell toward a neighbour, reported while the pointer is still down) and a cancel. It
/// reads the pointer only when the field calls it, on idle frames of the local side's turn.
class InputControl {
public:
    InputControl(const BoardPointer* pointer, IInputHandler& handler);

    void SetHandler(IInputHandler& handler) { m_handler = &handler; }
    void OnUpdate();
    /// Ends any gesture; one that was under way is cancelled with the handler.
    void Reset();
    std::optional<Point> PixelToLogic(glm::vec2 pixel) const;

private:
    void MeasureDragDistance();
    void OnPress(glm::vec2 pixel);
    void OnRelease(glm::vec2 pixel);
    void OnDrag(glm::vec2 pixel);

    const BoardPointer* m_pointer;
    IInputHandler* m_handler;
    int m_dragPixelDist = 0;
    int m_pressPixelX = -1;
    int m_pressPixelY = -1;
    int m_pressLogicX = -1;
    int m_pressLogicY = -1;
    bool m_activated = false;
};

}  // namespace sevenfold

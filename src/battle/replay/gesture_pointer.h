#pragma once

#include <deque>

#include "battle/field/board_pointer.h"
#include "data/point.h"

namespace sevenfold {

/// A pointer over the board of a battle played without a window: it performs the gestures a player makes with a
/// finger. Each reading of the board input takes the next pointer event, so a gesture is never lost on a frame
/// when the board is busy and does not read. Cell (0, 0) is centred at pixel (0, 0), `CELL_PIXELS` a cell.
class GesturePointer final : public BoardPointer {
public:
    static constexpr float CELL_PIXELS = 100.0f;

    /// Press on `src`, drag most of a cell toward `dst`, release.
    void Swap(Point src, Point dst);
    /// Press and release on one cell.
    void Click(Point cell);
    /// No event is waiting to be read.
    bool idle() const { return m_events.empty(); }

    bool pressed() const override;
    bool released() const override { return m_current.state == State::Release; }
    bool held() const override { return m_current.state == State::Hold; }
    glm::vec2 pixel() const override { return m_current.pixel; }
    glm::vec2 PixelToBoard(glm::vec2 pixel) const override { return pixel / CELL_PIXELS; }
    float PixelsPerItem() const override { return CELL_PIXELS; }

private:
    enum class State { Up, Press, Hold, Release };
    struct Event {
        State state = State::Up;
        glm::vec2 pixel{};
    };

    static glm::vec2 PixelOf(Point cell);

    // The board input reads through const operations; taking the next event is what a read means here.
    mutable std::deque<Event> m_events;
    mutable Event m_current;
};

}  // namespace sevenfold

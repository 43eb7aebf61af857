#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {

/// One raw event of the mouse or the first finger, as the platform reports it: screen pixels, origin bottom left.
struct PointerEvent {
    enum class Kind : uint8_t { Move, Press, Release };
    Kind kind = Kind::Move;
    glm::vec2 position{0.0f};
};

/// The pointer as the game sees it in one frame: the mouse or the first finger, in screen pixels with the origin at
/// the bottom left. The platform pushes raw events at any time; `BeginFrame` delivers them at the start of a frame.
///
/// At most one press or one release is delivered in a frame and later events wait for the next frame, so that a
/// press and release inside one frame (a quick tap) still shows as a press in one frame and a release in the next.
class Pointer {
public:
    /// Called by the platform for every raw event, in the order they happened.
    void Push(PointerEvent event) { m_queue.push_back(event); }
    /// Called by the frame before anything reads the pointer.
    void BeginFrame();

    glm::vec2 position() const { return m_position; }
    /// The button or finger is down.
    bool held() const { return m_held; }
    /// The button or finger went down, respectively up, in this frame.
    bool pressed() const { return m_pressed; }
    bool released() const { return m_released; }
    /// The position moved in this frame.
    bool moved() const { return m_moved; }

    /// Events that wait for later frames.
    size_t pending() const { return m_queue.size() - m_head; }
    /// Drops everything held and pending, as when the window loses the pointer.
    void Reset();

private:
    // Events from m_head on wait; the storage is kept, so a frame with input allocates nothing once warm.
    std::vector<PointerEvent> m_queue;
    size_t m_head = 0;
    glm::vec2 m_position{0.0f};
    bool m_held = false;
    bool m_pressed = false;
    bool m_released = false;
    bool m_moved = false;
};

}  // namespace engine

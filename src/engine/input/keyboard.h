#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

/// The keys that the game reads. Only developers' components read any; players use the pointer alone.
enum class Key : uint8_t {
    LeftAlt,
    Count,
};

/// The keyboard as the game sees it in one frame. The platform reports changes at any time; `BeginFrame` turns them
/// into this frame's presses and releases, so that a key tapped within one frame still counts as released.
class Keyboard {
public:
    /// Called by the platform when a key goes down or up.
    void Push(Key key, bool down);
    /// Called by the frame before anything reads the keyboard.
    void BeginFrame();

    bool held(Key key) const { return m_held[Index(key)]; }
    /// The key went down, respectively up, since the last frame.
    bool pressed(Key key) const { return m_pressed[Index(key)]; }
    bool released(Key key) const { return m_released[Index(key)]; }

private:
    static constexpr std::size_t COUNT = static_cast<std::size_t>(Key::Count);
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    std::array<bool, COUNT> m_down{};
    std::array<bool, COUNT> m_went_down{};
    std::array<bool, COUNT> m_went_up{};
    std::array<bool, COUNT> m_held{};
    std::array<bool, COUNT> m_pressed{};
    std::array<bool, COUNT> m_released{};
};

}  // namespace engine

#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/keyboard.h"
#include "engine/render/image.h"

namespace engine {

/// The desktop window with its OpenGL ES 3 context. The picture keeps the shape it was opened with: when the
/// window is resized it is scaled to fit and the rest is filled with bars. Pointer positions are given in
/// picture pixels with the origin at the bottom left. With SDL_VIDEODRIVER=offscreen the window is never shown
/// and draws the same pixels.
class Window {
public:
    struct Settings {
        std::string title;
        /// The window's size in screen units; none fits a portrait window of the picture's shape to the display.
        std::optional<glm::ivec2> size;
        /// The picture's shape (only the ratio counts) when no size is given.
        glm::ivec2 shape{1080, 2160};
        bool hidden = false;
    };

    enum class PointerAction : uint8_t { Press, Release, Move };

    /// What the window reports while it handles events.
    struct Listener {
        std::function<void(PointerAction, glm::vec2 position)> pointer;
        std::function<void(Key, bool down)> key;
        /// Minimising pauses the application; restoring resumes it.
        std::function<void(bool paused)> pause;
        std::function<void(bool focused)> focus;
        std::function<void()> quit;
    };

    /// None, with one line saying why in `error`, when there is no display or no OpenGL ES 3 context.
    static std::unique_ptr<Window> Open(const Settings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles the events that have come. While the window is minimised it waits for the next one instead, so
    /// that a paused game uses no processor.
    void HandleEvents(const Listener& listener);
    /// Shows `image` (premultiplied RGBA) as the window's icon.
    void icon(const Image& image);
    /// Makes this window's GL context the one that draws.
    void MakeCurrent();
    /// Shows the frame drawn, paced to the display.
    void Present();

    bool minimised() const { return m_minimised; }
    /// The drawable's size in pixels (larger than the window's on a HiDPI screen).
    glm::ivec2 drawable() const;
    /// Where the picture lies in the drawable: x, y (from the bottom left), width, height.
    glm::ivec4 viewport() const;
    /// The picture's pixel density in dots per inch.
    float dpi() const;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
    bool m_minimised = false;
};

/// The largest rectangle of `shape`'s ratio centred in `area`: x, y, width, height.
glm::ivec4 FitPicture(glm::ivec2 area, glm::vec2 shape);

}  // namespace engine

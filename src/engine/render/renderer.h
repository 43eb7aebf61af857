#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/batch.h"
#include "engine/render/batcher.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace engine {

class GpuDevice;
class Window;

/// Draws a frame's draw list into a window's picture, in as few draw calls as the list allows, and can read the
/// picture back. A warm frame allocates nothing.
class Renderer {
public:
    struct Stats {
        int draw_calls = 0;
        size_t vertices = 0;
    };

    /// Works in the window's context. None, with one line in `error`, when the context lacks what it needs.
    static std::unique_ptr<Renderer> Create(Window& window, std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Render(const DrawList& list);
    /// The picture last rendered, rows from the top.
    std::optional<Image> Read() const;
    /// The figures of the last frame.
    const Stats& stats() const { return m_stats; }

private:
    Renderer(Window& window, std::unique_ptr<GpuDevice> device);

    Window& m_window;
    std::unique_ptr<GpuDevice> m_device;
    Batcher m_batcher;
    BatchedFrame m_frame;
    Stats m_stats;
};

/// Renders one draw list into a picture of `size` pixels on a hidden window, with the offscreen video driver
/// unless another is chosen: what tests and screenshots use. The window is kept for the next call of the same
/// size. None, with one line in `error`, without a GL context.
std::optional<Image> RenderToImage(const DrawList& list, glm::ivec2 size, std::string* error = nullptr);

}  // namespace engine

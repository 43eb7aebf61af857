#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <optional>

#include "engine/render/batch.h"
#include "engine/render/image.h"

namespace engine {

/// The OpenGL ES 3 side of the renderer: programs, textures, buffers and the draw calls of a batched frame. It
/// needs the context of the window that it was made in to be current.
class GpuDevice {
public:
    /// None, with the reason in `error`, when the context lacks what the game needs.
    static std::unique_ptr<GpuDevice> Create(std::string& error);
    ~GpuDevice();
    GpuDevice(const GpuDevice&) = delete;
    GpuDevice& operator=(const GpuDevice&) = delete;

    /// Draws `frame` into `viewport` (x, y, width, height in drawable pixels, origin bottom left) and fills the
    /// rest of the drawable with `bars`.
    void Draw(const BatchedFrame& frame, glm::ivec4 viewport, glm::ivec2 drawable, glm::vec4 bars);
    /// The pixels of the last frame inside `viewport`, rows from the top, opaque.
    std::optional<Image> Read(glm::ivec4 viewport) const;

    int draw_calls() const { return m_draw_calls; }

private:
    struct Impl;
    explicit GpuDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
    int m_draw_calls = 0;
};

}  // namespace engine

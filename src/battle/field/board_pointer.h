#pragma once

#include <glm/vec2.hpp>

namespace sevenfold {

/// The pointer as the board input reads it: the first button's press and release of this frame, its pixel, and
/// where a pixel lies in board-local space (one unit a cell, cell (0, 0) at the origin, row 0 at the bottom).
/// Implemented over the engine's pointer and the board view's transform; a headless battle has none.
class BoardPointer {
public:
    virtual ~BoardPointer() = default;
    virtual bool pressed() const = 0;
    virtual bool released() const = 0;
    virtual bool held() const = 0;
    virtual glm::vec2 pixel() const = 0;
    virtual glm::vec2 PixelToBoard(glm::vec2 pixel) const = 0;
    /// Screen pixels a cell spans.
    virtual float PixelsPerItem() const = 0;
};

}  // namespace sevenfold

#pragma once

#include <cstdint>

namespace sevenfold {

/// The four directions of a swipe; y grows upwards, so `Up` is towards the top of the screen.
enum class InputSwipe : int32_t { Left = 0, Right = 1, Up = 2, Down = 3, MAX_VALUE = 4 };

/// What the input provider offers the pointer to (the screens). Each call returns true when the listener used the
/// input, which ends the offer and the swipe of the gesture.
class InputListener {
public:
    virtual bool OnPointerDown(int x, int y) = 0;
    virtual bool OnPointerUp(int x, int y) = 0;
    virtual bool OnPointerDrag(int x, int y) = 0;
    virtual bool OnSwipe(InputSwipe swipe) = 0;
    /// The listener wants input now.
    virtual bool IsInteractive() const = 0;

protected:
    ~InputListener() = default;
};

}  // namespace sevenfold

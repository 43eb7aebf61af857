#pragma once

namespace sevenfold {

/// The receiver of the board input's cell gestures: the battle field, or in the tutorial its driver.
class IInputHandler {
public:
    virtual ~IInputHandler() = default;
    /// May a press on this cell start a gesture?
    virtual bool OnInputActivate(int posX, int posY) = 0;
    virtual void OnInputCancel(int posX, int posY) = 0;
    virtual void OnInputClick(int posX, int posY) = 0;
    virtual void OnInputSwap(int srcX, int srcY, int dstX, int dstY) = 0;
};

}  // namespace sevenfold

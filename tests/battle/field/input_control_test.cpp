#include "battle/field/input_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sevenfold {
namespace {

constexpr float CELL = 100.0f;

/// A pointer over a board whose cell (0, 0) is centred at pixel (50, 50), 100 pixels a cell unless the window is
/// resized.
class FakePointer : public BoardPointer {
public:
    bool pressed() const override { return state == 1; }
    bool released() const override { return state == 3; }
    bool held() const override { return state == 2; }
    glm::vec2 pixel() const override { return at; }
    glm::vec2 PixelToBoard(glm::vec2 p) const override { return (p - glm::vec2(50, 50)) / cell; }
    float PixelsPerItem() const override { return cell; }

    float cell = CELL;
    int state = 0;
    glm::vec2 at{};
};

class Recorder : public IInputHandler {
public:
    bool OnInputActivate(int, int) override { return accept; }
    void OnInputCancel(int x, int y) override { log.push_back("cancel " + std::to_string(x) + std::to_string(y)); }
    void OnInputClick(int x, int y) override { log.push_back("click " + std::to_string(x) + std::to_string(y)); }
    void OnInputSwap(int a, int b, int c, int d) override {
        log.push_back("swap " + std::to_string(a) + std::to_string(b) + std::to_string(c) + std::to_string(d));
    }
    bool accept = true;
    std::vector<std::string> log;
};

class InputControlTest : public ::testing::Test {
protected:
    void Step(int state, glm::vec2 cell) {
        pointer.state = state;
        pointer.at = glm::vec2(50, 50) + cell * pointer.cell;
        input.OnUpdate();
    }
    FakePointer pointer;
    Recorder handler;
    InputControl input{&pointer, handler};
};

TEST_F(InputControlTest, ClicksAndSwaps) {
    Step(1, {3, 3});
    Step(3, {3.2f, 2.9f});
    Step(1, {3, 3});
    Step(2, {3.6f, 3});
    Step(3, {3.6f, 3});
    EXPECT_EQ(handler.log, (std::vector<std::string>{"click 33", "swap 3343"}));
}

TEST_F(InputControlTest, RefusesWhatIsNoGesture) {
    Step(1, {3, 3});
    Step(3, {4, 3});  // released on another cell
    Step(1, {3, 3});
    Step(2, {3.6f, 3.6f});  // diagonal: both axes past the threshold
    Step(2, {3.6f, 3.3f});
    Step(1, {6, 3});
    Step(2, {6.7f, 3});  // outward from the edge, then off the board
    Step(2, {7.6f, 3});
    handler.accept = false;
    Step(1, {2, 2});
    Step(3, {2, 2});
    Step(1, {-1, 2});
    Step(3, {-1, 2});
    EXPECT_EQ(handler.log, (std::vector<std::string>{"swap 3343", "cancel 63"}));
}

TEST_F(InputControlTest, HalfACellIsMeasuredAtEachPress) {
    // The window shrinks to half its size after the battle began; a drag of 0.6 cell still swaps.
    pointer.cell = CELL / 2;
    Step(1, {3, 3});
    Step(2, {3.6f, 3});
    // And grows again: 0.3 cell is no swap yet.
    pointer.cell = CELL * 2;
    Step(1, {3, 3});
    Step(2, {3, 3.3f});
    EXPECT_EQ(handler.log.size(), 1u);
    Step(2, {3, 3.6f});
    EXPECT_EQ(handler.log, (std::vector<std::string>{"swap 3343", "swap 3334"}));
}

}  // namespace
}  // namespace sevenfold

/*
 * Key events pushed between frames are gathered by BeginFrame into pressed, released and held
 * states for that frame. The tests check that quick taps are not lost and that repeats are not
 * taken for new presses.
 */
#include <gtest/gtest.h>

#include "engine/input/keyboard.h"

namespace engine {
namespace {

TEST(Keyboard, AKeyTappedWithinOneFrameIsPressedAndReleasedInIt) {
    Keyboard keyboard;
    keyboard.Push(Key::LeftAlt, true);
    keyboard.Push(Key::LeftAlt, false);
    keyboard.BeginFrame();
    EXPECT_TRUE(keyboard.pressed(Key::LeftAlt));
    EXPECT_TRUE(keyboard.released(Key::LeftAlt));
    // Held shows the state after the frame's last event, while pressed and released record what
    // happened along the way.
    EXPECT_FALSE(keyboard.held(Key::LeftAlt));
    // A frame without new events clears both edges.
    keyboard.BeginFrame();
    EXPECT_FALSE(keyboard.pressed(Key::LeftAlt));
    EXPECT_FALSE(keyboard.released(Key::LeftAlt));
}

TEST(Keyboard, AHeldKeyIsPressedOnceAndReleasedWhenItGoesUp) {
    Keyboard keyboard;
    keyboard.Push(Key::LeftAlt, true);
    keyboard.BeginFrame();
    EXPECT_TRUE(keyboard.pressed(Key::LeftAlt));
    // Key repeat reports the key down again; that is no new press.
    keyboard.Push(Key::LeftAlt, true);
    keyboard.BeginFrame();
    EXPECT_FALSE(keyboard.pressed(Key::LeftAlt));
    EXPECT_TRUE(keyboard.held(Key::LeftAlt));
    keyboard.Push(Key::LeftAlt, false);
    keyboard.BeginFrame();
    EXPECT_TRUE(keyboard.released(Key::LeftAlt));
    EXPECT_FALSE(keyboard.held(Key::LeftAlt));
}

}  // namespace
}  // namespace engine

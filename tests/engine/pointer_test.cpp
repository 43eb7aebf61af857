/*
 * Pointer events queue up between frames, and BeginFrame takes them in order but stops before a
 * second button change. A quick tap is thus spread over several frames, so code that looks once a
 * frame can see both the press and the release.
 */
#include <gtest/gtest.h>

#include "engine/input/pointer.h"

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

TEST(Pointer, ATapWithinOneFrameIsDeliveredOverTwoFrames) {
    Pointer pointer;
    pointer.Push({Kind::Move, {10, 20}});
    pointer.Push({Kind::Press, {10, 20}});
    pointer.Push({Kind::Move, {12, 22}});
    pointer.Push({Kind::Release, {12, 22}});
    pointer.Push({Kind::Press, {30, 40}});

    // Takes both moves and the press, and leaves the release waiting.
    pointer.BeginFrame();
    EXPECT_TRUE(pointer.pressed());
    EXPECT_TRUE(pointer.held());
    EXPECT_FALSE(pointer.released());
    EXPECT_EQ(pointer.position(), glm::vec2(12, 22));

    // Takes the release alone; the next press waits, so the position stays at (12, 22).
    pointer.BeginFrame();
    EXPECT_FALSE(pointer.pressed());
    EXPECT_TRUE(pointer.released());
    EXPECT_FALSE(pointer.held());
    EXPECT_EQ(pointer.position(), glm::vec2(12, 22));

    pointer.BeginFrame();
    EXPECT_TRUE(pointer.pressed());
    EXPECT_EQ(pointer.position(), glm::vec2(30, 40));
    EXPECT_EQ(pointer.pending(), 0u);

    pointer.BeginFrame();
    EXPECT_FALSE(pointer.pressed());
    EXPECT_FALSE(pointer.moved());
    EXPECT_TRUE(pointer.held());
}

TEST(Pointer, AReleaseWithoutAPressIsIgnored) {
    Pointer pointer;
    pointer.Push({Kind::Release, {5, 5}});
    pointer.BeginFrame();
    EXPECT_FALSE(pointer.released());
    // The release changes no button state, but its position still moves the pointer.
    EXPECT_TRUE(pointer.moved());
}

}  // namespace
}  // namespace engine

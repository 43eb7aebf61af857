#include "engine/platform/message_box.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

// A refused start in a terminal or a test must end at once rather than wait on a dialog that nobody sees.
TEST(MessageBoxTest, WithoutADisplayItReturnsAtOnce) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    EXPECT_FALSE(ShowErrorBox("Sevenfold", "Sevenfold is already running with this profile."));
    ::setenv("DISPLAY", ":0", 1);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_FALSE(ShowErrorBox("Sevenfold", "Sevenfold is already running with this profile."));
}

}  // namespace
}  // namespace engine

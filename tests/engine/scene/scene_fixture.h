#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/host.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/scene.h"

namespace engine::testing {

/// A host on a virtual clock, a scene and a runner at 60 frames a second, and a journal that components write to.
class SceneTest : public ::testing::Test {
protected:
    Host host{{.clock = Clock(Clock::TimePoint{}, date::locate_zone("UTC")),
               .profile = std::filesystem::path(::testing::TempDir()) / "scene"}};
    // Before the scene, which still writes to it as it goes.
    std::vector<std::string> journal;
    Scene scene;
    FrameRunner runner{scene};

    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
};

}  // namespace engine::testing

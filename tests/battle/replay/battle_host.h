#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/core/host.h"

namespace sevenfold::testing {

/// A host with a virtual clock and a temporary profile, for battles played in a test.
inline engine::Host::Settings BattleHostSettings() {
    return {.clock = engine::Clock(std::chrono::system_clock::time_point{}, date::locate_zone("UTC")),
            .seed = 7,
            .profile = std::filesystem::path(::testing::TempDir()) / "battle"};
}

}  // namespace sevenfold::testing

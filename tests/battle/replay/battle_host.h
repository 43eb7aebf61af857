#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/host.h"

namespace sevenfold::testing {

/// The battle tests' profile folder: one per process, since several checkouts run their tests at once, and
/// removed when the process ends.
inline const std::filesystem::path& BattleProfile() {
    struct Folder {
        std::filesystem::path path =
            std::filesystem::path(::testing::TempDir()) / ("battle-" + std::to_string(::getpid()));
        ~Folder() {
            std::error_code error;
            std::filesystem::remove_all(path, error);
        }
    };
    static const Folder folder;
    return folder.path;
}

/// A host with a virtual clock and a temporary profile, for battles played in a test.
inline engine::Host::Settings BattleHostSettings() {
    return {.clock = engine::Clock(std::chrono::system_clock::time_point{}, date::locate_zone("UTC")),
            .seed = 7,
            .profile = BattleProfile()};
}

}  // namespace sevenfold::testing

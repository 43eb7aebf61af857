#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/components.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/scene.h"
#include "meta/initialize.h"
#include "presentation/board/board_stage.h"
#include "presentation/components.h"

namespace sevenfold::testing {

/// A host with a virtual clock, a seed and a profile of its own, a scene with the board stage, and the error lines
/// logged meanwhile (a missing template or sprite shows there).
class BoardFixture : public ::testing::Test {
protected:
    BoardFixture()
        : m_profile(std::filesystem::temp_directory_path() / ("board-test-" + std::to_string(getpid()))),
          m_host({.clock = engine::Clock(std::chrono::system_clock::time_point{}, date::locate_zone("UTC")),
                  .seed = 11,
                  .profile = m_profile}) {
        m_previous = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            // The battle screen's targets are not on this stage.
            if (level == engine::LogLevel::Error && line.find("target not found") == std::string_view::npos)
                errors.emplace_back(line);
        });
        engine::RegisterComponents();
        RegisterPresentationComponents();
        DataSetup::Initialize();
        stage = std::make_unique<BoardStage>(scene);
    }
    ~BoardFixture() override {
        stage.reset();
        engine::SetLogSink(m_previous);
        std::filesystem::remove_all(m_profile);
    }

    std::filesystem::path m_profile;
    engine::Host m_host;
    engine::LogSink m_previous;
    std::vector<std::string> errors;
    engine::Scene scene;
    engine::FrameRunner runner{scene};
    std::unique_ptr<BoardStage> stage;
};

}  // namespace sevenfold::testing

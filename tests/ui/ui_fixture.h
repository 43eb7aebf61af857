#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/components.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "ui/components.h"
#include "ui/ui_manager.h"

namespace sevenfold::testing {

/// A portrait screen of 720 x 1440 pixels whose canvas units are its pixels, a manager on "GameMain" over
/// "Root Canvas", and helpers that press, drag and release through the engine's pointer queue.
class UITest : public ::testing::Test {
protected:
    static constexpr int WIDTH = 720;
    static constexpr int HEIGHT = 1440;

    void SetUp() override {
        engine::RegisterComponents();
        RegisterUIComponents();
        scene.screen() = {.width = WIDTH, .height = HEIGHT, .dpi = 160};
        previous = engine::SetLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Info) logged.emplace_back(line);
        });
    }
    void TearDown() override {
        // A declared path that the scene lacks is a fault of the declaration: a test that expects one clears it.
        for (const std::string& line : logged) EXPECT_FALSE(line.starts_with("Missing UI path")) << line;
        engine::SetLogSink(previous);
        std::error_code ignored;
        std::filesystem::remove_all(profile, ignored);
    }

    /// Loads the screens (objects under "Root Canvas") and lays them out once.
    void Load(std::string_view screens) {
        const std::string text = R"(<scene><include styles="UI/Styles"/>
            <object name="Camera"><Camera background="#1B1040"/></object>
            <object name="Root Canvas"><Canvas/><CanvasScaler reference="720 1440" match="1"/>)" +
                                 std::string(screens) + R"(</object>
            <object name="GameMain"><UIManager root="Root Canvas"/></object></scene>)";
        engine::SceneFile::LoadText(scene, text, "Test.xml");
        EXPECT_EQ(engine::SceneFile::fault_count(), 0);
        runner.Frame();
        manager = scene.Find("GameMain")->GetComponent<UIManager>();
    }
    void Declare(const UIManager::Declaration& declare) {
        manager->Initialize(declare);
        runner.Frame();
    }

    void Press(glm::vec2 at) { Push(engine::PointerEvent::Kind::Press, at); }
    void Move(glm::vec2 at) { Push(engine::PointerEvent::Kind::Move, at); }
    void Release(glm::vec2 at) { Push(engine::PointerEvent::Kind::Release, at); }
    void Tap(glm::vec2 at) {
        Press(at);
        Release(at);
    }
    /// Presses at `from`, moves in `steps` even steps to `to` one a frame, and releases there.
    void Drag(glm::vec2 from, glm::vec2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (float(i) / float(steps)));
        Release(to);
    }
    void Push(engine::PointerEvent::Kind kind, glm::vec2 at) {
        scene.pointer().Push({.kind = kind, .position = at});
        runner.Frame();
    }

    /// A rectangle in screen pixels from the bottom left.
    engine::Rect ScreenRect(std::string_view path) {
        engine::Object* object = scene.Find(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? ScreenRect(*object) : engine::Rect{};
    }
    engine::Rect ScreenRect(engine::Object& object) {
        glm::vec3 corners[4];
        object.GetComponent<engine::RectTransform>()->WorldCorners(corners);
        auto pixel = [](glm::vec3 p) { return glm::vec2(p.x * 100 + WIDTH / 2.0f, p.y * 100 + HEIGHT / 2.0f); };
        return {pixel(corners[0]), pixel(corners[2]) - pixel(corners[0])};
    }
    glm::vec2 Centre(std::string_view path) { return ScreenRect(path).center(); }

    std::filesystem::path profile = std::filesystem::path(::testing::TempDir()) / ("ui-" + std::to_string(getpid()));
    engine::Host host{
        {.clock = engine::Clock(engine::Clock::TimePoint{}, date::locate_zone("UTC")), .profile = profile}};
    std::vector<std::string> logged;
    engine::LogSink previous;
    engine::Scene scene;
    engine::FrameRunner runner{scene};
    UIManager* manager = nullptr;
};

}  // namespace sevenfold::testing

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/components.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"

namespace sevenfold {
namespace {

constexpr const char* ROOT_SCENE = "UI/Root";
constexpr const char* ROOT_CANVAS = "GameMain/UIRoot/Root Canvas/";
// Every object that the interface's declaration attaches a control to, by screen: "Screen_X child/path" a line.
constexpr const char* PATHS_FILE = "tests/app/screen_paths.txt";

std::map<std::string, std::vector<std::string>> DeclaredPaths() {
    std::map<std::string, std::vector<std::string>> paths;
    std::ifstream in(PATHS_FILE);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') continue;
        const size_t space = line.find(' ');
        paths[line.substr(0, space)].push_back(space == std::string::npos ? "" : line.substr(space + 1));
    }
    return paths;
}

// The root scene loads without a fault, and every screen holds every path that its controls are declared on, so
// that no control of the interface is left without its object.
TEST(ScreensTest, EveryDeclaredPathExists) {
    engine::Host host({.clock = engine::Clock(engine::Clock::TimePoint{}, date::locate_zone("UTC")),
                       .profile = std::filesystem::path(::testing::TempDir()) / "screens-profile"});
    std::vector<std::string> faults;
    const engine::LogSink previous = engine::SetLogSink([&faults](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Info) faults.emplace_back(line);
    });
    RegisterComponents();
    engine::Scene scene;
    ASSERT_NE(engine::SceneFile::Load(scene, ROOT_SCENE), nullptr);
    engine::SetLogSink(previous);
    EXPECT_TRUE(faults.empty()) << faults.front();

    const auto declared = DeclaredPaths();
    ASSERT_FALSE(declared.empty()) << PATHS_FILE << " is missing";
    for (const auto& [screen, paths] : declared) {
        engine::Object* object = scene.Find(ROOT_CANVAS + screen);
        ASSERT_NE(object, nullptr) << "no " << screen;
        for (const std::string& path : paths) {
            EXPECT_NE(object->Find(path), nullptr) << screen << " has no " << path;
        }
    }
    EXPECT_NE(scene.Find(std::string(ROOT_CANVAS) + "Screen_Tooltip"), nullptr);
    EXPECT_NE(scene.Find("GameMain/UIRoot/_ASSEMBLY/libraryGadgets"), nullptr);
}

}  // namespace
}  // namespace sevenfold

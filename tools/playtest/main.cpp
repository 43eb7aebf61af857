// Plays parts of the game without a window and writes what a developer looks at.
//
//     playtest sheets DIR      writes the picture sheets (characters.png) into DIR

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "tools/playtest/character_sheet.h"

namespace {
constexpr int BAD_USAGE = 2;
constexpr int FAILED = 1;
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::string_view(argv[1]) != "sheets") {
        std::fprintf(stderr, "usage: playtest sheets DIR\n");
        return BAD_USAGE;
    }
    engine::Host host({.clock = engine::Clock(engine::Clock::TimePoint{}, date::locate_zone("UTC")),
                       .profile = std::filesystem::temp_directory_path() / "playtest-profile"});
    engine::SetLogSink([](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Info) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    });
    if (!engine::Resources::OpenDefault()) {
        std::fprintf(stderr, "playtest: the baked assets are missing; build the game first\n");
        return FAILED;
    }
    const std::filesystem::path folder = argv[2];
    std::filesystem::create_directories(folder);
    return playtest::WriteCharacterSheet(folder) ? 0 : FAILED;
}

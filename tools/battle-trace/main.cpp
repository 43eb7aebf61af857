// battle-trace FILE...: plays battle scripts through the real battle session, field and board, without a window,
// and prints their traces on standard output. A script that cannot be read gets one line on standard error and
// the status 2.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "battle/replay/battle_runner.h"
#include "battle/replay/battle_script.h"
#include "engine/core/host.h"
#include "engine/core/whole_file.h"

namespace {

constexpr int STATUS_FAULT = 2;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays battle scripts and prints their traces."};
    std::vector<std::string> files;
    app.add_option("FILE", files, "battle scripts")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "battle-trace: {}\n", error.what());
        return STATUS_FAULT;
    }

    // A profile of its own per run, as several may run at once; it is removed again below.
    const auto profile = std::filesystem::temp_directory_path() / ("battle-trace-" + std::to_string(::getpid()));
    const auto removeProfile = [&profile] {
        std::error_code error;
        std::filesystem::remove_all(profile, error);
    };
    engine::Host host({.clock = engine::Clock(std::chrono::system_clock::time_point{}, date::locate_zone("UTC")),
                       .seed = 1,
                       .profile = profile});
    for (const std::string& path : files) {
        const std::optional<std::string> text = engine::ReadWholeFile(path);
        if (!text) {
            fmt::print(stderr, "{}:0: cannot be read\n", path);
            removeProfile();
            return STATUS_FAULT;
        }
        const std::string name = std::filesystem::path(path).filename().string();
        const auto parsed = sevenfold::ParseBattleScript(name, *text);
        if (const auto* fault = std::get_if<sevenfold::ScriptFault>(&parsed)) {
            fmt::print(stderr, "{}:{}: {}\n", path, fault->line, fault->fault);
            removeProfile();
            return STATUS_FAULT;
        }
        std::string fault;
        int line = 0;
        const std::string trace = sevenfold::TraceBattle(std::get<sevenfold::BattleScript>(parsed), &fault, &line);
        if (!fault.empty()) {
            fmt::print(stderr, "{}:{}: {}\n", path, line, fault);
            removeProfile();
            return STATUS_FAULT;
        }
        fmt::print("{}", trace);
        std::fflush(stdout);
    }
    removeProfile();
    return 0;
}

// playtest COMMAND ...: the developers' play-testing program. `playtest --help` lists the commands; each has its
// own `--help`. A bad option gets one line and the status 2.

#include <fmt/core.h>

#include "tools/playtest/driver/play_steps.h"
#include "tools/playtest/playtest.h"

namespace {

constexpr int STATUS_USAGE = 2;

// Every command of the program, in the order --help lists them; one a line, so that commands added side by side
// do not collide.
// clang-format off
constexpr void (*COMMANDS[])(CLI::App&) = {
    playtest::AddSheets,
    playtest::AddTransitions,
    playtest::AddBoards,
    playtest::AddTutorial,
    playtest::AddBattles,
    playtest::AddDuel,
    playtest::AddMix,
    playtest::AddTour,
    playtest::AddMonkey,
};
// clang-format on

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays parts of the game offscreen and draws what they show, for a developer to look at."};
    app.require_subcommand(1);
    for (auto add : COMMANDS) add(app);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return STATUS_USAGE;
    }
    return playtest::ExitStatus();
}

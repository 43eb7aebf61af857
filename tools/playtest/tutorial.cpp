// playtest tutorial [--seed S]: a new player's first start, through the tutorial battle by its hints alone, to the
// hub. The closing line is `over OWN RIVAL`, the battle's final scores.

#include <fmt/core.h>

#include "app/game_main.h"
#include "battle/field/play_field.h"
#include "battle/session/play_session.h"
#include "battle/tutorial/play_tutorial.h"
#include "ids/mode_id.h"
#include "meta/values.h"
#include "presentation/board/board_presentation.h"
#include "presentation/board/field_view.h"
#include "tools/playtest/driver/game_driver.h"
#include "tools/playtest/driver/play_steps.h"
#include "tools/playtest/playtest.h"

namespace playtest {

namespace {

constexpr int SHOT_EVERY = 120;

void RunTutorial(uint64_t seed, const std::string& shots) {
    GameDriver game({.seed = seed});
    if (!shots.empty()) game.KeepShots(shots, SHOT_EVERY);
    const auto scores = PlayFirstStart(game);
    if (!scores) return Fail(game, "the tutorial did not end");
    FinishCommand(game, fmt::format("over {} {}", scores->x, scores->y));
}

}  // namespace

void AddTutorial(CLI::App& app) {
    auto* command = app.add_subcommand("tutorial", "a new player's first start, following the tutorial's hints");
    auto seed = std::make_shared<uint64_t>(1);
    auto shots = std::make_shared<std::string>();
    command->add_option("--seed", *seed, "the seed of the game's random source");
    command->add_option("--shots", *shots, "a folder for a picture of the screen every two seconds");
    command->callback([seed, shots] { RunTutorial(*seed, *shots); });
}

}  // namespace playtest

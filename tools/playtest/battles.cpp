// playtest battles N [--seed S] [--shots DIR]: a new player's first start, then N battles in the real game by
// pointer alone: online battles against bots through the battle modes, the gadget picker, the bet (won, lost and
// declined) and the result with its winnings, and titan challenges from the titans' island with their extra duel.
// Gadgets are pressed now and then. A run of 16 battles or more sits out online battles until the fight passes run
// out and earns one as a player would; the first titan challenge with two wins loses until the extra duel is offered,
// and buys it. The closing line is `won W lost L`.

#include <fmt/core.h>

#include "tools/playtest/battle_run.h"
#include "tools/playtest/driver/game_driver.h"
#include "tools/playtest/driver/play_steps.h"
#include "tools/playtest/playtest.h"

namespace playtest {

namespace {

constexpr int SHOT_EVERY = 120;
// A run this long has battles enough to spend a new player's fight passes and earn one more.
constexpr int RUN_OUT_FROM = 16;

void RunBattles(int count, uint64_t seed, const std::string& shots) {
    GameDriver game({.seed = seed});
    if (!game.failure().empty()) return Fail(game, game.failure());
    if (!shots.empty()) game.KeepShots(shots, SHOT_EVERY);
    if (!PlayFirstStart(game)) return Fail(game, "the first start did not end");
    BattleRun run(game, {.runOutOfPasses = count >= RUN_OUT_FROM});
    if (!run.Play(count)) {
        run.Dump();
        return Fail(game, fmt::format("{} after {} battles", run.failure(), run.played()));
    }
    fmt::print("{}\n", run.Summary());
    FinishCommand(game, fmt::format("won {} lost {}", run.won(), run.lost()));
}

}  // namespace

void AddBattles(CLI::App& app) {
    auto* command = app.add_subcommand("battles", "battles against bots and titans in the real game, by pointer");
    auto count = std::make_shared<int>(1);
    auto seed = std::make_shared<uint64_t>(1);
    auto shots = std::make_shared<std::string>();
    command->add_option("count", *count, "how many battles")->required()->check(CLI::PositiveNumber);
    command->add_option("--seed", *seed, "the seed of the game's random source");
    command->add_option("--shots", *shots, "a folder for a picture of the screen every two seconds");
    command->callback([count, seed, shots] { RunBattles(*count, *seed, *shots); });
}

}  // namespace playtest

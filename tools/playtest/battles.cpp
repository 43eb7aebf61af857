// playtest battles [--mode N]: bot battles with the real board view in every battle mode (or one), undrawn, with
// how long the board stayed busy, how often it came to rest and whether every piece stood in place then.

#include <fmt/core.h>

#include "engine/scene/frame_runner.h"
#include "presentation/board/board_stage.h"
#include "tools/playtest/playtest.h"

namespace playtest {

namespace {

constexpr int MODES = 8;

void RunBattles(int only, uint64_t seed) {
    Session session(seed);
    bool sound = true;
    for (int mode = 0; mode < MODES; ++mode) {
        if (only >= 0 && mode != only) continue;
        engine::Scene scene;
        engine::FrameRunner runner(scene);
        sevenfold::BoardStage stage(scene);
        const sevenfold::BotBattle battle = sevenfold::PlayBotBattle(stage, runner, mode);
        fmt::print("mode {}: {} after {:.1f} s, longest busy {:.2f} s, {} rests{}, {} objects, {} made once warm\n",
                   mode, battle.ended ? "ended" : "DID NOT END", battle.frames / 60.0, battle.longestBusy / 60.0,
                   battle.restChecks, battle.fault.empty() ? "" : " - " + battle.fault, battle.objects,
                   battle.createdWhenWarm);
        sound = sound && battle.ended && battle.fault.empty();
    }
    if (!sound) std::exit(1);
}

}  // namespace

void AddBattles(CLI::App& app) {
    auto* command = app.add_subcommand("battles", "plays a bot battle in each mode with the real board view");
    auto mode = std::make_shared<int>(-1);
    auto seed = std::make_shared<uint64_t>(1);
    command->add_option("--mode", *mode, "only this battle mode (0..7)")->check(CLI::Range(0, MODES - 1));
    command->add_option("--seed", *seed, "the seed of the presentation's and bots' random source");
    command->callback([mode, seed] { RunBattles(*mode, *seed); });
}

}  // namespace playtest

// playtest boards [--mode N] [--shots DIR]: bot battles with the real board view in every battle mode (or one),
// with how long the board stayed busy, how often it came to rest and whether every piece stood in place then.
// With --shots, a picture of the board every second and a half of the battle's first minute goes into DIR.

#include <fmt/core.h>

#include "engine/render/draw_list.h"
#include "engine/scene/frame_runner.h"
#include "presentation/board/board_presentation.h"
#include "presentation/board/board_stage.h"
#include "presentation/board/field_view.h"
#include "tools/playtest/playtest.h"

namespace playtest {

namespace {

constexpr int MODES = 8;
constexpr int SHOT_EVERY = 90;
constexpr int SHOTS_UNTIL = 60 * 60;
constexpr glm::ivec2 SHOT_SIZE{540, 600};

void RunBoards(int only, uint64_t seed, const std::string& shots) {
    if (!shots.empty()) std::filesystem::create_directories(shots);
    Session session(seed);
    bool sound = true;
    for (int mode = 0; mode < MODES; ++mode) {
        if (only >= 0 && mode != only) continue;
        engine::Scene scene;
        engine::FrameRunner runner(scene);
        sevenfold::BoardStage stage(scene);
        const auto shoot = [&](int frame) {
            sevenfold::FieldView* board = stage.presentation().board();
            if (shots.empty() || !board || frame % SHOT_EVERY != 0 || frame > SHOTS_UNTIL) return;
            engine::DrawList list;
            runner.Frame(&list);
            list.background = {0.16f, 0.12f, 0.38f, 1};
            const glm::vec3 centre = board->GetCenterPos();
            std::string error;
            const auto image = Render(list, SHOT_SIZE, {centre.x, centre.y}, 4.0f, &error);
            if (image) image->WritePng(std::filesystem::path(shots) / fmt::format("mode{}_{:05}.png", mode, frame));
        };
        const sevenfold::BotBattle battle = sevenfold::PlayBotBattle(stage, runner, mode, shoot);
        fmt::print("mode {}: {} after {:.1f} s, longest busy {:.2f} s, {} rests{}, {} objects, {} made once warm\n",
                   mode, battle.ended ? "ended" : "DID NOT END", battle.frames / 60.0, battle.longestBusy / 60.0,
                   battle.restChecks, battle.fault.empty() ? "" : " - " + battle.fault, battle.objects,
                   battle.createdWhenWarm);
        sound = sound && battle.ended && battle.fault.empty();
    }
    if (!sound) std::exit(1);
}

}  // namespace

void AddBoards(CLI::App& app) {
    auto* command = app.add_subcommand("boards", "plays a bot battle in each mode with the real board view");
    auto mode = std::make_shared<int>(-1);
    auto seed = std::make_shared<uint64_t>(1);
    auto shots = std::make_shared<std::string>();
    command->add_option("--shots", *shots, "a folder for pictures of the board as the battles go");
    command->add_option("--mode", *mode, "only this battle mode (0..7)")->check(CLI::Range(0, MODES - 1));
    command->add_option("--seed", *seed, "the seed of the presentation's and bots' random source");
    command->callback([mode, seed, shots] { RunBoards(*mode, *seed, *shots); });
}

}  // namespace playtest

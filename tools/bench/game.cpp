// The real game through the play-testing driver, with its embedded server, offscreen at 540x1080: a new player's
// first start and battle, the hub, then every screen opened once. Each frame is run into a draw list and batched
// (timed, without the rasteriser); battle frames are then rendered as well (timed, rasteriser included).
//
//   frame_cpu_p99_ms   99th percentile of the battle's frames, update, layout and batching
//   frame_fill_ratio   median rendered battle frame over one full-screen blended quad, rendered after each
//   draw_calls_max     the renderer's draw calls in the busiest battle frame
//   idle_allocations   heap allocations in the median frame on the hub and on a board waiting for a move (the
//                      larger of the two, each printed too)
//   worst_hitch_ms     the longest frame of the whole run, every screen's first opening among them
//   memory_mb          resident memory once every screen was seen, above a process with an empty window

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "app/game_main.h"
#include "battle/session/play_session.h"
#include "engine/platform/window.h"
#include "engine/render/batcher.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "ids/mode_id.h"
#include "tools/bench/allocations.h"
#include "tools/bench/figure.h"
#include "tools/playtest/driver/game_driver.h"
#include "tools/playtest/driver/play_steps.h"
#include "ui/ui_manager.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using sevenfold::ModeId;

constexpr glm::ivec2 SIZE{540, 1080};
constexpr int IDLE_FRAMES = 240;
constexpr float SETTLE_SECONDS = 3;
constexpr float SCREEN_SECONDS = 2;
constexpr float BATTLE_SECONDS = 900;

// The screens a player reaches from the hub, each opened once.
constexpr ModeId SCREENS[] = {
    ModeId::HeroInfo, ModeId::Fighters, ModeId::UserInfo, ModeId::Settings, ModeId::Shop,      ModeId::TrophyRoad,
    ModeId::Leaders,  ModeId::Avatars,  ModeId::Tasks,    ModeId::Battles,  ModeId::Inventory, ModeId::TitanWorlds,
};

double Milliseconds(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

template <typename T>
T Median(std::vector<T> values) {
    if (values.empty()) return T{};
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The renderer of a hidden window, finished before the clock stops so that the rasteriser's work is counted.
struct Raster {
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> renderer;

    double Render(const engine::DrawList& list) {
        const auto start = Clock::now();
        renderer->Render(list);
        glFinish();
        return Milliseconds(Clock::now() - start);
    }
};

// One quad over the whole picture, half transparent, seen by the battle's camera.
void FullScreenQuad(const engine::Camera& camera, engine::DrawList& list) {
    list.Clear();
    list.camera = camera;
    const glm::vec2 half{camera.half_height * float(SIZE.x) / float(SIZE.y), camera.half_height};
    list.Add(engine::Quad::Rect(camera.center - half, camera.center + half, 0, {0, 0, 1, 1}, {1, 1, 1, 0.5f}));
}

void Stop(playtest::GameDriver& game, std::string_view what) {
    std::fprintf(stderr, "bench: %.*s (mode %d)\n", int(what.size()), what.data(), game.mode());
    for (const std::string& error : game.errors()) std::fprintf(stderr, "error line: %s\n", error.c_str());
    std::exit(EXIT_FAILURE);
}

bool WaitingForMove(playtest::GameDriver& game) {
    sevenfold::PlaySession* session = game.game().playSession();
    return session && session->playField() && session->inputEnabled() && !session->isFieldBusy();
}

void MeasureGame() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    Raster raster;
    raster.window = engine::Window::Open({.title = "bench", .size = SIZE, .hidden = true}, error);
    if (raster.window) raster.renderer = engine::Renderer::Create(*raster.window, error);
    if (!raster.renderer) {
        std::fprintf(stderr, "bench: %s\n", error.c_str());
        std::exit(EXIT_FAILURE);
    }
    raster.Render(engine::DrawList{});
    const double emptyWindowMb = ResidentMb();

    playtest::GameDriver game({.seed = 1, .size = SIZE});
    if (!game.failure().empty()) {
        std::fprintf(stderr, "bench: %s\n", game.failure().c_str());
        std::exit(EXIT_FAILURE);
    }

    // Every frame from here on is timed and its allocations counted; battle frames are also rendered.
    engine::Batcher batcher;
    engine::BatchedFrame batched;
    const float aspect = float(SIZE.x) / float(SIZE.y);
    Clock::time_point start;
    uint64_t allocationsBefore = 0;
    double lastMs = 0;
    uint64_t lastAllocations = 0;
    double worstMs = 0;
    bool inBattle = false;
    std::vector<double> battleMs;
    std::vector<double> renderMs;
    // The reference is rendered after each battle frame, so that both meet the same load on a shared machine.
    std::vector<double> referenceMs;
    engine::DrawList reference;
    int drawCalls = 0;
    game.Probe({.before =
                    [&] {
                        allocationsBefore = Allocations();
                        start = Clock::now();
                    },
                .after =
                    [&](const engine::DrawList& list) {
                        batcher.Build(list, aspect, batched);
                        lastMs = Milliseconds(Clock::now() - start);
                        lastAllocations = Allocations() - allocationsBefore;
                        worstMs = std::max(worstMs, lastMs);
                        if (!inBattle) return;
                        battleMs.push_back(lastMs);
                        renderMs.push_back(raster.Render(list));
                        drawCalls = std::max(drawCalls, raster.renderer->stats().draw_calls);
                        FullScreenQuad(list.camera, reference);
                        referenceMs.push_back(raster.Render(reference));
                    }});

    // The first start, to the tutorial battle's first move.
    if (!game.WaitMode(int(ModeId::TutorialEntry), 60)) Stop(game, "the tutorial's entry did not show");
    game.Frames(60);
    if (!playtest::TapWhenShown(game, "Screen_TutorialEntry/", 20)) Stop(game, "the tutorial could not be started");
    if (!game.WaitMode(int(ModeId::TutorialPlaying), 20)) Stop(game, "the tutorial battle did not start");
    inBattle = true;
    if (!game.RunUntil([&] { return WaitingForMove(game); }, 60)) Stop(game, "the board never waited for a move");

    std::vector<uint64_t> boardAllocations;
    for (int i = 0; i < IDLE_FRAMES && WaitingForMove(game); ++i) {
        game.Frame();
        boardAllocations.push_back(lastAllocations);
    }
    if (!playtest::PlayBattle(game, BATTLE_SECONDS)) Stop(game, "the battle did not end");
    inBattle = false;

    // On to the hub, and a while there.
    game.RunUntil(
        [&] {
            if (game.mode() == int(ModeId::Main)) return true;
            const auto targets = game.Targets();
            if (!targets.empty()) game.TapAt(targets.front().centre);
            return game.mode() == int(ModeId::Main);
        },
        120);
    if (game.mode() != int(ModeId::Main)) Stop(game, "the hub did not show after the first battle");
    game.Frames(int(SETTLE_SECONDS * 60));
    std::vector<uint64_t> hubAllocations;
    for (int i = 0; i < IDLE_FRAMES; ++i) {
        game.Frame();
        hubAllocations.push_back(lastAllocations);
    }

    for (const ModeId screen : SCREENS) {
        game.ui().SetMode(int(screen));
        game.Frames(int(SCREEN_SECONDS * 60));
        game.ui().SetMode(int(ModeId::Main));
        game.Frames(int(SCREEN_SECONDS * 60));
    }
    const double memoryMb = ResidentMb() - emptyWindowMb;
    game.Probe({});

    if (!game.errors().empty()) Stop(game, "the game logged an error");
    std::sort(battleMs.begin(), battleMs.end());
    Report("frame_cpu_p99_ms", battleMs.empty() ? 0 : battleMs[battleMs.size() * 99 / 100]);
    Report("frame_fill_ratio", Median(renderMs) / Median(referenceMs));
    Report("frame_render_ms", Median(renderMs));
    Report("draw_calls_max", drawCalls);
    const uint64_t hub = Median(hubAllocations);
    const uint64_t board = Median(boardAllocations);
    Report("idle_allocations", double(std::max(hub, board)));
    Report("idle_allocations_hub", double(hub));
    Report("idle_allocations_board", double(board));
    Report("worst_hitch_ms", worstMs);
    Report("memory_mb", memoryMb);
}

const Measurement GAME{"game", MeasureGame};

}  // namespace
}  // namespace bench

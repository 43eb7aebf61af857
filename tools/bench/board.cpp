// The board on screen, over a bot battle full of cascades with the real views, drawn and batched every frame
// (without the rasteriser): board_frame_cpu_p99_ms (update, draw list and batching), board_draw_calls_max (batches
// in the busiest frame) and board_idle_allocations (heap allocations in the median frame of a board at rest).

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/components.h"
#include "engine/core/host.h"
#include "engine/render/batcher.h"
#include "engine/render/draw_list.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/scene.h"
#include "meta/initialize.h"
#include "presentation/board/board_presentation.h"
#include "presentation/board/board_stage.h"
#include "presentation/board/field_view.h"
#include "presentation/components.h"
#include "tools/bench/allocations.h"
#include "tools/bench/figure.h"

namespace {

// The mode with the most special pieces on the board.
constexpr int MODE = 2;
constexpr float ASPECT = 0.5f;

void MeasureBoard() {
    using Clock = std::chrono::steady_clock;
    engine::Host host({.clock = engine::Clock(std::chrono::system_clock::time_point{}, date::locate_zone("UTC")),
                       .seed = 3,
                       .profile = std::filesystem::temp_directory_path() / "bench-board"});
    engine::RegisterComponents();
    sevenfold::RegisterPresentationComponents();
    sevenfold::DataSetup::Initialize();
    engine::Scene scene;
    engine::FrameRunner runner(scene);
    sevenfold::BoardStage stage(scene);
    engine::DrawList list;
    engine::Batcher batcher;
    engine::BatchedFrame batched;
    std::vector<double> frameMs;
    std::vector<uint64_t> restAllocations;
    size_t drawCalls = 0;
    auto start = Clock::now();
    uint64_t allocations = bench::Allocations();
    sevenfold::PlayBotBattle(
        stage, runner, MODE,
        [&](int) {
            batcher.Build(list, ASPECT, batched);
            const auto now = Clock::now();
            frameMs.push_back(std::chrono::duration<double, std::milli>(now - start).count());
            drawCalls = std::max(drawCalls, batched.batches.size());
            const uint64_t made = bench::Allocations() - allocations;
            const sevenfold::FieldView* board = stage.presentation().board();
            if (board && !board->isBusy()) restAllocations.push_back(made);
            list.Clear();
            start = Clock::now();
            allocations = bench::Allocations();
        },
        &list);
    std::sort(frameMs.begin(), frameMs.end());
    bench::Report("board_frame_cpu_p99_ms", frameMs.empty() ? 0 : frameMs[frameMs.size() * 99 / 100]);
    bench::Report("board_draw_calls_max", static_cast<double>(drawCalls));
    std::nth_element(restAllocations.begin(), restAllocations.begin() + restAllocations.size() / 2,
                     restAllocations.end());
    bench::Report("board_idle_allocations",
                  restAllocations.empty() ? 0 : static_cast<double>(restAllocations[restAllocations.size() / 2]));
}

const bench::Measurement BOARD{"board", MeasureBoard};

}  // namespace

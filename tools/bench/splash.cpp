// The splash on its own: what a frame of it costs once warm.

#include <filesystem>

#include "app/splash_screen.h"
#include "engine/components.h"
#include "engine/core/host.h"
#include "engine/render/batcher.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/scene.h"
#include "tools/bench/allocations.h"
#include "tools/bench/figure.h"

namespace bench {
namespace {

constexpr glm::ivec2 SIZE{540, 1080};
constexpr int WARM_FRAMES = 30;
constexpr int MEASURED_FRAMES = 100;

void MeasureSplash() {
    engine::Host host({.clock = engine::Clock(engine::Clock::TimePoint{}, date::locate_zone("UTC")),
                       .profile = std::filesystem::temp_directory_path() / "sevenfold-bench"});
    engine::RegisterComponents();
    engine::Scene scene;
    sevenfold::ShowSplash(scene);
    engine::FrameRunner runner(scene);
    engine::DrawList list;
    runner.Frame(&list);
    // The first frame is really rendered before any counting. Where no image can be made, the
    // measurement ends without printing a figure, and the child still exits as a success.
    if (!engine::RenderToImage(list, SIZE)) {
        return;
    }

    engine::Batcher batcher;
    engine::BatchedFrame frame;
    // These frames take the same path as the measured ones, and list and frame are reused
    // throughout, so storage that grows in early frames is not charged to the figure.
    for (int i = 0; i < WARM_FRAMES; ++i) {
        list.Clear();
        runner.Frame(&list);
        batcher.Build(list, float(SIZE.x) / float(SIZE.y), frame);
    }
    const uint64_t before = Allocations();
    for (int i = 0; i < MEASURED_FRAMES; ++i) {
        list.Clear();
        runner.Frame(&list);
        batcher.Build(list, float(SIZE.x) / float(SIZE.y), frame);
    }
    // An average over the measured frames: 250 allocations in 100 frames print as 2.5. The draw
    // calls below are those of the last frame alone.
    Report("splash_frame_allocations", double(Allocations() - before) / MEASURED_FRAMES);
    Report("splash_draw_calls", double(frame.batches.size()));
}

const Measurement splash("splash", MeasureSplash);

}  // namespace
}  // namespace bench

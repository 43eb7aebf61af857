#include "engine/scene/frame_runner.h"

#include <cmath>

#include "engine/core/host.h"
#include "engine/scene/scene.h"

namespace engine {

void FrameRunner::Frame(DrawList* draw) {
    Host::current().clock().Tick(m_step);
    m_scene.RunFrame(draw);
}

void FrameRunner::Run(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
}

void FrameRunner::RunFor(float seconds) {
    // A frame time that divides the span almost exactly must not add a frame for rounding's sake.
    constexpr double SLACK = 1e-4;
    Run(int(std::ceil(double(seconds) / double(m_step) - SLACK)));
}

bool FrameRunner::RunUntil(const std::function<bool()>& condition, int max_frames) {
    for (int i = 0; i < max_frames; ++i) {
        Frame();
        if (condition()) return true;
    }
    return false;
}

}  // namespace engine

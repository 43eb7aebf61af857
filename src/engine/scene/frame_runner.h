#pragma once

#include <functional>

namespace engine {

class DrawList;
class Scene;

/// Runs a scene without a window, on the host's clock, with a fixed frame time: what tests and measurements use to
/// play minutes of the game in a moment. Frames are undrawn unless a draw list is given.
class FrameRunner {
public:
    static constexpr float DEFAULT_STEP = 1.0f / 60.0f;

    explicit FrameRunner(Scene& scene, float step = DEFAULT_STEP) : m_scene(scene), m_step(step) {}

    float step() const { return m_step; }
    void step(float seconds) { m_step = seconds; }

    /// One frame, drawn into `draw` when given.
    void Frame(DrawList* draw = nullptr);
    void Run(int frames);
    /// Runs whole frames until at least `seconds` have passed.
    void RunFor(float seconds);
    /// Runs frames until the condition holds after one, at most `max_frames`; true when it held.
    bool RunUntil(const std::function<bool()>& condition, int max_frames);

private:
    Scene& m_scene;
    float m_step;
};

}  // namespace engine

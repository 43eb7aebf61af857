#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

class Component;

/// The scene's running routines, in the order they started. A routine is resumed in the frame after the one in which
/// it began its wait, never twice in one frame, and one that stops itself is destroyed once its step returns.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    RoutineHandle Start(Component& owner, Routine routine, int64_t frame);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);

    /// The routine step of a frame: resumes every routine whose frame, time or condition wait is over.
    void Resume(int64_t frame, float delta_time);
    /// After drawing: resumes every routine that waits for the end of the frame.
    void ResumeEndOfFrame(int64_t frame);

    size_t size() const { return m_entries.size() - m_stopped; }

private:
    struct Entry {
        Routine routine;
        Component* owner = nullptr;
        uint64_t id = 0;
        int64_t since = 0;  // the tick in which the current wait began
        bool running = false;
        bool stopped = false;
    };

    // Two ticks a frame: its main part, and its end after drawing.
    static int64_t Tick(int64_t frame, bool end_of_frame) { return 2 * frame + (end_of_frame ? 1 : 0); }
    void Step(Entry& entry, int64_t tick);
    void Finish(Entry& entry);
    void Compact();

    std::vector<std::unique_ptr<Entry>> m_entries;
    uint64_t m_next_id = 1;
    size_t m_stopped = 0;
    int m_depth = 0;  // passes under way; entries are only erased outside them
};

}  // namespace engine

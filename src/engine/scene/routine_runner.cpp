#include "engine/scene/routine_runner.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace engine {

RoutineRunner::~RoutineRunner() = default;

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine, int64_t frame) {
    auto entry = std::make_unique<Entry>();
    entry->routine = std::move(routine);
    entry->owner = &owner;
    entry->id = m_next_id++;
    Entry& started = *entry;
    m_entries.push_back(std::move(entry));
    ++owner.m_routine_count;
    const RoutineHandle handle{started.id};
    Step(started, Tick(frame, false));
    return started.stopped ? RoutineHandle{} : handle;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& entry : m_entries) {
        if (entry->id == handle.id) {
            Finish(*entry);
            break;
        }
    }
    Compact();
}

void RoutineRunner::StopAll(const Component& owner) {
    for (auto& entry : m_entries) {
        if (entry->owner == &owner) Finish(*entry);
    }
    Compact();
}

void RoutineRunner::Resume(int64_t frame, float delta_time) {
    using Kind = Routine::Wait::Kind;
    ++m_depth;
    // Routines started during this pass have run their first step already and wait for a later frame.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *m_entries[i];
        if (entry.stopped || entry.since >= Tick(frame, false)) continue;
        const Routine::Wait& wait = entry.routine.wait();
        bool due = false;
        switch (wait.kind) {
            case Kind::None:
            case Kind::NextFrame: due = true; break;
            case Kind::Seconds: due = entry.routine.CountDown(delta_time); break;
            case Kind::Until: due = !wait.until || wait.until(); break;
            case Kind::EndOfFrame: break;
        }
        if (due) Step(entry, Tick(frame, false));
    }
    --m_depth;
    Compact();
}

void RoutineRunner::ResumeEndOfFrame(int64_t frame) {
    ++m_depth;
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *m_entries[i];
        if (entry.stopped || entry.routine.wait().kind != Routine::Wait::Kind::EndOfFrame) continue;
        // A wait for the end of the frame begun in this frame's end-of-frame pass waits for the next frame's.
        if (entry.since > Tick(frame, false)) continue;
        Step(entry, Tick(frame, true));
    }
    --m_depth;
    Compact();
}

void RoutineRunner::Step(Entry& entry, int64_t tick) {
    ++m_depth;
    entry.running = true;
    entry.routine.Resume();
    entry.running = false;
    entry.since = tick;
    if (entry.routine.done()) Finish(entry);
    --m_depth;
}

void RoutineRunner::Finish(Entry& entry) {
    if (entry.stopped) return;
    entry.stopped = true;
    ++m_stopped;
    --entry.owner->m_routine_count;
}

// Erasing destroys the coroutine frames, so it waits until no routine is running and no pass is walking the list.
void RoutineRunner::Compact() {
    if (m_depth > 0 || m_stopped == 0) return;
    std::erase_if(m_entries, [](const auto& entry) { return entry->stopped; });
    m_stopped = 0;
}

}  // namespace engine

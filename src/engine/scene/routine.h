#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

/// A routine: a coroutine that reads like the steps it performs, run by the scene for a component.
///
///     Routine Blink(Object& lamp) {
///         lamp.SetActive(true);
///         co_await Seconds(0.5f);
///         lamp.SetActive(false);
///     }
///     StartRoutine(Blink(lamp));
///
/// Its first step runs at once, inside `StartRoutine`. `co_await NextFrame()` resumes in the next frame's routine step
/// (after the updates), `Seconds(s)` once `s` seconds of frame time have passed, `Until(condition)` in the first
/// routine step in which the condition holds (at once if it already does), `EndOfFrame()` after this frame's
/// drawing. A routine may also `co_await` another routine, which then runs in its place until it ends.
///
/// A routine ends when it returns, when it is stopped, or when its component stops being live or is destroyed: its
/// frame is then destroyed at its current wait, so locals and captured references must not outlive the component.
/// Write routines as member functions or free functions taking what they need: a capturing lambda's captures die
/// with the lambda, long before its routine ends.
class [[nodiscard]] Routine {
public:
    struct Wait {
        enum class Kind : uint8_t { None, NextFrame, Seconds, Until, EndOfFrame };
        Kind kind = Kind::None;
        float seconds = 0;
        std::function<bool()> until;
    };

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        promise_type* root = this;
        Handle parent;
        /// In the outermost routine: the innermost one that runs now, and what it waits for.
        Handle leaf;
        Wait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    /// A routine awaited by another runs at once in its place.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool done() const { return !m_handle || m_handle.done(); }
    /// Runs the routine until its next wait. Used by the scene; a routine is normally started with `StartRoutine`.
    void Resume();
    const Wait& wait() const { return m_handle.promise().wait; }
    /// Counts a `Seconds` wait down by one frame's time; true once it is over.
    bool CountDown(float seconds);

    Awaiter operator co_await() && noexcept { return Awaiter{m_handle}; }

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

namespace detail {
struct WaitAwaiter {
    Routine::Wait wait;
    bool await_ready() const noexcept { return wait.kind == Routine::Wait::Kind::Until && wait.until && wait.until(); }
    void await_suspend(Routine::Handle handle) noexcept { handle.promise().root->wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

/// Resumes in the next frame.
inline detail::WaitAwaiter NextFrame() { return {{.kind = Routine::Wait::Kind::NextFrame}}; }
/// Resumes once `seconds` of frame time have passed; counted from the next frame, one frame's time a frame.
inline detail::WaitAwaiter Seconds(float seconds) {
    return {{.kind = Routine::Wait::Kind::Seconds, .seconds = seconds}};
}
/// Goes on at once when the condition holds, else in the first frame in which it does.
inline detail::WaitAwaiter Until(std::function<bool()> condition) {
    return {{.kind = Routine::Wait::Kind::Until, .until = std::move(condition)}};
}
/// Resumes after this frame has been drawn.
inline detail::WaitAwaiter EndOfFrame() { return {{.kind = Routine::Wait::Kind::EndOfFrame}}; }

/// Names a started routine, so that its component can stop it. Empty when the routine did not start; stopping one
/// that has ended does nothing.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine

#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace sevenfold {

/// A resumable sequence of steps written as a coroutine: each `co_yield` ends one step, and `Next()` runs the next
/// one. Nothing runs until the first `Next()`. The owner decides when steps run (one per idle frame for the board's
/// abilities, several in a frame for the tutorial's hints); a routine that has ended reports false.
template <typename T>
class Routine {
public:
    struct promise_type {
        std::optional<T> current;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(T value) {
            current = std::move(value);
            return {};
        }
        void return_void() { current.reset(); }
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    explicit operator bool() const { return static_cast<bool>(m_handle); }
    bool done() const { return !m_handle || m_handle.done(); }

    /// Runs one step; false when the routine has ended (also when it ends in this step).
    bool Next() {
        if (done()) return false;
        m_handle.resume();
        return !m_handle.done();
    }

    /// What the last step yielded; none once the routine has ended.
    const std::optional<T>& value() const {
        static const std::optional<T> none;
        return m_handle ? m_handle.promise().current : none;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}
    void Destroy() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }

    std::coroutine_handle<promise_type> m_handle;
};

/// What a plain step routine yields: nothing but the end of a step.
struct Step {};
using StepRoutine = Routine<Step>;

}  // namespace sevenfold

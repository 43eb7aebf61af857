/*
 * Runs nested routines as one chain: the outermost promise records the innermost routine as its
 * leaf, awaiting another routine moves the leaf down, and finishing moves it back to the parent.
 */
#include "engine/scene/routine.h"

#include <exception>

#include "engine/core/log.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    // With no parent to go on with, control returns to the caller of Resume.
    if (!promise.parent) return std::noop_coroutine();
    promise.root->leaf = promise.parent;
    return promise.parent;
}

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends where it failed; the game goes on.
    try {
        throw;
    } catch (const std::exception& error) {
        LogError("A routine failed: {}", error.what());
    } catch (...) {
        LogError("A routine failed");
    }
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    promise_type& promise = child.promise();
    promise.parent = parent;
    promise.root = parent.promise().root;
    promise.root->leaf = child;
    // Returning the handle starts the child directly, without nesting another resume call on the
    // stack.
    return child;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

void Routine::Resume() {
    if (done()) return;
    promise_type& root = m_handle.promise();
    // Cleared before resuming, because the next wait is stored here while the coroutine runs.
    root.wait = {};
    (root.leaf ? root.leaf : m_handle).resume();
}

bool Routine::CountDown(float seconds) {
    Wait& wait = m_handle.promise().wait;
    wait.seconds -= seconds;
    // Frame times rarely add up exactly; a millionth of a second short counts as over.
    constexpr float TOLERANCE = 1e-6f;
    return wait.seconds <= TOLERANCE;
}

}  // namespace engine

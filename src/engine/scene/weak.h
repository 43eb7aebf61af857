#pragma once

#include <memory>

namespace engine {

/// Gives an object or component a token that tells weak handles whether it still exists. The token is made the first
/// time a handle asks for it, so things that nobody watches cost nothing.
class Tracked {
public:
    Tracked() = default;
    // A copy is a new thing with a life of its own.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() {
        if (m_alive) *m_alive = false;
    }

    std::shared_ptr<const bool> alive_token() const {
        if (!m_alive) m_alive = std::make_shared<bool>(true);
        return m_alive;
    }

private:
    mutable std::shared_ptr<bool> m_alive;
};

/// A handle to an object or component that may go away before the handle does, as a callback's target may.
/// `get()` is null once the target is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : m_target(target), m_alive(target ? target->alive_token() : nullptr) {}  // NOLINT: implicit
    Weak(T& target) : Weak(&target) {}                                                        // NOLINT: implicit

    T* get() const { return m_alive && *m_alive ? m_target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Weak& other) const { return get() == other.get(); }

    void reset() { *this = Weak(); }

private:
    T* m_target = nullptr;
    std::shared_ptr<const bool> m_alive;
};

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/routine.h"
#include "engine/scene/weak.h"
#include "engine/scene/work.h"

namespace engine {

class CopyMap;
class DrawList;
class Object;
class Scene;
class Transform;

/// A piece of behaviour or data on a scene object. The object owns it; the scene calls it back as the object's
/// activity and the frame go by:
///
/// - `Awake` once, the first time the object is active in the hierarchy (enabled or not);
/// - `OnEnable` / `OnDisable` whenever the component becomes, or stops being, enabled on an object that is active in
///   the hierarchy. These may deactivate or activate objects themselves, their own included;
/// - `Start` once, before the first update after the first `OnEnable`;
/// - the per-frame callbacks, each only if the component's class overrides it, and only while it is live;
/// - `OnDestroy` once, when the component or its object is destroyed at the end of a frame (after `OnDisable`).
///
/// A component is copied with its object when a template is instantiated: its copy constructor copies its settings,
/// and `Remap` then points its references to objects and components of the original at their copies.
class Component : public Tracked {
public:
    Component() = default;
    /// Copies the enabled flag and the settings of derived classes; a copy has no object and no routines yet.
    Component(const Component& other) : Tracked(other), m_enabled(other.m_enabled) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& object() const { return *m_object; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return m_enabled; }
    void enabled(bool enabled);
    /// Enabled and on an object that is active in the hierarchy: the component's callbacks run.
    bool is_active_and_enabled() const { return m_live; }

    template <class T>
    T* GetComponent() const;
    /// Exactly of type T, as final types are looked up without a cast.
    template <class T>
    bool Is() const {
        return m_traits.type == &typeid(T);
    }

    /// Removes the component at the end of the frame.
    void Destroy();

    /// Holds or resumes some of the component's per-frame work, so that one that waits (an animation that is not
    /// playing) is not visited for nothing. All work is resumed when a component is made.
    void SuspendWork(Work kinds, bool suspended);

    /// Runs the routine's first step at once, and the rest as its waits end. The routine ends when this component
    /// stops being live or is destroyed. On a component that is not live the routine does not start and the handle
    /// is empty.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void OnDestroy() {}

    virtual void Update() {}
    virtual void LateUpdate() {}
    /// Lays out what this component arranges, in the layout step after the late updates.
    virtual void Layout() {}
    /// Runs once all layout of the frame is done.
    virtual void LayoutComplete() {}
    virtual void Draw(DrawList& list);
    virtual void OnApplicationPause(bool paused);
    virtual void OnApplicationFocus(bool focused);
    virtual void OnApplicationQuit() {}

    /// Points references at the copies made with this component's object; see `CopyMap`.
    virtual void Remap(const CopyMap& map);

    /// What a class overrides, so that the scene visits it only for that.
    struct Traits {
        const std::type_info* type = nullptr;
        Work work = Work::None;
        std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
    };
    template <class T>
    static constexpr Traits TraitsOf();

private:
    friend class Object;
    friend class Scene;
    friend class RoutineRunner;

    Object* m_object = nullptr;
    Traits m_traits;
    Work m_suspended = Work::None;
    bool m_enabled = true;
    bool m_live = false;
    bool m_awoken = false;
    bool m_started = false;
    bool m_doomed = false;
    int m_routine_count = 0;
    std::array<int32_t, size_t(WorkList::Count)> m_slots{-1, -1, -1, -1, -1, -1};
};

template <class T>
constexpr Component::Traits Component::TraitsOf() {
    static_assert(std::is_base_of_v<Component, T>);
    Traits traits;
    traits.type = &typeid(T);
    // A member pointer to an overridden callback has the overriding class's type, so this finds every override.
    using Base = Component;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Base::*)()>) traits.work |= Work::Update;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Base::*)()>) traits.work |= Work::LateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::Layout), void (Base::*)()>) traits.work |= Work::Layout;
    if constexpr (!std::is_same_v<decltype(&T::LayoutComplete), void (Base::*)()>) traits.work |= Work::LayoutComplete;
    if constexpr (!std::is_same_v<decltype(&T::Draw), void (Base::*)(DrawList&)>) traits.work |= Work::Draw;
    if constexpr (!std::is_same_v<decltype(&T::OnApplicationPause), void (Base::*)(bool)> ||
                  !std::is_same_v<decltype(&T::OnApplicationFocus), void (Base::*)(bool)> ||
                  !std::is_same_v<decltype(&T::OnApplicationQuit), void (Base::*)()>)
        traits.work |= Work::Application;
    if constexpr (std::is_copy_constructible_v<T>) {
        traits.copy = [](const Component& source) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(source));
        };
    }
    return traits;
}

}  // namespace engine

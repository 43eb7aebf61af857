#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/input/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/work.h"

namespace engine {

class DrawList;

/// The world of the game: it owns every object and runs the frame. A frame runs, in this order: the pointer's
/// events; the first-frame callbacks (`Start`); the updates; the routines; the late updates; layout; the
/// layout-complete callbacks; drawing (when a draw list is given); the end-of-frame routines; and last the
/// destruction of what was destroyed during the frame. Each step visits only the live components that have work in it.
///
/// Everything draws into one world seen by one orthographic camera: farther things (larger z) first, and things at
/// the same depth in the order of the hierarchy, parents before children. So the board, the effects and the
/// interface sort together by depth, and the elements of one canvas plane by their place in the tree.
///
/// One scene is current at a time, like the host: a test makes its own.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    static Scene& current();
    static bool exists();

    /// Makes an active object at the top of the scene, or under `parent`.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    /// The object at a path from the top of the scene ("GameMain/UIRoot"), inactive objects included.
    Object* Find(std::string_view path);
    size_t root_count() const { return m_root->child_count(); }
    Object& root(size_t index) const { return m_root->child(index); }

    /// Copies `original` and everything below it under `parent` (the top of the scene when null): components are
    /// copied, references inside the original are pointed at the copies, and then the copy wakes as a new object.
    /// Unless `wake` is set the copy is left inactive, for its maker to finish and activate.
    Object& Instantiate(const Object& original, Object* parent = nullptr, bool wake = true);
    /// A place outside the world for originals that are only copied (loaded templates): never active, never found.
    Object& store() { return *m_store; }

    /// Runs one frame with the host clock's current frame time.
    void RunFrame(DrawList* draw = nullptr);
    int64_t frame() const { return m_frame; }
    /// The length of the frame that runs, in seconds of game time.
    float delta_time() const { return m_delta_time; }

    /// Destroys at once what is marked for destruction; the frame does this at its end.
    void DestroyPending();

    /// The application's life: passed to every live component that listens.
    void ApplicationPause(bool paused);
    void ApplicationFocus(bool focused);
    void ApplicationQuit();

    Pointer& pointer() { return m_pointer; }
    Keyboard& keyboard() { return m_keyboard; }
    Screen& screen() { return m_screen; }
    RoutineRunner& routines() { return m_routines; }

    /// Live components in one list of per-frame work, for tests and measurements.
    size_t live_count(WorkList list) const;
    /// The same with the places of components that left during this frame.
    size_t list_size(WorkList list) const { return m_lists[size_t(list)].items.size(); }

private:
    friend class Object;
    friend class Component;

    void Register(Component& component);
    void Unregister(Component& component);
    /// Brings a live component's lists in line with its suspended work.
    void Reregister(Component& component);
    void QueueStart(Component& component) { m_starting.push_back(&component); }
    void QueueDestroy(Object& object) { m_doomed_objects.push_back(Weak<Object>(object)); }
    void QueueDestroy(Component& component) { m_doomed_components.push_back(Weak<Component>(component)); }
    void RunStarts();
    template <class Call>
    void Visit(WorkList list, Call call);
    void DestroyObject(Object& object);
    void CallDestroy(Object& object);

    struct List {
        std::vector<Component*> items;
        size_t holes = 0;
    };
    struct Drawn {
        float depth;
        uint32_t order;
        uint32_t slot;  // among components of one object, the order they registered
        Component* component;
    };
    void Draw(DrawList& list);
    void Renumber();
    void Compact(WorkList list);

    std::unique_ptr<Object> m_root;
    std::unique_ptr<Object> m_store;
    std::array<List, size_t(WorkList::Count)> m_lists;
    std::vector<Component*> m_starting;
    std::vector<Weak<Object>> m_doomed_objects;
    std::vector<Weak<Component>> m_doomed_components;
    RoutineRunner m_routines;
    Pointer m_pointer;
    Keyboard m_keyboard;
    Screen m_screen;
    int64_t m_frame = 0;
    float m_delta_time = 0;
    int m_visiting = 0;
    std::vector<Drawn> m_drawn;
    std::vector<Object*> m_walk;
    bool m_structure_changed = true;
    Scene* m_previous = nullptr;
};

}  // namespace engine

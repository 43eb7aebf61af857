#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/scene/copy_map.h"

namespace engine {

namespace {
Scene* g_current = nullptr;
}

Scene::Scene()
    : m_root(std::make_unique<Object>(*this, "")), m_store(std::make_unique<Object>(*this, "")), m_previous(g_current) {
    m_root->m_active_in_hierarchy = true;
    m_store->m_active_self = false;
    g_current = this;
}

Scene::~Scene() {
    // Everything is disabled before anything is destroyed, so that no callback meets a half-destroyed world.
    m_root->m_active_in_hierarchy = false;
    for (size_t i = 0; i < m_root->child_count(); ++i) m_root->child(i).SyncActivity();
    CallDestroy(*m_root);
    CallDestroy(*m_store);
    m_root.reset();
    m_store.reset();
    g_current = m_previous;
}

Scene& Scene::current() { return *g_current; }
bool Scene::exists() { return g_current != nullptr; }

Object& Scene::CreateObject(std::string name, Object* parent) {
    Object& target = parent ? *parent : *m_root;
    Object& created = target.AdoptChild(std::make_unique<Object>(*this, std::move(name)), target.child_count());
    created.SyncActivity();
    return created;
}

Object* Scene::Find(std::string_view path) {
    if (path.empty()) return nullptr;
    return m_root->Find(path);
}

Object& Scene::Instantiate(const Object& original, Object* parent, bool wake) {
    CopyMap map;
    // Built detached, under the store, so that nothing wakes before every reference is mapped.
    struct Pending {
        const Object* original;
        Object* copy;
    };
    std::vector<Pending> pending;
    std::vector<std::pair<Object*, std::unique_ptr<Component>>> components;
    auto top = std::make_unique<Object>(*this, original.name());
    pending.push_back({&original, top.get()});
    for (size_t at = 0; at < pending.size(); ++at) {
        const Object& from = *pending[at].original;
        Object& to = *pending[at].copy;
        map.Add(from, to);
        to.m_active_self = from.m_active_self;
        to.transform().CopyLocal(from.transform());
        for (const auto& component : from.m_components) {
            if (component->m_doomed) continue;
            if (!component->m_traits.copy) {
                LogError("{} has a component that cannot be copied", from.path());
                continue;
            }
            std::unique_ptr<Component> made = component->m_traits.copy(*component);
            made->m_traits = component->m_traits;
            map.Add(*component, *made);
            components.emplace_back(&to, std::move(made));
        }
        for (const auto& child : from.m_children) {
            Object& made = to.AdoptChild(std::make_unique<Object>(*this, child->m_name), to.m_children.size());
            pending.push_back({child.get(), &made});
        }
    }
    for (auto& [owner, component] : components) {
        component->m_object = owner;
        component->Remap(map);
        owner->m_components.push_back(std::move(component));
    }
    Object& target = parent ? *parent : *m_root;
    Object& copy = target.AdoptChild(std::move(top), target.child_count());
    if (!wake) copy.m_active_self = false;
    copy.SyncActivity();
    return copy;
}

void Scene::RunFrame(DrawList* draw) {
    ++m_frame;
    m_delta_time = Host::exists() ? Host::current().clock().delta_time() : 0.0f;
    m_pointer.BeginFrame();
    m_keyboard.BeginFrame();
    RunStarts();
    Visit(WorkList::Update, [](Component& component) { component.Update(); });
    m_routines.Resume(m_frame, m_delta_time);
    Visit(WorkList::LateUpdate, [](Component& component) { component.LateUpdate(); });
    Visit(WorkList::Layout, [](Component& component) { component.Layout(); });
    Visit(WorkList::LayoutComplete, [](Component& component) { component.LayoutComplete(); });
    if (draw) Draw(*draw);
    m_routines.ResumeEndOfFrame(m_frame);
    DestroyPending();
    for (size_t list = 0; list < size_t(WorkList::Count); ++list) Compact(WorkList(list));
}

void Scene::Draw(DrawList& list) {
    if (m_structure_changed) Renumber();
    list.time = Host::exists() ? Host::current().clock().time() : 0.0;
    // Depths a rounding error apart are one plane, where the hierarchy decides.
    constexpr float DEPTH_STEP = 1e-3f;
    m_drawn.clear();
    const auto& items = m_lists[size_t(WorkList::Draw)].items;
    for (size_t i = 0; i < items.size(); ++i) {
        Component* component = items[i];
        if (!component) continue;
        const float depth = std::round(component->transform().position().z / DEPTH_STEP);
        m_drawn.push_back({depth, component->object().m_order, uint32_t(i), component});
    }
    std::sort(m_drawn.begin(), m_drawn.end(), [](const Drawn& a, const Drawn& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.order != b.order ? a.order < b.order : a.slot < b.slot;
    });
    ++m_visiting;
    for (const Drawn& drawn : m_drawn) {
        if (drawn.component->m_live) drawn.component->Draw(list);
    }
    --m_visiting;
}

void Scene::Renumber() {
    uint32_t order = 0;
    // Kept between frames: a list that recycles its rows changes the structure every few frames while it scrolls.
    std::vector<Object*>& stack = m_walk;
    stack.clear();
    stack.push_back(m_root.get());
    while (!stack.empty()) {
        Object* object = stack.back();
        stack.pop_back();
        object->m_order = order++;
        for (size_t i = object->m_children.size(); i-- > 0;) stack.push_back(object->m_children[i].get());
    }
    m_structure_changed = false;
}

void Scene::RunStarts() {
    // Components that wake during a start get theirs in the same pass.
    for (size_t i = 0; i < m_starting.size(); ++i) {
        Component* component = m_starting[i];
        if (!component || component->m_started || !component->m_live) continue;
        component->m_started = true;
        component->Start();
    }
    // Those that were not live keep waiting.
    std::erase_if(m_starting, [](Component* component) { return !component || component->m_started; });
}

template <class Call>
void Scene::Visit(WorkList list, Call call) {
    List& visited = m_lists[size_t(list)];
    ++m_visiting;
    // Components that become live during the pass wait for the next frame.
    const size_t count = visited.items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = visited.items[i];
        if (component) call(*component);
    }
    --m_visiting;
    Compact(list);
}

// Closes the holes that leaving components make, once nothing walks the list. Lists that no step walks (drawing, in
// an undrawn run) are compacted at the end of the frame.
void Scene::Compact(WorkList list) {
    List& compacted = m_lists[size_t(list)];
    if (m_visiting > 0 || compacted.holes == 0) return;
    size_t kept = 0;
    for (Component* component : compacted.items) {
        if (!component) continue;
        component->m_slots[size_t(list)] = int32_t(kept);
        compacted.items[kept++] = component;
    }
    compacted.items.resize(kept);
    compacted.holes = 0;
}

void Scene::Register(Component& component) {
    for (size_t list = 0; list < size_t(WorkList::Count); ++list) {
        const Work kind = WorkOf(WorkList(list));
        if (!Has(component.m_traits.work, kind) || Has(component.m_suspended, kind)) continue;
        if (component.m_slots[list] >= 0) continue;
        List& target = m_lists[list];
        component.m_slots[list] = int32_t(target.items.size());
        target.items.push_back(&component);
    }
}

void Scene::Unregister(Component& component) {
    for (size_t list = 0; list < size_t(WorkList::Count); ++list) {
        int32_t& slot = component.m_slots[list];
        if (slot < 0) continue;
        m_lists[list].items[size_t(slot)] = nullptr;
        ++m_lists[list].holes;
        slot = -1;
    }
}

void Scene::Reregister(Component& component) {
    for (size_t list = 0; list < size_t(WorkList::Count); ++list) {
        int32_t& slot = component.m_slots[list];
        if (slot < 0 || !Has(component.m_suspended, WorkOf(WorkList(list)))) continue;
        m_lists[list].items[size_t(slot)] = nullptr;
        ++m_lists[list].holes;
        slot = -1;
    }
    Register(component);
}

size_t Scene::live_count(WorkList list) const {
    const List& counted = m_lists[size_t(list)];
    return counted.items.size() - counted.holes;
}

void Scene::DestroyPending() {
    // Destroying may destroy more (an OnDestroy that closes something else); those go in the same pass.
    for (size_t i = 0; i < m_doomed_components.size(); ++i) {
        Component* component = m_doomed_components[i].get();
        if (!component) continue;
        Object& owner = component->object();
        component->OnDestroy();
        std::erase(m_starting, component);
        std::erase_if(owner.m_components, [component](const auto& held) { return held.get() == component; });
        ++owner.m_component_version;
    }
    m_doomed_components.clear();
    for (size_t i = 0; i < m_doomed_objects.size(); ++i) {
        if (Object* object = m_doomed_objects[i].get()) DestroyObject(*object);
    }
    m_doomed_objects.clear();
}

void Scene::DestroyObject(Object& object) {
    // First the whole subtree stops, then it hears of its end, then it goes.
    object.m_active_self = false;
    object.SyncActivity();
    CallDestroy(object);
    if (object.m_parent) object.ReleaseFromParent();
}

void Scene::CallDestroy(Object& object) {
    for (size_t i = 0; i < object.m_components.size(); ++i) {
        Component& component = *object.m_components[i];
        std::erase(m_starting, &component);
        if (component.m_awoken) component.OnDestroy();
        component.m_doomed = true;
    }
    for (size_t i = 0; i < object.m_children.size(); ++i) CallDestroy(*object.m_children[i]);
}

void Scene::ApplicationPause(bool paused) {
    Visit(WorkList::Application, [paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::ApplicationFocus(bool focused) {
    Visit(WorkList::Application, [focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Scene::ApplicationQuit() {
    Visit(WorkList::Application, [](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace engine

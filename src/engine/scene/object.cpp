/*
 * Keeps the ownership and the activity of the scene tree consistent while objects are moved,
 * switched and given components. A parent owns its children through its list, so a move takes the
 * pointer out of one list and inserts it into another, and such changes set the scene's
 * m_structure_changed. Activity flows downwards: SetActive and SetParent call SyncActivity, which
 * works out the object's flag from its parent's, brings each component into line through
 * SyncComponent and then goes on to the children. User callbacks run in the middle of that walk,
 * so state is stored before they are called.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {

Object::Object(Scene& scene, std::string name) : m_scene(&scene), m_name(std::move(name)) {}

// Components go before children, as they may still look at them, and in reverse order of their making.
Object::~Object() {
    while (!m_components.empty()) m_components.pop_back();
    while (!m_children.empty()) m_children.pop_back();
}

Object* Object::parent() const {
    // The scene's own root and store hold the top objects but are no one's parent.
    return m_parent && m_parent->m_parent ? m_parent : nullptr;
}

void Object::SetActive(bool active) {
    if (m_active_self == active) return;
    m_active_self = active;
    SyncActivity();
}

void Object::Destroy() {
    // The flag lets an object enter the destroy queue once, however often this is called.
    if (m_doomed) return;
    m_doomed = true;
    m_scene->QueueDestroy(*this);
}

Object& Object::CreateChild(std::string name) { return m_scene->CreateObject(std::move(name), this); }

void Object::SetParent(Object* parent, bool keep_world_placement) {
    Object* target = parent ? parent : m_scene->m_root.get();
    if (target == m_parent) return;
    // Such a move would make the object own itself through its descendants, cut off from the
    // scene's root.
    if (target == this || target->IsChildOf(*this)) {
        LogError("Cannot move {} below itself", path());
        return;
    }
    // The world placement is read while the old parent is still in place, as releasing the object
    // changes what it is relative to.
    const glm::vec3 position = m_transform.position();
    const glm::quat rotation = m_transform.rotation();
    const glm::vec3 scale = m_transform.lossy_scale();
    target->AdoptChild(ReleaseFromParent(), target->m_children.size());
    m_transform.Invalidate();
    if (keep_world_placement) {
        m_transform.position(position);
        m_transform.rotation(rotation);
        const Object* above = this->parent();
        const glm::vec3 above_scale = above ? above->transform().lossy_scale() : glm::vec3(1.0f);
        // A world scale of 6 below a parent scaled by -2 gives 6 / 2 * -1 = -3. With a parent
        // scale of 0 the sign is 0, so the result is 0 and not infinite.
        m_transform.local_scale(scale / glm::max(glm::abs(above_scale), glm::vec3(1e-6f)) * glm::sign(above_scale));
    }
    // Comes last, so that callbacks set off by the new ancestors' activity already see the final
    // parent and placement.
    SyncActivity();
}

size_t Object::sibling_index() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void Object::SetSiblingIndex(size_t index) {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    const size_t from = sibling_index();
    // The list holds at least this object, so size() - 1 cannot wrap around.
    index = std::min(index, siblings.size() - 1);
    if (index != from) m_scene->m_structure_changed = true;
    if (from < index) {
        // Moving from 1 to 3 turns A B C D into A C D B; the others keep their order.
        std::rotate(siblings.begin() + long(from), siblings.begin() + long(from) + 1,
                    siblings.begin() + long(index) + 1);
    } else if (index < from) {
        // Moving from 3 to 1 turns A B C D into A D B C.
        std::rotate(siblings.begin() + long(index), siblings.begin() + long(from), siblings.begin() + long(from) + 1);
    }
}

void Object::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(m_parent->m_children.size() - 1);
}

bool Object::IsChildOf(const Object& ancestor) const {
    // Follows the raw links, so the scene's own root counts as an ancestor here, though parent()
    // hides it. An object is not its own child.
    for (const Object* above = m_parent; above; above = above->m_parent) {
        if (above == &ancestor) return true;
    }
    return false;
}

Object* Object::Find(std::string_view path) {
    Object* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty()) continue;
        Object* next = nullptr;
        // The first child of that name wins; a later namesake is not tried if the rest of the path
        // fails below this one.
        for (const auto& child : at->m_children) {
            if (child->m_name == name) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

std::string Object::path() const {
    const Object* above = parent();
    return above ? above->path() + "/" + m_name : m_name;
}

Component& Object::AddComponent(std::unique_ptr<Component> component, Component::Traits traits) {
    Component& added = *component;
    // Owner and traits must be set before SyncComponent, which may run Awake and OnEnable at once.
    added.m_object = this;
    added.m_traits = traits;
    m_components.push_back(std::move(component));
    ++m_component_version;
    SyncComponent(added);
    return added;
}

Object& Object::AdoptChild(std::unique_ptr<Object> child, size_t index) {
    Object& adopted = *child;
    adopted.m_parent = this;
    m_children.insert(m_children.begin() + long(std::min(index, m_children.size())), std::move(child));
    m_scene->m_structure_changed = true;
    return adopted;
}

std::unique_ptr<Object> Object::ReleaseFromParent() {
    auto& siblings = m_parent->m_children;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& child) { return child.get() == this; });
    // The pointer is moved out before the erase, which would otherwise destroy this object. The
    // caller must keep the result alive.
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    m_parent = nullptr;
    m_scene->m_structure_changed = true;
    return self;
}

// Re-entrant: a callback may change the activity of this object or any other while it runs. Each step looks at
// the state as it is now, so an object hidden by its own enable callback ends up hidden, with every component that
// saw OnEnable also seeing OnDisable.
void Object::SyncActivity() {
    const bool active = m_active_self && m_parent && m_parent->m_active_in_hierarchy;
    m_active_in_hierarchy = active;
    // Walks by index because a callback may add components and reallocate the vector, which would
    // invalidate iterators.
    for (size_t i = 0; i < m_components.size(); ++i) {
        SyncComponent(*m_components[i]);
        if (m_active_in_hierarchy != active) return;  // a callback changed it and synced everything itself
    }
    for (size_t i = 0; i < m_children.size(); ++i) {
        m_children[i]->SyncActivity();
        if (m_active_in_hierarchy != active) return;
    }
}

void Object::SyncComponent(Component& component) {
    // Awake runs once, when the object is first active, even for a component that is disabled.
    if (m_active_in_hierarchy && !component.m_awoken && !component.m_doomed) {
        component.m_awoken = true;
        component.Awake();
    }
    // Worked out after Awake, which may itself have disabled the component or hidden the object.
    const bool live = m_active_in_hierarchy && component.m_enabled && component.m_awoken && !component.m_doomed;
    if (live == component.m_live) return;
    // Stored before the callbacks, so a nested sync compares against the new state and does not
    // repeat them.
    component.m_live = live;
    if (live) {
        m_scene->Register(component);
        if (!component.m_started) m_scene->QueueStart(component);
        component.OnEnable();
    } else {
        m_scene->Unregister(component);
        if (component.m_routine_count > 0) m_scene->m_routines.StopAll(component);
        component.OnDisable();
    }
}

}  // namespace engine

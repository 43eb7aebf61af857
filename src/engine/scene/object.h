#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/weak.h"

namespace engine {

/// A node of the scene tree: a name, a transform, an active flag, its components and its children, all of which it
/// owns. An object is active in the hierarchy when it and all its ancestors are active; only then do its components
/// run. Objects are made and destroyed through the scene, and destruction waits for the end of the frame.
class Object : public Tracked {
public:
    Object(Scene& scene, std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    Scene& scene() const { return *m_scene; }
    const std::string& name() const { return m_name; }
    void name(std::string name) { m_name = std::move(name); }
    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }

    bool active_self() const { return m_active_self; }
    bool active_in_hierarchy() const { return m_active_in_hierarchy; }
    /// Activates or deactivates the object; its components' enable or disable callbacks run before this returns.
    void SetActive(bool active);
    void Destroy();

    // The hierarchy. Objects at the top of the scene have no parent.
    Object* parent() const;
    size_t child_count() const { return m_children.size(); }
    Object& child(size_t index) const { return *m_children[index]; }
    /// Makes a new active child at the end of the children.
    Object& CreateChild(std::string name);
    /// Moves the object under `parent` (the top of the scene when null), keeping its world placement when asked.
    void SetParent(Object* parent, bool keep_world_placement = false);
    size_t sibling_index() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Object& ancestor) const;

    /// The object at `path` below this one: names joined by "/", inactive objects included, a trailing "/" allowed.
    /// The empty path is this object.
    Object* Find(std::string_view path);
    /// The path from the top of the scene, for log lines.
    std::string path() const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    /// Adds a component made elsewhere (by the component registry or a copy).
    Component& AddComponent(std::unique_ptr<Component> component, Component::Traits traits);
    template <class T>
    T* GetComponent() const;
    /// The first component of type T on this object or below it, depth first.
    template <class T>
    T* GetComponentInChildren(bool include_inactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool include_inactive = false) const;
    size_t component_count() const { return m_components.size(); }
    /// Changes whenever a component is added or removed, for caches of an object's components.
    uint32_t component_version() const { return m_component_version; }
    Component& component(size_t index) const { return *m_components[index]; }

private:
    friend class Component;
    friend class Scene;

    void SyncActivity();
    void SyncComponent(Component& component);
    Object& AdoptChild(std::unique_ptr<Object> child, size_t index);
    std::unique_ptr<Object> ReleaseFromParent();

    Scene* m_scene;
    std::string m_name;
    Transform m_transform{*this};
    Object* m_parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_active_self = true;
    bool m_active_in_hierarchy = false;
    bool m_doomed = false;
    uint32_t m_order = 0;  // place in a walk of the whole tree, for drawing in hierarchy order
    uint32_t m_component_version = 0;
};

template <class T, class... Args>
T& Object::AddComponent(Args&&... args) {
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...), Component::TraitsOf<T>()));
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& component : m_components) {
        if (component->m_doomed) continue;
        // A final type has no subclasses, so comparing types is enough, and much faster than a cast.
        if constexpr (std::is_final_v<T>) {
            if (component->template Is<T>()) return static_cast<T*>(component.get());
        } else if (auto* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Object::GetComponentInChildren(bool include_inactive) const {
    if (!include_inactive && !m_active_in_hierarchy) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : m_children) {
        if (T* found = child->GetComponentInChildren<T>(include_inactive)) return found;
    }
    return nullptr;
}

template <class T>
void Object::GetComponentsInChildren(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !m_active_in_hierarchy) return;
    for (const auto& component : m_components) {
        if (auto* found = dynamic_cast<T*>(component.get()); found && !component->m_doomed) out.push_back(found);
    }
    for (const auto& child : m_children) child->GetComponentsInChildren(out, include_inactive);
}

template <class T>
T* Component::GetComponent() const {
    return m_object->GetComponent<T>();
}

}  // namespace engine

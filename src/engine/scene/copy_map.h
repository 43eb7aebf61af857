#pragma once

#include <type_traits>
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/weak.h"

namespace engine {

/// The correspondence between an original subtree and its copy, handed to `Component::Remap` when a template is
/// instantiated. Mapping a reference gives its copy when it points into the original subtree and the reference
/// itself when it points elsewhere, so that a copied control keeps pointing at shared objects outside the copy.
class CopyMap {
public:
    void Add(const Object& original, Object& copy) { m_objects[&original] = &copy; }
    void Add(const Component& original, Component& copy) { m_components[&original] = &copy; }

    template <class T>
    T* operator()(T* original) const {
        if (!original) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            auto found = m_objects.find(original);
            return found == m_objects.end() ? original : found->second;
        } else {
            static_assert(std::is_base_of_v<Component, T>, "only objects and components are copied");
            auto found = m_components.find(static_cast<const Component*>(original));
            return found == m_components.end() ? original : static_cast<T*>(found->second);
        }
    }

    template <class T>
    Weak<T> operator()(const Weak<T>& original) const {
        return Weak<T>((*this)(original.get()));
    }

    /// Maps a reference in place.
    template <class T>
    void Remap(T*& reference) const {
        reference = (*this)(reference);
    }
    template <class T>
    void Remap(Weak<T>& reference) const {
        reference = (*this)(reference);
    }

private:
    std::unordered_map<const Object*, Object*> m_objects;
    std::unordered_map<const Component*, Component*> m_components;
};

}  // namespace engine

#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"

namespace sevenfold {

/// A pool of scene objects that carry a component T, one stack per kind. It only grows: instances go back on their
/// kind's stack inactive and come off it active, and a new one is made from its template only when the stack is
/// empty. A kind without a stack is made anew each time and destroyed when given back.
template <class T>
class RecycleCache {
public:
    RecycleCache(int maxid, int reserve) : m_cahce(static_cast<size_t>(maxid)) {
        for (auto& stack : m_cahce) stack.reserve(static_cast<size_t>(reserve));
    }

    T& Get(int id, std::string_view nameLoad, engine::Object& parent) {
        if (id >= 0 && id < static_cast<int>(m_cahce.size()) && !m_cahce[static_cast<size_t>(id)].empty()) {
            T* instance = m_cahce[static_cast<size_t>(id)].back();
            m_cahce[static_cast<size_t>(id)].pop_back();
            instance->object().SetActive(true);
            return *instance;
        }
        ++m_created;
        return CreateInstance(nameLoad, parent);
    }

    void Recycle(int id, T& instance) {
        if (id >= 0 && id < static_cast<int>(m_cahce.size())) {
            instance.object().SetActive(false);
            m_cahce[static_cast<size_t>(id)].push_back(&instance);
        } else {
            instance.object().Destroy();
        }
    }

    /// Instances made since the pool began: a warm pool makes none.
    int created() const { return m_created; }

private:
    static T& CreateInstance(std::string_view nameLoad, engine::Object& parent) {
        engine::Object* made = engine::SceneFile::Instantiate(parent.scene(), nameLoad, &parent);
        if (!made) made = &parent.CreateChild(std::string(nameLoad));
        return made->AddComponent<T>();
    }

    std::vector<std::vector<T*>> m_cahce;
    int m_created = 0;
};

}  // namespace sevenfold

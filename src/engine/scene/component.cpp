#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine {

Transform& Component::transform() const { return m_object->transform(); }
Scene& Component::scene() const { return m_object->scene(); }

void Component::enabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    if (m_object) m_object->SyncComponent(*this);
}

void Component::Destroy() {
    if (m_doomed || !m_object) return;
    m_object->scene().QueueDestroy(*this);
    m_doomed = true;
    m_object->SyncComponent(*this);
}

void Component::SuspendWork(Work kinds, bool suspended) {
    const Work before = m_suspended;
    m_suspended = suspended ? (m_suspended | kinds) : Work(uint8_t(m_suspended) & ~uint8_t(kinds));
    if (m_live && m_suspended != before) scene().Reregister(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A control refreshed while hidden may ask for one; it gets none, and starts afresh when it is shown.
    if (!m_live) return {};
    return scene().routines().Start(*this, std::move(routine), scene().frame());
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle && m_object) scene().routines().Stop(handle);
    handle = {};
}

// The defaults of the callbacks that take arguments live here, so that their parameters need no names in the header.
void Component::Draw(DrawList&) {}
void Component::OnApplicationPause(bool) {}
void Component::OnApplicationFocus(bool) {}
void Component::Remap(const CopyMap&) {}

}  // namespace engine

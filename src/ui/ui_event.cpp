#include "ui/ui_event.h"

#include <optional>

#include "engine/core/log.h"

namespace sevenfold {
namespace {

// Made by the first event: until then no event exists, which `Invoke` reports apart from a bad identifier.
std::optional<std::vector<UIEvent*>>& Events() {
    static std::optional<std::vector<UIEvent*>> events;
    return events;
}

}  // namespace

UIEvent::UIEvent() {
    auto& events = Events();
    if (!events) events.emplace();
    m_eventId = int(events->size());
    events->push_back(this);
}

int UIEvent::Count() { return Events() ? int(Events()->size()) : 0; }

void UIEvent::Invoke(int id, int param) {
    const auto& events = Events();
    if (!events) {
        engine::LogError("Invalid event invoke {}", id);
        return;
    }
    if (id < 0 || id >= int(events->size())) {
        engine::LogError("Invalid event id {}", id);
        return;
    }
    const UIEvent& event = *(*events)[size_t(id)];
    if (event.m_handler.empty()) {
        engine::LogWarning("Undefined event handler {}", id);
        return;
    }
    // A handler may subscribe further handlers to this event: those wait for the next invocation.
    const size_t count = event.m_handler.size();
    for (size_t i = 0; i < count; ++i) event.m_handler[i](param);
}

}  // namespace sevenfold

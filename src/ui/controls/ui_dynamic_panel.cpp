/*
 * Slides a panel between y 0 and the height of a hidden section. Validate only picks the direction
 * and starts the move; Update does the sliding and then suspends itself through SetTransit.
 * SetDynamicSection must come after OnInitialize, which resets the height to 0.
 */
#include "ui/controls/ui_dynamic_panel.h"

#include <cmath>

#include "engine/maths/maths.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "ui/ui_screen.h"

namespace sevenfold {

void UIDynamicPanel::OnInitialize() {
    m_static = rectTransform();
    m_shiftY = 0;
    m_opened = false;
    SetTransit(false);
    if (m_static) m_static->anchored_position({m_static->anchored_position().x, 0});
}

UIDynamicPanel& UIDynamicPanel::SetDynamicSection(std::string_view path) {
    m_dynamic = Find(path);
    if (m_dynamic) {
        const auto* rect = m_dynamic->GetComponent<engine::RectTransform>();
        m_shiftY = rect ? rect->rect().height() : 0;
        m_dynamic->SetActive(false);
    }
    return *this;
}

void UIDynamicPanel::SetTransit(bool inTransit) {
    m_inTransit = inTransit;
    SuspendWork(engine::Work::Update, !inTransit);
}

void UIDynamicPanel::Validate() {
    const int n = m_dataValue ? m_dataValue->GetValueAsInteger() : 0;
    // Going from 1 to 2 changes nothing; only a change between above 0 and not above 0 starts a
    // move.
    if ((n > 0) == m_opened) return;
    m_opened = n > 0;
    if (m_opened && m_dynamic) m_dynamic->SetActive(true);
    m_velocity = 0;
    SetTransit(true);
    if (m_screen) m_screen->SetOverlapMode(m_opened);
}

void UIDynamicPanel::Update() {
    if (!m_inTransit || !m_static) return;
    const float target = m_opened ? m_shiftY : 0.0f;
    glm::vec2 at = m_static->anchored_position();
    at.y = engine::SmoothDamp(at.y, target, m_velocity, SMOOTH_TIME, scene().delta_time());
    // Tested after SmoothDamp has updated the velocity: a move begins at 0, so testing first would
    // end it at once.
    if (std::abs(m_velocity) < VELOCITY_SNAP) {
        at.y = target;
        SetTransit(false);
        // The section stays active until the panel has slid back, so it does not vanish during the
        // move.
        if (!m_opened && m_dynamic) m_dynamic->SetActive(false);
    }
    m_static->anchored_position(at);
}

void UIDynamicPanel::Register() { engine::ComponentTypes::Register<UIDynamicPanel>("UIDynamicPanel"); }

}  // namespace sevenfold

/*
 * Turns a press on the strip, or an outside change of the bound integer, into a tab index and
 * glides one selector rectangle over to that tab. Both routes set m_state and call StartTransit,
 * which fixes the target x and wakes Update until the glide settles. Enabling skips the glide:
 * OnEnable reads the index from the data and LayoutComplete puts the selector straight in place.
 */
#include "ui/controls/ui_tab_selector.h"

#include <algorithm>
#include <cmath>

#include "engine/maths/maths.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "ui/ui_screen.h"

namespace sevenfold {

void UITabSelector::OnInitialize() {
    UIInteractive::OnInitialize();
    m_state = 0;
    m_selector = nullptr;
    m_sections.clear();
    if (object().child_count() == 0) return;
    engine::Object& strip = object().child(0);
    for (size_t i = 0; i < strip.child_count(); ++i) {
        auto* rect = strip.child(i).GetComponent<engine::RectTransform>();
        if (i == 0)
            m_selector = rect;
        else if (rect)
            m_sections.push_back(rect);
    }
    SetTransit(false);
    SuspendWork(engine::Work::LayoutComplete, true);
}

// The inner max keeps the upper bound from going below 0, which std::clamp requires. With three
// tabs 7 becomes 2 and -1 becomes 0; with no tabs the result is 0 but indexes nothing, so check
// m_sections first.
int UITabSelector::Clamped(int tab) const { return std::clamp(tab, 0, std::max(int(m_sections.size()) - 1, 0)); }

float UITabSelector::SelectorX(int tab) const {
    // Tabs may be placed by their anchors or by their positions: the selector's left edge goes onto the tab's, both
    // measured from the strip's left edge.
    const engine::RectTransform& section = *m_sections[size_t(Clamped(tab))];
    const engine::Object* strip = m_selector->object().parent();
    const auto* stripRect = strip ? strip->GetComponent<engine::RectTransform>() : nullptr;
    const float width = stripRect ? stripRect->rect().width() : 0;
    // With a strip 300 wide, a tab anchored at 0.5 with offset 10 and a selector anchored at 0,
    // edge is 160. A selector at x 40 whose left offset is 20 then goes to 40 + 160 - 20 = 180, so
    // its pivot does not matter.
    const float edge = width * (section.anchor_min().x - m_selector->anchor_min().x) + section.offset_min().x;
    return m_selector->anchored_position().x + edge - m_selector->offset_min().x;
}

void UITabSelector::SetTransit(bool inTransit) {
    m_inTransit = inTransit;
    SuspendWork(engine::Work::Update, !inTransit);
}

void UITabSelector::OnEnable() {
    UIInteractive::OnEnable();
    SuspendWork(engine::Work::LayoutComplete, false);
    if (m_dataValue) m_state = Clamped(m_dataValue->GetValueAsInteger());
}

void UITabSelector::OnDisable() { SuspendWork(engine::Work::LayoutComplete, true); }

void UITabSelector::LayoutComplete() {
    // Runs once per enabling, since later layouts must not pull the selector out of a glide.
    SuspendWork(engine::Work::LayoutComplete, true);
    if (!m_selector || m_sections.empty()) return;
    // The width is taken from the tab here only; Update moves x and leaves the size alone.
    m_selector->SetSize(0, m_sections[size_t(Clamped(m_state))]->rect().width());
    m_selector->anchored_position({SelectorX(m_state), m_selector->anchored_position().y});
    SetTransit(false);
}

void UITabSelector::OnPress(UIInputEvent& event) {
    m_pressed = IsInsideRect(event.posWorld);
    event.captured = m_pressed;
}

void UITabSelector::OnDrag(UIInputEvent& event) { event.captured = m_pressed; }

void UITabSelector::OnRelease(UIInputEvent& event) {
    if (!m_pressed) return;
    Click(event.posWorld);
    event.captured = true;
    m_pressed = false;
}

void UITabSelector::Click(const glm::vec3& world) {
    if (!IsInsideRect(world) || m_sections.empty()) return;
    int tab = 0;
    // Goes from the right and takes the first tab that starts left of the point, so a gap belongs
    // to the tab before it. With left edges 0, 100 and 200, x 150 gives tab 1. Tab 0 is the
    // fallback, which also keeps the unsigned index from wrapping.
    for (size_t i = m_sections.size() - 1; i >= 1; --i) {
        glm::vec3 corners[4];
        m_sections[i]->WorldCorners(corners);
        if (corners[0].x < world.x) {
            tab = int(i);
            break;
        }
    }
    if (tab == m_state) return;
    m_state = tab;
    StartTransit();
    if (m_dataValue) {
        // Makes OnDataChanged ignore this control's own write if SetValue notifies it during the
        // call.
        m_lockDataChange = true;
        m_dataValue->SetValue(m_state);
        m_lockDataChange = false;
    }
    if (m_identifier >= 0 && m_screen) m_screen->OnInteraction(m_identifier, m_state);
}

void UITabSelector::StartTransit() {
    if (m_sections.empty() || !m_selector) return;
    m_transitX = SelectorX(m_state);
    m_velocity = 0;
    SetTransit(true);
}

void UITabSelector::OnDataChanged(const DataValue& /*value*/) {
    if (m_lockDataChange || !m_dataValue) return;
    const int n = Clamped(m_dataValue->GetValueAsInteger());
    if (n == m_state) return;
    m_state = n;
    StartTransit();
}

void UITabSelector::Update() {
    if (!m_inTransit || !m_selector) return;
    glm::vec2 at = m_selector->anchored_position();
    at.x = engine::SmoothDamp(at.x, m_transitX, m_velocity, SMOOTH_TIME, scene().delta_time());
    // Tested after SmoothDamp has updated the velocity, because StartTransit sets it to 0 and an
    // earlier test would end each glide at once.
    if (std::abs(m_velocity) < VELOCITY_SNAP) {
        at.x = m_transitX;
        SetTransit(false);
    }
    m_selector->anchored_position(at);
}

void UITabSelector::Register() { engine::ComponentTypes::Register<UITabSelector>("UITabSelector"); }

}  // namespace sevenfold

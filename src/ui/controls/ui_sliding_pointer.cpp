/*
 * Moves a marker along x to the target chosen by an index and lights that target's toggle.
 * SetPosition starts a glide that Update finishes, while Snap jumps there at once when the
 * component is enabled or its rectangle changes size. SetTransit keeps Update suspended while
 * nothing is moving.
 */
#include "ui/controls/ui_sliding_pointer.h"

#include <algorithm>
#include <cmath>

#include "engine/maths/maths.h"
#include "engine/scene/component_types.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace sevenfold {

void UISlidingPointer::Awake() {
    m_Toggles.clear();
    if (m_toggleTargets) {
        // A target without a toggle still gets a null entry, so that m_Toggles[i] belongs to
        // m_Targets[i].
        for (engine::Object* target : m_Targets)
            m_Toggles.push_back(target ? target->GetComponentInChildren<UIToggle>(true) : nullptr);
    }
    SetTransit(false);
}

void UISlidingPointer::SetTransit(bool transit) {
    m_transit = transit;
    SuspendWork(engine::Work::Update, !transit);
}

float UISlidingPointer::TargetX() const {
    // With three targets, 5 goes to the last and -1 to the first. Callers rule out an empty list
    // beforehand, as clamp needs a lower bound no greater than the upper.
    const int at = std::clamp(m_index, 0, int(m_Targets.size()) - 1);
    return m_Targets[size_t(at)]->transform().position().x;
}

void UISlidingPointer::LightToggles(bool on) {
    for (size_t i = 0; i < m_Toggles.size(); ++i) {
        // Compares the raw index, not the clamped one, so an index out of range lights no toggle.
        if (m_Toggles[i]) m_Toggles[i]->SetState(on && int(i) == m_index);
    }
}

void UISlidingPointer::SetPosition(int index) {
    if (index == m_index) return;
    m_index = index;
    // The index is stored before this test, so a change made while disabled is taken up by Snap in
    // OnEnable.
    if (!is_active_and_enabled() || m_Targets.empty()) return;
    m_velocity = 0;
    SetTransit(true);
    LightToggles(true);
}

void UISlidingPointer::Snap() {
    if (!m_Targets.empty() && object().active_in_hierarchy()) {
        glm::vec3 at = transform().position();
        at.x = TargetX();
        transform().position(at);
        SetTransit(false);
    }
    LightToggles(true);
}

void UISlidingPointer::OnDisable() {
    SetTransit(false);
    LightToggles(false);
}

void UISlidingPointer::Update() {
    if (!m_transit || m_Targets.empty()) return;
    glm::vec3 at = transform().position();
    // Read again on each step, so the glide follows a target that moves.
    const float target = TargetX();
    at.x = engine::SmoothDamp(at.x, target, m_velocity, SMOOTH_TIME, scene().delta_time());
    if (std::abs(m_velocity) < VELOCITY_SNAP) {
        at.x = target;
        SetTransit(false);
    }
    transform().position(at);
}

void UISlidingPointer::Remap(const engine::CopyMap& map) {
    for (auto*& target : m_Targets) map.Remap(target);
    for (auto*& toggle : m_Toggles) map.Remap(toggle);
}

void UISlidingPointer::Register() {
    engine::ComponentTypes::Register<UISlidingPointer>("UISlidingPointer")
        .Property("toggle-targets", &UISlidingPointer::m_toggleTargets)
        // The targets are the children of one object, in order.
        .Reference("targets", [](UISlidingPointer& pointer, engine::Object& holder) {
            pointer.m_Targets.clear();
            for (size_t i = 0; i < holder.child_count(); ++i) pointer.m_Targets.push_back(&holder.child(i));
        });
}

void UISetPointer::Validate() {
    if (m_Pointer) m_Pointer->SetPosition(DataInteger(0));
}

void UISetPointer::Register() { engine::ComponentTypes::Register<UISetPointer>("UISetPointer"); }

}  // namespace sevenfold

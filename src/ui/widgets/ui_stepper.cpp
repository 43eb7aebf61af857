/*
 * Draws a row of steps from three numbers: steps reached, steps just added, and the limit.
 * `UIStepProgress` reads them from a `DataStep` and hands them to `UIStepper::SetSteps`, which
 * stores them and redraws if active; otherwise `OnEnable` draws them later. The delta decides
 * which animations play, and is cleared on disable so that showing the row again does not replay
 * them.
 */
#include "ui/widgets/ui_stepper.h"

#include "data/values/data_list.h"
#include "data/values/data_step.h"
#include "engine/scene/component_types.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"
#include "ui/controls/ui_animation.h"

namespace sevenfold {
namespace {

// Stops the animation from starting by itself when `Redraw` activates its object. Returns null for
// a null object or one without an animation, so callers test the result.
engine::Animation* Prepared(engine::Object* object) {
    if (!object) return nullptr;
    auto* animation = object->GetComponent<engine::Animation>();
    if (animation) {
        animation->play_automatically = false;
        animation->enabled(false);
    }
    return animation;
}

// An animation cut off midway can leave its object scaled or turned, so each redraw starts from
// unit scale and the identity rotation (w comes first in `glm::quat`).
void ResetPose(engine::Object* object) {
    if (!object) return;
    object->transform().local_scale(glm::vec3(1));
    object->transform().local_rotation(glm::quat(1, 0, 0, 0));
}

}  // namespace

void UIStepper::Awake() {
    m_holderAnimations.clear();
    for (engine::Object* holder : m_StepHolders) {
        if (holder) holder->SetActive(false);
        // Null entries are kept too, because `Redraw` uses one index for both the holders and
        // their animations.
        m_holderAnimations.push_back(Prepared(holder));
    }
    if (m_MarkComplete) m_MarkComplete->SetActive(false);
    m_completeAnimation = Prepared(m_MarkComplete);
    m_advanceAnimation = Prepared(m_MarkAdvance);
}

void UIStepper::SetSteps(int steps, int delta, int limit) {
    m_stepValue = steps;
    m_stepDelta = delta;
    m_stepLimit = limit;
    if (is_active_and_enabled()) Redraw();
}

void UIStepper::Redraw() {
    ResetPose(m_MarkAdvance);
    ResetPose(m_MarkComplete);
    for (engine::Object* holder : m_StepHolders) ResetPose(holder);
    const bool live = is_active_and_enabled();
    if (m_MarkComplete) {
        // With no limit set, the holder count stands in: 3 holders are complete at 3 steps.
        // Without a complete mark this branch is skipped and the row stays visible with its steps
        // reached.
        if (m_stepValue >= EffectiveLimit()) {
            for (engine::Object* holder : m_StepHolders) {
                if (holder) holder->SetActive(false);
            }
            m_MarkComplete->SetActive(true);
            if (m_stepDelta > 0 && m_completeAnimation && live) PlayFromStart(*m_completeAnimation);
            // Completion hides the row, so neither the step animations nor the advance animation
            // play.
            return;
        }
        m_MarkComplete->SetActive(false);
    }
    for (size_t i = 0; i < m_StepHolders.size(); ++i) {
        engine::Object* holder = m_StepHolders[i];
        if (!holder) continue;
        const int step = int(i);
        // A limit of 4 on 6 holders hides the last two; a limit of 0 shows the whole row.
        const bool shown = step < m_stepLimit || m_stepLimit == 0;
        holder->SetActive(shown);
        if (!shown) continue;
        const bool reached = step < m_stepValue;
        if (holder->child_count() > 0) holder->child(0).SetActive(!reached);
        if (holder->child_count() > 1) holder->child(1).SetActive(reached);
        // Only the steps just added animate: with value 3 and delta 2, those at indices 1 and 2.
        if (reached && step >= m_stepValue - m_stepDelta && live && m_holderAnimations[i])
            PlayFromStart(*m_holderAnimations[i]);
    }
    if (m_stepDelta > 0 && m_advanceAnimation && live) PlayFromStart(*m_advanceAnimation);
}

void UIStepper::Remap(const engine::CopyMap& map) {
    for (auto*& holder : m_StepHolders) map.Remap(holder);
    map.Remap(m_MarkComplete);
    map.Remap(m_MarkAdvance);
    for (auto*& animation : m_holderAnimations) map.Remap(animation);
    map.Remap(m_completeAnimation);
    map.Remap(m_advanceAnimation);
}

void UIStepper::Register() {
    engine::ComponentTypes::Register<UIStepper>("UIStepper")
        // The step holders are the children of one object, in order.
        .Reference("steps",
                   [](UIStepper& stepper, engine::Object& holder) {
                       stepper.m_StepHolders.clear();
                       for (size_t i = 0; i < holder.child_count(); ++i)
                           stepper.m_StepHolders.push_back(&holder.child(i));
                   })
        .Reference("mark-complete", &UIStepper::m_MarkComplete)
        .Reference("mark-advance", &UIStepper::m_MarkAdvance);
}

void UIStepProgress::Validate() {
    if (!m_dataValue || !m_stepper) return;
    // A negative index means the bound value is itself the step; otherwise the step is the element
    // at that index.
    DataPtr value = m_dataIndex < 0 ? m_dataValue : m_dataValue->GetDataValue(m_dataIndex);
    const auto* step = dynamic_cast<const DataStep*>(value.get());
    if (!step) return;
    m_stepper->SetSteps(step->steps(), step->delta(), step->limit());
}

void UIStepProgress::OnDisable() {
    if (!m_dataValue) return;
    DataPtr value = m_dataIndex < 0 ? m_dataValue : m_dataValue->GetDataValue(m_dataIndex);
    // Both copies of the delta must go: the one in the data would come back with the next
    // `Validate`, and the stepper's own would replay in its `OnEnable`.
    if (auto* step = dynamic_cast<DataStep*>(value.get())) step->ClearDelta();
    if (m_stepper) m_stepper->ClearDelta();
}

void UIStepProgress::Register() { engine::ComponentTypes::Register<UIStepProgress>("UIStepProgress"); }

}  // namespace sevenfold

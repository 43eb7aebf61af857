/*
 * Widgets that each show one integer, and the control that feeds them. `UIValueProvider` collects
 * its consumers, then on each `Validate` reads its integer once and passes it to their `SetValue`.
 * The chain, ladder and round stepper remember the value and draw it again when enabled, while the
 * charger and the pulse act on it only as it arrives.
 */
#include "ui/widgets/ui_value_consumers.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/maths/maths.h"
#include "engine/scene/component_types.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"
#include "ui/controls/ui_animation.h"

namespace sevenfold {

void UIChain::SetValue(int value) {
    m_Value = value;
    for (size_t i = 0; i < m_Elements.size(); ++i) {
        // A value of 2 shows elements 0 and 1; 0 or less hides them all, and a value past the end
        // shows them all.
        if (m_Elements[i]) m_Elements[i]->SetActive(int(i) < value);
    }
}

void UIChain::Remap(const engine::CopyMap& map) {
    for (auto*& element : m_Elements) map.Remap(element);
}

void UIChain::Register() {
    engine::ComponentTypes::Register<UIChain>("UIChain").Reference("elements",
                                                                   [](UIChain& chain, engine::Object& holder) {
                                                                       chain.m_Elements.clear();
                                                                       for (size_t i = 0; i < holder.child_count(); ++i)
                                                                           chain.m_Elements.push_back(&holder.child(i));
                                                                   });
}

// Keeps no value of its own: the slots' active flags are the state. With 3 slots and a value of 2,
// the first two hide their first child and show the rest, and the third does the reverse.
void UICharger::SetValue(int value) {
    for (size_t i = 0; i < object().child_count(); ++i) {
        engine::Object& slot = object().child(i);
        const bool charged = int(i) < value;
        for (size_t c = 0; c < slot.child_count(); ++c) slot.child(c).SetActive(c == 0 ? !charged : charged);
    }
}

void UICharger::Register() { engine::ComponentTypes::Register<UICharger>("UICharger"); }

void UIAnimatePulse::Awake() {
    m_animation = object().GetComponentInChildren<engine::Animation>(true);
    if (!m_animation) return;
    // One beat for each value: a looping clip would go on beating after the value stopped changing.
    m_animation->play_automatically = false;
    m_animation->wrap = engine::WrapMode::Once;
}

// A repeated positive value beats again, as nothing is compared with the last one. A value
// arriving while the widget is inactive is dropped, not played later.
void UIAnimatePulse::SetValue(int value) {
    if (value > 0 && is_active_and_enabled() && m_animation) PlayFromStart(*m_animation);
}

void UIAnimatePulse::Register() { engine::ComponentTypes::Register<UIAnimatePulse>("UIAnimatePulse"); }

void UILadder::Awake() {
    m_runnerAnimate = m_runner ? m_runner->GetComponent<engine::Animation>() : nullptr;
    if (m_runnerAnimate) m_runnerAnimate->play_automatically = false;
    m_Value = 0;
    Redraw(false);
}

void UILadder::SetValue(int value) {
    // Compared before the new value is stored, so the runner animates only when it moves; `Awake`
    // and `OnEnable` redraw without animation.
    const bool changed = value != m_Value;
    m_Value = value;
    Redraw(changed);
}

// Expects the runner to be a child of the holder, so `rungs` counts it too: a runner and 5 rungs
// make 6, and the values 1 to 5 place the marker.
void UILadder::Redraw(bool animate) {
    if (!m_holder || !m_runner) return;
    const int rungs = int(m_holder->child_count());
    if (m_Value <= 0 || m_Value >= rungs) {
        m_runner->SetSiblingIndex(0);
        m_runner->SetActive(false);
        // The runner has just been moved to index 0, so the real rungs start at 1.
        for (int i = 1; i < rungs; ++i) m_holder->child(size_t(i)).SetActive(true);
        if (m_number) m_number->text("");
        return;
    }
    m_runner->SetActive(true);
    // The move must come before the loop below, which reads the new order. For value 3 the runner
    // goes to index 2, pushing the third rung to index 3; that rung is hidden and the runner takes
    // its place.
    m_runner->SetSiblingIndex(size_t(m_Value - 1));
    if (m_number) m_number->text(std::to_string(m_Value));
    for (int i = 0; i < rungs; ++i) {
        engine::Object& rung = m_holder->child(size_t(i));
        if (&rung != m_runner) rung.SetActive(i != m_Value);
    }
    if (animate && m_runnerAnimate) PlayFromStart(*m_runnerAnimate);
}

void UILadder::Remap(const engine::CopyMap& map) {
    map.Remap(m_holder);
    map.Remap(m_runner);
    map.Remap(m_number);
    map.Remap(m_runnerAnimate);
}

void UILadder::Register() {
    engine::ComponentTypes::Register<UILadder>("UILadder")
        .Reference("holder", &UILadder::m_holder)
        .Reference("runner", &UILadder::m_runner)
        .Reference<engine::Text>("number", &UILadder::m_number);
}

void UIRoundStepper::Awake() {
    // Only references the scene left unset are looked up.
    if (!m_filler) m_filler = object().GetComponentInChildren<engine::SpriteImage>(true);
    if (!m_text) m_text = object().GetComponentInChildren<engine::Text>(true);
}

void UIRoundStepper::SetValue(int value) {
    m_Value = value;
    // A limit of 0 or less counts as 1, which keeps the division below valid.
    const int limit = std::max(m_Limit, 1);
    // Text and ring are both held to the limit: 7 with a limit of 5 reads "5/5" with a full ring,
    // and -1 reads "0/5" with an empty one.
    if (m_text) m_text->text(std::to_string(std::clamp(value, 0, limit)) + "/" + std::to_string(limit));
    if (m_filler) m_filler->fill_amount(engine::Clamp01(float(value) / float(limit)));
}

void UIRoundStepper::Remap(const engine::CopyMap& map) {
    map.Remap(m_filler);
    map.Remap(m_text);
}

void UIRoundStepper::Register() {
    engine::ComponentTypes::Register<UIRoundStepper>("UIRoundStepper")
        .Property("limit", &UIRoundStepper::m_Limit)
        .Reference<engine::SpriteImage>("filler", &UIRoundStepper::m_filler)
        .Reference<engine::Text>("text", &UIRoundStepper::m_text);
}

void UIValueProvider::OnInitialize() {
    m_Consumers.clear();
    // Takes a single consumer from the same object. If there is none, the error is logged and
    // `Validate` does nothing until `DeepChildren` finds some.
    if (auto* consumer = GetComponent<UIValueConsumer>())
        m_Consumers.push_back(consumer);
    else
        engine::LogError("UIValueProvider: no consumer, {}", object().name());
}

// Replaces the list rather than adding to it. It has to run after `OnInitialize`, which would
// clear what it found, and the new consumers get their value at the next `Validate`.
UIValueProvider& UIValueProvider::DeepChildren() {
    m_Consumers.clear();
    object().GetComponentsInChildren(m_Consumers, true);
    return *this;
}

void UIValueProvider::Validate() {
    if (!m_dataValue || m_Consumers.empty()) return;
    const int n = DataInteger(0);
    for (UIValueConsumer* consumer : m_Consumers) consumer->SetValue(n);
}

void UIValueProvider::Register() { engine::ComponentTypes::Register<UIValueProvider>("UIValueProvider"); }

}  // namespace sevenfold

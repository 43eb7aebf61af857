/*
 * Steps a displayed number towards its data value, with `Validate` choosing between counting and
 * jumping, and `Update` suspended while there is nothing to count.
 */
#include "ui/widgets/ui_counter.h"

#include <algorithm>
#include <cstdlib>

#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"

namespace sevenfold {

void UICounter::OnInitialize() {
    m_text = GetComponent<engine::Text>();
    m_runner = 0;
    SuspendWork(engine::Work::Update, true);
}

void UICounter::Show(int value) {
    m_runner = value;
    if (m_text) m_text->text(std::to_string(value));
}

void UICounter::Validate() {
    if (!m_dataValue) return;
    const int a = DataInteger(0);
    m_counter = a;
    m_delay = 0;
    // With `m_nozero`, a runner still at 0 jumps straight to the value.
    if (a > 0 && m_runner < a && (m_runner != 0 || !m_nozero)) {
        SuspendWork(engine::Work::Update, false);
        return;
    }
    Show(a);
    SuspendWork(engine::Work::Update, true);
}

void UICounter::Update() {
    if (m_runner == m_counter) {
        SuspendWork(engine::Work::Update, true);
        return;
    }
    if (m_delay > 0) {
        m_delay -= scene().delta_time();
        return;
    }
    // From 0 to 10 the text shows 5, 7, 8, 9, 10; the minimum of 1 closes the last gap, where
    // halving gives 0.
    const int step = std::max(std::abs(m_counter - m_runner) / 2, 1);
    Show(m_runner + (m_counter > m_runner ? step : -step));
    m_delay = STEP_DELAY;
}

void UICounter::Register() { engine::ComponentTypes::Register<UICounter>("UICounter"); }

}  // namespace sevenfold

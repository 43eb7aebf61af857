/*
 * Turns a fraction into the offsets of a fill rectangle. Both setters store the fraction and the
 * full flag, redraw, and then may start a coroutine that replays the fill from empty. That
 * coroutine writes the same `m_Value` the setters do, so the full flag decides whether it may go
 * on.
 */
#include "ui/widgets/ui_progress.h"

#include <algorithm>

#include "engine/maths/maths.h"
#include "engine/scene/component_types.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"
#include "engine/scene/property_text.h"
#include "engine/scene/scene.h"

namespace sevenfold {

void UIProgress::SetValue(int numerator, int denominator) {
    m_Value = denominator > 0 ? engine::Clamp01(float(numerator) / float(denominator)) : 0.0f;
    // Fullness comes from the integers, not the rounded fraction; the second test keeps 0 of 0
    // from counting as full.
    m_full = numerator >= denominator && numerator > 0;
    Redraw();
    StartRefill();
}

void UIProgress::SetValue(float value) {
    m_Value = engine::Clamp01(value);
    m_full = m_Value >= 1;
    Redraw();
    StartRefill();
}

void UIProgress::Redraw() {
    // The "value" property stores its number unclamped, so the range is enforced here before use.
    m_Value = engine::Clamp01(m_Value);
    if (m_MarkFull) m_MarkFull->SetActive(m_full);
    if (!m_FillRect) return;
    engine::Object& fill = m_FillRect->object();
    if (!m_showzero && engine::Approximately(m_Value, 0)) {
        fill.SetActive(false);
        return;
    }
    fill.SetActive(true);
    const int axis = m_vertical ? 1 : 0;
    const engine::Object* parent = fill.parent();
    const auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    const float length = parentRect ? (axis == 1 ? parentRect->rect().height() : parentRect->rect().width()) : 0;
    if (length < 0) return;
    // On a 200 long parent, 0.05 gives 10, which is raised to 15 unless `m_showzero` is set.
    const float filled = std::max(length * m_Value, m_showzero ? 0.0f : MIN_SIZE);
    glm::vec2 low = m_FillRect->offset_min();
    glm::vec2 high = m_FillRect->offset_max();
    // With length 200 and 50 filled, the offsets are 0 and -150, or 150 and 0 from the other end.
    // The other axis keeps its offsets.
    if (m_RightToLeft) {
        low[axis] = length - filled;
        high[axis] = 0;
    } else {
        low[axis] = 0;
        high[axis] = -(length - filled);
    }
    m_FillRect->offset_min(low);
    m_FillRect->offset_max(high);
}

void UIProgress::StartRefill() {
    if (!m_animate || !m_full || !object().active_in_hierarchy()) return;
    // Two running refills would both write `m_Value`.
    StopRoutine(m_refill);
    m_refill = StartRoutine(Refill());
}

engine::Routine UIProgress::Refill() {
    m_Value = 0;
    Redraw();
    co_await engine::NextFrame();
    float t = 0;
    while (t < REFILL_TIME) {
        // A setter that makes the bar no longer full does not stop this routine, so it must leave
        // here without overwriting the new value.
        if (!m_full) co_return;
        m_Value = engine::Clamp01(t / REFILL_TIME);
        Redraw();
        co_await engine::NextFrame();
        t += scene().delta_time();
    }
    if (!m_full) co_return;
    // The loop ends once `t` reaches `REFILL_TIME`, so the last fraction it drew was below 1.
    m_Value = 1;
    Redraw();
}

void UIProgress::Remap(const engine::CopyMap& map) {
    map.Remap(m_FillRect);
    map.Remap(m_MarkFull);
}

void UIProgress::Register() {
    engine::ComponentTypes::Register<UIProgress>("UIProgress")
        .Reference<engine::RectTransform>("fill", &UIProgress::m_FillRect)
        .Reference("mark-full", &UIProgress::m_MarkFull)
        .Property("right-to-left", &UIProgress::m_RightToLeft)
        .Property("vertical", &UIProgress::m_vertical)
        .Property("show-zero", &UIProgress::m_showzero)
        .Property("animate", &UIProgress::m_animate)
        .Property("value", [](UIProgress& bar, std::string_view text) {
            const auto value = engine::property_text::Float(text);
            if (value) bar.m_Value = *value;
            return value.has_value();
        });
}

}  // namespace sevenfold

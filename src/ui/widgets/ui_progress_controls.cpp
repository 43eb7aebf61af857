/*
 * Controls that turn bound data into a numerator and denominator for a `UIProgress` found at
 * initialisation. Each refresh goes through `Validate`, which leaves the bar as it was when the
 * data or the bar is absent.
 */
#include "ui/widgets/ui_progress_controls.h"

#include "engine/scene/component_types.h"
#include "engine/scene/object.h"

namespace sevenfold {

void UIRangeProgress::Duplicate(const UIControl& original) {
    UIControl::Duplicate(original);
    // The copy shares the same list object; its bar is not copied, since `OnInitialize` looks up
    // its own.
    if (const auto* source = dynamic_cast<const UIRangeProgress*>(&original))
        SetDataList(source->m_dataList, source->m_descend);
}

void UIRangeProgress::Validate() {
    if (!m_dataList || !m_dataValue || !m_progress) return;
    const int i = m_dataIndex;
    if (i < 0 || i >= m_dataList->Count()) return;
    const int v = m_dataValue->GetValueAsInteger();
    int lower = 0;
    // The lower bound is the neighbouring smaller threshold, or 0 past the end. For 10, 30, 60 at
    // index 1, a value of 20 gives 10 of 20, half a bar; descending, 60, 30, 10 gives the same.
    if (m_descend)
        lower = i + 1 < m_dataList->Count() ? m_dataList->GetValueAsInteger(i + 1) : 0;
    else
        lower = i > 0 ? m_dataList->GetValueAsInteger(i - 1) : 0;
    const int upper = m_dataList->GetValueAsInteger(i);
    m_progress->SetValue(v - lower, upper - lower);
}

void UIRangeProgress::Register() { engine::ComponentTypes::Register<UIRangeProgress>("UIRangeProgress"); }

void UIRelativeProgress::Duplicate(const UIControl& original) {
    UIControl::Duplicate(original);
    if (const auto* source = dynamic_cast<const UIRelativeProgress*>(&original)) {
        // A source without a divisor leaves the copy's own in place.
        if (source->m_divisor) m_divisor = source->m_divisor;
        m_denominator = source->m_denominator;
    }
}

void UIRelativeProgress::Validate() {
    if (!m_dataValue || !m_progress) return;
    if (m_divisor) m_denominator = DataValue::GetInt(m_divisor.get(), m_dataIndex, m_denominator);
    m_progress->SetValue(DataInteger(0), m_denominator);
}

void UIRelativeProgress::Register() { engine::ComponentTypes::Register<UIRelativeProgress>("UIRelativeProgress"); }

}  // namespace sevenfold

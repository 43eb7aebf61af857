/*
 * Slides a window of reused row widgets over a longer list. OnInitialize measures the row pitch
 * and clones the template until the view is covered; ValidateIndexes then binds the rows to
 * consecutive list positions from m_headIndex. While the content scrolls, ValidatePosition moves
 * one end row per call, and the sibling order, m_Elements, m_headIndex and the content's position
 * must change together in that step. The focus code uses the same row arithmetic to open on a
 * position, to tell on which side it lies and to glide to it.
 */
#include "ui/scroll/ui_scroll_strip.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/layout_group.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object.h"
#include "engine/scene/weak.h"

namespace sevenfold {

void UIScrollStrip::OnInitialize() {
    UIScrollPanel::OnInitialize();
    m_heightView = ViewHeight();
    m_paddingTop = 0;
    m_headIndex = 0;
    m_Elements.clear();
    UIContainer* first = RowTemplate();
    if (!first) return;
    m_root = first->object().parent();
    const auto* rect = first->rectTransform();
    m_heightUnit = rect ? rect->rect().height() : 1;
    if (const auto* column = m_root->GetComponent<engine::ColumnLayout>()) {
        // Spacing belongs to the pitch: one shift must move the content by a row and its gap, or
        // the rows would drift.
        m_heightUnit += column->spacing;
        m_paddingTop = column->padding_top();
    }
    if (m_heightUnit <= 0) m_heightUnit = 1;
    // A planned height of 500 with a pitch of 120 gives ceil(4.17) = 5, plus 2, so 7 rows. The
    // pitch was made positive above, which keeps this division valid.
    const size_t wanted = size_t(std::ceil(PlannedHeight() / m_heightUnit)) + 2;
    m_Elements.push_back(first);
    while (m_Elements.size() < wanted) m_Elements.push_back(&first->Clone());
    ValidateIndexes();
}

UIScrollStrip& UIScrollStrip::SetFocusIndex(std::shared_ptr<DataInt> focus, bool center) {
    m_dataFocus = std::move(focus);
    m_focusCenter = center;
    return *this;
}

UIScrollStrip& UIScrollStrip::SetNavigation(std::shared_ptr<DataInt> navigate, UIEvent& event) {
    m_dataNavigate = std::move(navigate);
    // The event outlives any scene, so its handler holds the strip weakly.
    event.AddHandler([strip = engine::Weak<UIScrollStrip>(*this)](int argument) {
        if (UIScrollStrip* alive = strip.get()) alive->OnNavigation(argument);
    });
    return *this;
}

void UIScrollStrip::OnShown() {
    ValidateIndexes();
    if (m_dataNavigate) m_dataNavigate->SetValue(0);
}

// Needs m_dataFocus to be set. For an empty list the upper bound stays 0, so std::clamp never gets
// crossed bounds.
int UIScrollStrip::ClampedFocus() const { return std::clamp(m_dataFocus->valueOf(), 0, std::max(count() - 1, 0)); }

void UIScrollStrip::ValidateHeadIndex() {
    m_headIndex = 0;
    // Puts the focus near the middle row: with 20 entries, 7 rows and focus 10 the head is 10 - 3
    // = 7, within 0 to 13.
    if (m_dataFocus && m_dataValue)
        m_headIndex = std::clamp(ClampedFocus() - int(m_Elements.size()) / 2, 0, maxHeadIndex());
}

void UIScrollStrip::ValidateIndexes() {
    ValidateHeadIndex();
    int i = m_headIndex;
    const int n = count();
    for (UIContainer* element : m_Elements) {
        if (i < n) {
            element->Show();
            element->SetDataIndex(i++);
        } else {
            element->Hide();
        }
    }
}

float UIScrollStrip::ClampOffset(float offset) const { return std::clamp(offset, -m_heightUnit, m_heightUnit); }

int UIScrollStrip::RowsCrossed() const {
    // Floor, not truncation, makes a small move above the padding count as -1 and not as 0.
    return int(std::floor((shiftDelta() + scrollpos() - m_paddingTop) / m_heightUnit));
}

void UIScrollStrip::ValidatePosition() {
    const int k = RowsCrossed();
    // Without a template row m_Elements is empty and OnInitialize leaves m_root unset, so the
    // shifts must not be reached.
    if (k == 0 || m_Elements.empty()) return;
    if (k < 0 && m_headIndex > 0)
        ShiftUp();
    else if (k > 0 && m_headIndex < maxHeadIndex())
        ShiftDown();
    if (m_dataNavigate) {
        const int out = GetFocusElementOut();
        if (m_dataNavigate->valueOf() != out) m_dataNavigate->SetValue(out);
    }
}

void UIScrollStrip::ShiftDown() {
    m_root->child(0).SetAsLastSibling();
    ShiftPosition(-m_heightUnit);
    ++m_headIndex;
    std::rotate(m_Elements.begin(), m_Elements.begin() + 1, m_Elements.end());
    // The head has already advanced: head 3 with 7 rows gives the recycled row position 9.
    m_Elements.back()->SetDataIndex(m_headIndex + int(m_Elements.size()) - 1);
}

void UIScrollStrip::ShiftUp() {
    m_root->child(m_root->child_count() - 1).SetAsFirstSibling();
    ShiftPosition(m_heightUnit);
    --m_headIndex;
    std::rotate(m_Elements.rbegin(), m_Elements.rbegin() + 1, m_Elements.rend());
    m_Elements.front()->SetDataIndex(m_headIndex);
}

void UIScrollStrip::SetInitialPosition() {
    if (rectTransform()) m_heightView = ViewHeight();
    if (m_dataFocus && scrollable() && !m_Elements.empty()) {
        const int at = std::clamp(ClampedFocus() - m_headIndex, 0, int(m_Elements.size()) - 1);
        if (const auto* rect = m_Elements[size_t(at)]->rectTransform()) {
            SetTargetPosition(*rect, m_focusCenter);
            return;
        }
    }
    SetNormalizedPosition(0);
}

int UIScrollStrip::GetFocusElementOut() const {
    if (!m_dataFocus || m_Elements.empty() || !scrollable()) return 0;
    const int k = RowsCrossed();
    const int v = int(std::ceil(m_heightView / m_heightUnit));
    const int f = ClampedFocus();
    // With head 4, one row crossed and five rows in view, focus 4 returns 1, focus 5 to 10 returns
    // 0 and focus 11 returns -1.
    if (f < k + m_headIndex) return 1;
    if (k + m_headIndex + v < f) return -1;
    return 0;
}

void UIScrollStrip::OnNavigation(int /*argument*/) {
    if (m_dataNavigate) m_dataNavigate->SetValue(0);
    if (GetFocusElementOut() == 0 || m_Elements.empty()) return;
    // ValidateIndexes moves the head to the focus, so the old head is kept to choose the edge
    // below.
    const int head = m_headIndex;
    ValidateIndexes();
    const int f = ClampedFocus();
    const int at = std::clamp(f - m_headIndex, 0, int(m_Elements.size()) - 1);
    if (const auto* rect = m_Elements[size_t(at)]->rectTransform()) GlideToTarget(*rect, m_focusCenter);
    SetEdgedPosition(f < head ? 1 : -1);
}

void UIScrollStrip::Register() { engine::ComponentTypes::Register<UIScrollStrip>("UIScrollStrip"); }

}  // namespace sevenfold

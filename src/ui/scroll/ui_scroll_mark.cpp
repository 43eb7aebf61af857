/*
 * Ties a section index in m_dataValue to the scroll position. Once layout is done,
 * SetInitialPosition() measures where the bookmarks' edges lie as scroll positions.
 * ValidatePosition() compares the current position with these and writes the index, while
 * OnDataChanged() takes an index from outside and glides to its bookmark. m_markIndex holds the
 * last index handled and keeps the two directions from answering each other.
 */
#include "ui/scroll/ui_scroll_mark.h"

#include <algorithm>

#include "engine/scene/component_types.h"
#include "engine/scene/object.h"

namespace sevenfold {

void UIScrollMark::OnInitialize() {
    UIScrollPanel::OnInitialize();
    m_bookmarks.clear();
    if (!m_rectContent) return;
    engine::Object& content = m_rectContent->object();
    for (size_t i = 0; i < content.child_count(); ++i) {
        engine::Object& child = content.child(i);
        if (!child.name().starts_with(BOOKMARK_PREFIX)) continue;
        if (auto* rect = child.GetComponent<engine::RectTransform>()) m_bookmarks.push_back(rect);
    }
}

// The scroll position that brings an edge to where the content's top sits when unscrolled. With
// shiftDelta() at 500, an edge 300 below the content's top gives -(500 - 300) = -200, which is 300
// on from the start at -500.
float UIScrollMark::Measure(const engine::RectTransform& bookmark, bool top) const {
    const engine::Rect& rect = bookmark.rect();
    const glm::vec3 edge = bookmark.transform().TransformPoint({0, top ? rect.max().y : rect.min().y, 0});
    const glm::vec3 head = m_rectContent->transform().TransformPoint({0, m_rectContent->rect().max().y, 0});
    const float d = m_rectContent->transform().InverseTransformVector(edge - head).y;
    return -(shiftDelta() + d);
}

float UIScrollMark::MarkPosition() const {
    if (m_markIndex < 0 || m_posMarkTop.empty()) return -shiftDelta();
    // Past the last bookmark (all of them scrolled by) stands for the last one.
    return m_posMarkTop[size_t(std::min(m_markIndex, bookmarks() - 1))];
}

void UIScrollMark::SetInitialPosition() {
    if (!m_dataValue || !scrollable() || m_bookmarks.empty()) {
        SetNormalizedPosition(0);
        return;
    }
    m_posMarkTop.clear();
    m_posMarkBot.clear();
    for (const auto* bookmark : m_bookmarks) {
        m_posMarkTop.push_back(Measure(*bookmark, true));
        m_posMarkBot.push_back(Measure(*bookmark, false));
    }
    // The upper bound is the count itself, the index that ValidatePosition() gives when the last
    // bookmark has gone by.
    m_markIndex = std::clamp(m_dataValue->GetValueAsInteger(), 0, bookmarks());
    SetPosition(MarkPosition());
}

void UIScrollMark::ValidatePosition() {
    if (!m_dataValue || !scrollable() || m_posMarkTop.empty()) return;
    const float pos = scrollpos();
    // Finds the last bookmark in the leading run whose bottom has passed, so bookmarks have to be
    // ordered from top to bottom. Bottoms at -300, 100 and 400 with pos at 150 give a = 1 and b =
    // 2.
    int a = -1;
    while (a + 1 < int(m_posMarkBot.size()) && m_posMarkBot[size_t(a + 1)] <= pos) ++a;
    int b = a + 1;
    const auto* own = rectTransform();
    const float height = own ? own->rect().height() : 0;
    // The next bookmark does not count while its top is still below the view.
    if (b < int(m_posMarkTop.size()) && m_posMarkTop[size_t(b)] > pos + height) b = a;
    if (b == m_markIndex) return;
    // Stored before the write: if the change comes back through OnDataChanged(), an index in range
    // compares equal and starts no glide.
    m_markIndex = b;
    m_dataValue->SetValue(b);
}

void UIScrollMark::OnDataChanged(const DataValue& /*value*/) {
    // A change that arrives before the layout is not lost, as SetInitialPosition() reads the value
    // itself.
    if (!builded() || !scrollable() || m_posMarkTop.empty() || !m_dataValue) return;
    const int v = std::clamp(m_dataValue->GetValueAsInteger(), 0, bookmarks());
    if (v == m_markIndex) return;
    m_markIndex = v;
    StartGlide(MarkPosition());
}

void UIScrollMark::Register() { engine::ComponentTypes::Register<UIScrollMark>("UIScrollMark"); }

}  // namespace sevenfold

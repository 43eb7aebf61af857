/*
 * Shows a long list through a fixed window of cells, where m_headRow is the list row held by the
 * first cells. OnInitialize() clones enough cells for the view, and ValidateIndexes() gives them
 * their identifiers. While scrolling, ValidatePosition() moves one row of cells from one end to
 * the other and shifts the content back by a row height, so the picture stays still. The order of
 * m_Elements has to match the sibling order under m_root, since both are rotated together.
 */
#include "ui/scroll/ui_scroll_grid.h"

#include <algorithm>
#include <cmath>

#include "data/values/data_list.h"
#include "engine/canvas/layout_group.h"
#include "engine/core/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object.h"

namespace sevenfold {

void UIScrollGrid::OnInitialize() {
    UIScrollPanel::OnInitialize();
    const auto* own = rectTransform();
    m_heightView = ViewHeight();
    m_widthView = own ? own->rect().width() : 0;
    m_paddingTop = 0;
    m_headRow = 0;
    m_Elements.clear();
    UIContainer* first = RowTemplate();
    if (!first) return;
    m_root = first->object().parent();
    const auto* grid = m_root->GetComponent<engine::GridLayoutGroup>();
    if (!grid) {
        engine::LogError("A scrolling grid needs a grid layout: {}", object().path());
        return;
    }
    m_paddingTop = grid->padding_top();
    m_heightUnit = std::max(grid->cell_size.y + grid->cell_spacing.y, 1.0f);
    // Without a set column count, as many cells as fit: a width of 500 with cells of 90 and
    // spacing of 10 gives 510 / 100, so 5. The spacing is added once because the last cell needs
    // none after it.
    m_rowSize =
        grid->columns > 0
            ? grid->columns
            : int(std::floor((m_widthView + grid->cell_spacing.x) / (grid->cell_size.x + grid->cell_spacing.x)));
    m_rowSize = std::max(m_rowSize, 1);
    // Two rows more than the height needs: 900 high with a row unit of 200 gives 5 + 2 rows, or 28
    // cells at 4 a row.
    const size_t wanted = size_t(m_rowSize) * (size_t(std::ceil(PlannedHeight() / m_heightUnit)) + 2);
    m_Elements.push_back(first);
    while (m_Elements.size() < wanted) m_Elements.push_back(&first->Clone());
    ValidateIndexes();
}

// The first head row whose window reaches the end of the list: 50 items, 28 cells and 4 a row give
// 22 / 4, rounded up to 6. A list shorter than the window gives 0.
int UIScrollGrid::maxHeadRow() const {
    return std::max(int(std::ceil(float(count() - int(m_Elements.size())) / float(m_rowSize))), 0);
}

int UIScrollGrid::FocusPosition() const {
    if (!m_dataFocus || !m_dataValue) return 0;
    const auto* list = dynamic_cast<const DataList*>(m_dataValue.get());
    const int found = list ? list->FindIndexOf(m_dataFocus->valueOf()) : -1;
    return std::max(found, 0);
}

void UIScrollGrid::ValidateHeadIndex() {
    m_headRow = 0;
    if (m_dataFocus && m_dataValue) m_headRow = std::clamp(FocusPosition() / m_rowSize, 0, maxHeadRow());
}

void UIScrollGrid::ValidateIndexes() {
    ValidateHeadIndex();
    int p = m_headRow * m_rowSize;
    const int n = count();
    for (UIContainer* element : m_Elements) {
        if (p < n) {
            element->SetDataIndex(IdAt(p++));
            element->Show();
        } else {
            element->Hide();
        }
    }
}

// Limits one step to one row, because ValidatePosition() recycles at most one row a call.
float UIScrollGrid::ClampOffset(float offset) const { return std::clamp(offset, -m_heightUnit, m_heightUnit); }

void UIScrollGrid::ValidatePosition() {
    // The sum is the distance scrolled from the top. With padding 20 and unit 200, a distance of
    // 230 gives k = 1; after RowDown() it is 30 and k is 0.
    const int k = int(std::floor((shiftDelta() + scrollpos() - m_paddingTop) / m_heightUnit));
    if (k == 0 || m_Elements.empty()) return;
    if (k < 0 && m_headRow > 0)
        RowUp();
    else if (k > 0 && m_headRow < maxHeadRow())
        RowDown();
}

void UIScrollGrid::RowDown() {
    const int n = count();
    const int elements = int(m_Elements.size());
    for (int step = 0; step < m_rowSize; ++step) {
        m_root->child(0).SetAsLastSibling();
        std::rotate(m_Elements.begin(), m_Elements.begin() + 1, m_Elements.end());
        UIContainer& element = *m_Elements.back();
        // m_headRow is raised after the loop, so this counts on from the end of the old window.
        // Cells past the end of the list are moved too, but hidden, which keeps the rows whole.
        const int position = elements + m_headRow * m_rowSize + step;
        if (position < n) {
            element.SetDataIndex(IdAt(position));
            element.Show();
        } else {
            element.Hide();
        }
    }
    ShiftPosition(-m_heightUnit);
    ++m_headRow;
}

void UIScrollGrid::RowUp() {
    // The last position before the window. For head row 2 at 4 a row it is 7; positions 7, 6, 5, 4
    // go to the front in turn and end up in rising order.
    const int a = m_headRow * m_rowSize - 1;
    if (a < 0) return;
    for (int i = 0; a - i >= 0 && i < m_rowSize; ++i) {
        m_root->child(m_root->child_count() - 1).SetAsFirstSibling();
        std::rotate(m_Elements.rbegin(), m_Elements.rbegin() + 1, m_Elements.rend());
        UIContainer& element = *m_Elements.front();
        element.SetDataIndex(IdAt(a - i));
        element.Show();
    }
    ShiftPosition(m_heightUnit);
    --m_headRow;
}

void UIScrollGrid::SetInitialPosition() {
    if (rectTransform()) m_heightView = ViewHeight();
    if (m_dataFocus && scrollable() && !m_Elements.empty()) {
        const int at = std::clamp(FocusPosition() - m_headRow * m_rowSize, 0, int(m_Elements.size()) - 1);
        if (const auto* rect = m_Elements[size_t(at)]->rectTransform()) {
            const glm::vec3 corner = rect->transform().TransformPoint({0, rect->rect().max().y, 0});
            const glm::vec3 top = m_rectContent->transform().TransformPoint({0, m_rectContent->rect().max().y, 0});
            const float d = m_rectContent->transform().InverseTransformVector(corner - top).y;
            // A focused cell 420 below the content's top, with padding 20, scrolls the content by
            // 400, leaving the padding above the cell.
            SetPosition(-(shiftDelta() + d + m_paddingTop));
            return;
        }
    }
    SetNormalizedPosition(0);
}

void UIScrollGrid::Register() { engine::ComponentTypes::Register<UIScrollGrid>("UIScrollGrid"); }

}  // namespace sevenfold

#pragma once

#include <vector>

#include "ui/scroll/ui_scroll_panel.h"

namespace sevenfold {

/// A scroller over fixed content with bookmarks (the content's children whose names begin with "#"), bound to a
/// section index both ways: scrolling writes the section in view, and a new section glides to its bookmark. An
/// index past the last bookmark stands for the last one.
class UIScrollMark final : public UIScrollPanel {
public:
    static constexpr char BOOKMARK_PREFIX = '#';

    size_t bookmarkCount() const { return m_bookmarks.size(); }
    static void Register();

protected:
    void OnInitialize() override;
    void OnDataChanged(const DataValue& value) override;
    void SetInitialPosition() override;
    void ValidatePosition() override;

private:
    int bookmarks() const { return int(m_bookmarks.size()); }
    float MarkPosition() const;
    float Measure(const engine::RectTransform& bookmark, bool top) const;

    std::vector<engine::RectTransform*> m_bookmarks;
    std::vector<float> m_posMarkTop;
    std::vector<float> m_posMarkBot;
    int m_markIndex = -1;
};

}  // namespace sevenfold

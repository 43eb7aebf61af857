#pragma once

#include <memory>
#include <vector>

#include "data/values/data_int.h"
#include "ui/controls/ui_container.h"
#include "ui/scroll/ui_scroll_panel.h"
#include "ui/ui_event.h"

namespace sevenfold {

/// A one-column list over a list value that recycles a fixed set of rows (the view's worth and two more): as the
/// content scrolls past a row, the row at one end moves to the other, takes the next list position, and the content
/// moves back by one row, so scrolling never allocates. It can open on a focused position and point the way to it.
class UIScrollStrip final : public UIScrollPanel {
public:
    UIScrollStrip& SetFocusIndex(std::shared_ptr<DataInt> focus, bool center);
    UIScrollStrip& SetNavigation(std::shared_ptr<DataInt> navigate, UIEvent& event);

    int headIndex() const { return m_headIndex; }
    const std::vector<UIContainer*>& elements() const { return m_Elements; }
    void OnNavigation(int argument);
    static void Register();

protected:
    void OnInitialize() override;
    void OnShown() override;
    void SetInitialPosition() override;
    float ClampOffset(float offset) const override;
    void ValidatePosition() override;

private:
    int count() const { return m_dataValue ? m_dataValue->GetValueAsInteger() : 0; }
    int maxHeadIndex() const { return std::max(count() - int(m_Elements.size()), 0); }
    int ClampedFocus() const;
    int RowsCrossed() const;
    void ValidateHeadIndex();
    void ValidateIndexes();
    void ShiftDown();
    void ShiftUp();
    int GetFocusElementOut() const;

    engine::Object* m_root = nullptr;
    float m_heightUnit = 1;
    float m_heightView = 0;
    float m_paddingTop = 0;
    std::vector<UIContainer*> m_Elements;
    int m_headIndex = 0;
    std::shared_ptr<DataInt> m_dataFocus;
    bool m_focusCenter = false;
    std::shared_ptr<DataInt> m_dataNavigate;
};

}  // namespace sevenfold

#pragma once

#include <memory>
#include <vector>

#include "data/values/data_int.h"
#include "ui/controls/ui_container.h"
#include "ui/scroll/ui_scroll_panel.h"

namespace sevenfold {

/// A grid over a list of item identifiers that recycles a fixed set of cells a whole row at a time, like the strip;
/// each cell's index is the identifier at its list position. It opens on the row of a focused identifier.
class UIScrollGrid final : public UIScrollPanel {
public:
    UIScrollGrid& SetFocusIndex(std::shared_ptr<DataInt> focus) {
        m_dataFocus = std::move(focus);
        return *this;
    }
    int headRow() const { return m_headRow; }
    int rowSize() const { return m_rowSize; }
    const std::vector<UIContainer*>& elements() const { return m_Elements; }
    static void Register();

protected:
    void OnInitialize() override;
    void OnShown() override { ValidateIndexes(); }
    void SetInitialPosition() override;
    float ClampOffset(float offset) const override;
    void ValidatePosition() override;

private:
    int count() const { return m_dataValue ? m_dataValue->GetValueAsInteger() : 0; }
    int IdAt(int position) const { return m_dataValue->GetValueAsInteger(position); }
    int maxHeadRow() const;
    int FocusPosition() const;
    void ValidateHeadIndex();
    void ValidateIndexes();
    void RowDown();
    void RowUp();

    engine::Object* m_root = nullptr;
    float m_paddingTop = 0;
    float m_heightView = 0;
    float m_widthView = 0;
    float m_heightUnit = 1;
    int m_rowSize = 1;
    std::vector<UIContainer*> m_Elements;
    int m_headRow = 0;
    std::shared_ptr<DataInt> m_dataFocus;
};

}  // namespace sevenfold

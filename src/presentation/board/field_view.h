#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "battle/board/field_view.h"
#include "battle/board/grid_items.h"
#include "data/point.h"
#include "engine/scene/component.h"
#include "ids/effect_id.h"
#include "presentation/board/recycle_cache.h"

namespace sevenfold {

class EffectDriver;
class VisualEffect;
class Item;
class ItemView;

/// Where the battle screen wants the board: a layout placeholder whose world centre the board sits on, and which
/// reports every later change of its layout. The interface implements it.
class BoardPlace {
public:
    virtual ~BoardPlace() = default;
    virtual glm::vec3 GetWorldCenterPos() const = 0;
    /// The handler called after each change of the placeholder's layout; none removes it.
    virtual void handlerChange(std::function<void(BoardPlace*)> handler) = 0;
};

/// One cell's background: two variant children (whose turn it is) and an optional marker above the piece. Cells
/// alternate like a chessboard: on odd cells a variant drawn as "..._a" shows "..._b".
class CellView final : public engine::Component {
public:
    CellView& Create(int x, int y, engine::Object* marker);
    /// Shows variant `type` after `delay` seconds, unless it is already showing.
    void SetType(int type, float delay);
    engine::Object* marker() const { return m_marker; }

private:
    engine::Routine Switch(int type, float delay);
    std::array<engine::Object*, 2> m_types{};
    engine::Object* m_marker = nullptr;
};

/// The visible 7 x 7 board of a battle, on its own object "FieldView": it places itself on the battle screen's
/// placeholder, builds the cells, hands out pooled piece views by kind, keeps the busy mask (bit x + 7y while the
/// piece of cell (x, y) animates) and starts effects on cells. Board-local space has one unit per cell; the board
/// is never turned or scaled, so a world point is the board's position plus the local one.
class FieldView final : public engine::Component {
public:
    static constexpr float EFFECT_Z_DIST = -5.0f;
    static constexpr int CELLS = 7;

    FieldView();
    FieldView(const FieldView&) = delete;
    FieldView& operator=(const FieldView&) = delete;

    void Initialize(BoardPlace* placeHolder, const std::optional<CellPattern>& pattern, EffectDriver* effectDriver);
    void AdjustPlace(BoardPlace* placeHolder);
    void Close();
    void OnEnable() override;

    ItemView& CreateItemView(Item& item);
    void RecycleItemView(ItemView& itemView);
    void SetBusy(int orderIndex, bool isBusy);
    bool isBusy() const { return m_busyFlags != 0; }
    uint64_t busyFlags() const { return m_busyFlags; }
    void ActivateCell(int x, int y, float chain);
    glm::vec3 GridToWorld(int gridX, int gridY) const;
    glm::vec3 GetCenterPos() const;
    void SetCellsColor(int type);
    void ShowHandPointer(Point src, Point dst);

    VisualEffect* ShowEffect(EffectId effectId, int variant);
    VisualEffect* ShowEffect(EffectId effectId, int gridX, int gridY, int variant);
    VisualEffect* ShowEffect(EffectId effectId, glm::vec3 src, int gridX, int gridY);
    VisualEffect* ShowEffect(EffectId effectId, const engine::Transform* anchor, int gridX, int gridY);
    VisualEffect* ShowEffect(EffectId effectId, int srcX, int srcY, int dstX, int dstY);

    EffectDriver* effects = nullptr;
    CellView& cell(int x, int y) { return *m_cellViews[static_cast<size_t>(x)][static_cast<size_t>(y)]; }
    const RecycleCache<ItemView>& pool() const { return m_itemviewCache; }

private:
    void CreateCells(const std::optional<CellPattern>& pattern);

    RecycleCache<ItemView> m_itemviewCache;
    BoardPlace* m_place = nullptr;
    std::array<std::array<CellView*, CELLS>, CELLS> m_cellViews{};
    uint64_t m_busyFlags = 0;
};

/// The board view as the battle holds it: it owns the board's object (destroying it with itself) and passes the
/// battle's calls on to the component.
class FieldViewLink final : public IFieldView {
public:
    explicit FieldViewLink(FieldView& view);
    ~FieldViewLink() override;
    FieldViewLink(const FieldViewLink&) = delete;
    FieldViewLink& operator=(const FieldViewLink&) = delete;

    FieldView* view() const { return m_view.get(); }

    bool isBusy() const override;
    std::shared_ptr<IItemView> CreateItemView(Item& item) override;
    std::shared_ptr<IVisualEffect> ShowEffect(EffectId effect, int variant) override;
    std::shared_ptr<IVisualEffect> ShowEffect(EffectId effect, int x, int y, int variant) override;
    std::shared_ptr<IVisualEffect> ShowEffect(EffectId effect, Point from, Point to) override;
    std::shared_ptr<IVisualEffect> ShowEffect(EffectId effect, glm::vec3 from, int x, int y) override;
    void ShowHandPointer(Point src, Point dst) override;
    void SetCellsColor(int handIndex) override;
    void ActivateCell(int x, int y, float chain) override;
    glm::vec3 GridToWorld(glm::vec3 local) const override;
    void Activate() override;
    void Close() override;

private:
    engine::Weak<FieldView> m_view;
};

}  // namespace sevenfold

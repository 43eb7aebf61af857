#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "battle/board/item_traits.h"
#include "battle/board/item_view.h"
#include "data/point.h"
#include "ids/item_type.h"

namespace sevenfold {

class GridItems;

/// One piece on the board. The rules decide by its colour, its kind, its cell and the marks that run detection and
/// welding leave on it; what it does when collected is its own `ProcessCollect`. Shared by the grid, the collected
/// list and its view, so a collected piece lives until it has been scored, and a piece's view keeps it until the
/// view's last animation has ended.
class Item : public std::enable_shared_from_this<Item> {
public:
    Item(int x, int y, int color);
    virtual ~Item() = default;
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    /// Creates the piece for a kind; plain kinds and `MaxValue` give a plain piece of `color`.
    static std::shared_ptr<Item> CreateInstance(int x, int y, int color, ItemType type, int skillColor);
    virtual bool weldable() const { return false; }
    virtual bool regular() const { return false; }
    virtual int score() const { return 1; }
    virtual ItemType convertTo() const { return ItemType::MaxValue; }
    virtual bool abilityTarget() const { return true; }
    /// The bottom-row hook, run after every fall; true when it fired.
    virtual bool ProcessJagged(GridItems& grid);
    virtual void SetView(std::shared_ptr<IItemView> itemView);
    /// Collects the piece and starts its board effect and its removal.
    virtual void ProcessCollect(GridItems& grid, float chain) = 0;

    ItemType typeId() const { return traits->type; }
    void SetPos(int px, int py) {
        x = px;
        y = py;
    }
    Point pos() const { return {x, y}; }
    void SetCollected(float chain);

    const int color;
    int x = 0;
    int y = 0;
    const ItemTraits* traits = nullptr;
    std::shared_ptr<IItemView> view;
    bool collect = false;
    /// The next piece of its run, 0 along the row, 1 along the column.
    std::array<Item*, 2> shapeNext{};
    /// Bit 0: in a row run; bit 1: in a column run; 3: at a crossing.
    int shapeFlags = 0;
    bool swapped = false;
    int welding = 0;
    Point posweld = Point::Undefined;
};

/// The colour index by which a piece is shown: the local side's colour is 0, the other side's 1.
int ItemColorIndex(int color, int skillColor);

class ItemRegular : public Item {
public:
    ItemRegular(int x, int y, int color, int skillColor);
    bool weldable() const override { return true; }
    bool regular() const override { return true; }
    ItemType convertTo() const override;
    void ProcessCollect(GridItems& grid, float chain) override;
};

class ItemColorJoin : public Item {
public:
    ItemColorJoin(int x, int y, int color);
    bool weldable() const override { return true; }
    ItemType convertTo() const override { return welding > 0 ? ItemType::Boxing : ItemType::MaxValue; }
    bool abilityTarget() const override { return false; }
    void ProcessCollect(GridItems& grid, float chain) override;
};

/// A special piece that wears its colour as a tint.
class ItemColorized : public Item {
public:
    void SetView(std::shared_ptr<IItemView> itemView) override;
    uint32_t colorize() const { return m_colorize; }

protected:
    ItemColorized(int x, int y, int color, int skillColor, ItemType type);

private:
    uint32_t m_colorize;
};

class ItemRowRemover : public ItemColorized {
public:
    ItemRowRemover(int x, int y, int color, int skillColor);
    void ProcessCollect(GridItems& grid, float chain) override;
};

class ItemColumnRemover : public ItemColorized {
public:
    ItemColumnRemover(int x, int y, int color, int skillColor);
    void ProcessCollect(GridItems& grid, float chain) override;
};

class ItemAreaRemover : public ItemColorized {
public:
    ItemAreaRemover(int x, int y, int color, int skillColor);
    void ProcessCollect(GridItems& grid, float chain) override;
};

class ItemColorRemover : public ItemColorized {
public:
    ItemColorRemover(int x, int y, int color, int skillColor);
    void ProcessCollect(GridItems& grid, float chain) override;
};

class ItemExtraScore : public ItemColorized {
public:
    /// Draws its worth, 1..6, from the shared generator.
    ItemExtraScore(int x, int y, int color, int skillColor);
    int score() const override { return m_score; }
    void ProcessCollect(GridItems& grid, float chain) override;

private:
    int m_score;
};

class ItemTransformer : public ItemColorized {
public:
    ItemTransformer(int x, int y, int color, int skillColor);
    ItemType convertTo() const override { return ItemType::Bomb; }
    bool abilityTarget() const override { return false; }
    void ProcessCollect(GridItems& grid, float chain) override;
};

class ItemJumper : public Item {
public:
    ItemJumper(int x, int y, int color);
    void ProcessCollect(GridItems& grid, float chain) override;
};

class ItemDescent : public Item {
public:
    ItemDescent(int x, int y, int color);
    bool abilityTarget() const override { return false; }
    bool ProcessJagged(GridItems& grid) override;
    void ProcessCollect(GridItems& grid, float chain) override;
};

class ItemDiagonalThrow : public Item {
public:
    ItemDiagonalThrow(int x, int y, int color);
    void ProcessCollect(GridItems& grid, float chain) override;
};

class ItemRemoveRandomItems : public Item {
public:
    ItemRemoveRandomItems(int x, int y, int color);
    void ProcessCollect(GridItems& grid, float chain) override;
};

}  // namespace sevenfold

#pragma once

#include <memory>

#include "battle/board/grid_items.h"

namespace sevenfold {

/// What the board needs of the battle field that owns it: the pieces of the battle mode (with their views bound),
/// the charge colour of the side to move, and the field's answers to some gadgets. None of these changes the grid.
class GridHost {
public:
    virtual ~GridHost() = default;

    /// A new piece of the battle mode's kind for the colour; it may draw from the shared generator.
    virtual std::shared_ptr<Item> CreateItemForMode(int x, int y, int color, GridItems::FillMode mode) = 0;
    virtual std::shared_ptr<Item> CreateItemType(int x, int y, int color, ItemType type) = 0;
    /// The piece that takes a collected piece's cell, or none.
    virtual std::shared_ptr<Item> CreateItemConverted(const Item& item) = 0;
    /// The colour whose pieces charge the mover's skill; -1 while a skill acts.
    virtual int GetSkillChargeColor() const = 0;
    virtual bool IsBattleMode(BattleMode mode) const = 0;
    /// The mode's colour count and join colour (-1 none).
    virtual int BattleModeColors() const = 0;
    virtual int BattleModeColorJoin() const = 0;
    virtual void PlayerChargeMove() = 0;
    virtual void RechargeTurnTime() = 0;
    virtual void OnActivateCell(int x, int y, float chain) = 0;
};

}  // namespace sevenfold

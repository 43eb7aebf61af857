// What each kind of piece does to the board when it is collected, and the mine's bottom-row hook.
#include <array>

#include "battle/board/grid_items.h"
#include "battle/board/item.h"
#include "battle/play_random.h"

namespace sevenfold {

namespace {
// Each value goes both to the grid and to the view, so the effect runs along the line that is
// cleared.
constexpr int ROW = 1;
constexpr int COLUMN = 2;
constexpr int BOMB_RADIUS = 2;
constexpr int MINE_RADIUS = 3;
constexpr int PUMPKIN_HITS = 5;
constexpr std::array<int, 3> PUMPKIN_COLORS = {3, 4, 5};
}  // namespace

void ItemRegular::ProcessCollect(GridItems& grid, float chain) {
    SetCollected(chain);
    // The skill charge colour is tested first, so a piece of that colour plays a charge effect
    // even when posweld is set. The view is called directly, here and in the other handlers, so it
    // has to be set before the piece is collected.
    if (color == grid.GetSkillChargeColor()) {
        view->DestroyWithEffect(typeId() == ItemType::Star ? EffectId::ChargeSkill_1 : EffectId::ChargeSkill_2);
    } else if (posweld.isUndefined()) {
        view->RemoveInPlace(traits->effectId);
    } else {
        view->RemoveAtPoint(posweld);
    }
}

void ItemColorJoin::ProcessCollect(GridItems& /*grid*/, float chain) {
    SetCollected(chain);
    if (posweld.isUndefined()) {
        // Without a weld point, only a piece with a weld mark plays its own effect; any other goes
        // with None.
        view->RemoveInPlace(welding > 0 ? traits->effectId : EffectId::None);
    } else {
        view->RemoveAtPoint(posweld);
    }
}

void ItemRowRemover::ProcessCollect(GridItems& grid, float chain) {
    SetCollected(chain);
    // The piece is already marked as collected when the grid works on the line. The chain goes up
    // by one, so a rocket collected at chain 0 passes on 1.
    grid.ExplodeLineItems(x, y, ROW, chain + 1);
    view->RemoveThrowLineSides(ROW, EffectId::FireballLarge);
}

void ItemColumnRemover::ProcessCollect(GridItems& grid, float chain) {
    SetCollected(chain);
    grid.ExplodeLineItems(x, y, COLUMN, chain + 1);
    view->RemoveThrowLineSides(COLUMN, EffectId::FireballLarge);
}

void ItemAreaRemover::ProcessCollect(GridItems& grid, float chain) {
    SetCollected(chain);
    grid.ExplodeAreaLarge(x, y, BOMB_RADIUS, chain + 1);
    view->RemoveInPlace(traits->effectId);
}

void ItemColorRemover::ProcessCollect(GridItems& grid, float chain) {
    SetCollected(chain);
    ItemList impacted;
    // The list starts empty and the view needs what the grid call leaves in it, so the view is
    // told last.
    grid.ExplodeColorItems(x, y, color, chain + 1, impacted);
    view->RemoveWithImpact(impacted, EffectId::GlowTrail);
}

void ItemExtraScore::ProcessCollect(GridItems& /*grid*/, float chain) {
    SetCollected(chain);
    // A rolled 4 is shown as variant 4 and also counts 4 through score().
    view->DestroyEffectVariant(EffectId::CollectDice, m_score, colorize());
}

void ItemTransformer::ProcessCollect(GridItems& /*grid*/, float chain) {
    SetCollected(chain);
    view->RemoveInPlace(traits->effectId);
}

void ItemJumper::ProcessCollect(GridItems& grid, float chain) {
    SetCollected(chain);
    // The throw needs the cell that the grid call returns, so the view cannot start earlier.
    const Point target = grid.ExplodeRandomItem(x, y, chain + 1);
    view->RemoveThrowPoint(target);
}

void ItemDiagonalThrow::ProcessCollect(GridItems& grid, float chain) {
    SetCollected(chain);
    const Point last = grid.ExplodeDiagonalItems(x, y, chain + 1);
    view->RemoveThrowDiagonal(last);
}

void ItemRemoveRandomItems::ProcessCollect(GridItems& grid, float chain) {
    SetCollected(chain);
    // The count serves as a yes or no and as the bound of the draw: if two of the three colours
    // pass the test, the draw is Next(2). At zero there is neither draw nor hit, and the piece
    // still leaves with an empty list.
    int colors = 0;
    for (int c : PUMPKIN_COLORS) {
        if (grid.IsItemColorExistActive(c)) ++colors;
    }
    ItemList impacted;
    if (colors > 0) {
        // The draw picks nothing any more, but both devices make it.
        PlayRandom::Next(colors);
        grid.ExplodeRandomItems(x, y, PUMPKIN_HITS, chain + 1, impacted);
    }
    view->RemoveWithImpact(impacted, EffectId::FireMeteor);
}

void ItemDescent::ProcessCollect(GridItems& grid, float chain) {
    // Only a run sets the mine off; any other effect leaves it standing.
    if (shapeFlags == 0) return;
    SetCollected(chain);
    // Passes 0 rather than chain + 1, so the blast does not carry on the delay of the chain that
    // reached the mine.
    grid.ExplodeAreaUpward(x, y, MINE_RADIUS, 0);
    view->RemoveInPlace(traits->effectId);
}

bool ItemDescent::ProcessJagged(GridItems& grid) {
    if (y != 0) return false;
    // Same result as SetCollected(0), with no freeze. The run flags play no part here, unlike in
    // ProcessCollect.
    collect = true;
    grid.ExplodeAreaUpward(x, 0, MINE_RADIUS, 0);
    view->RemoveInPlace(traits->effectId);
    return true;
}

}  // namespace sevenfold

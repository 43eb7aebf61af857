#include "battle/ability/ability_probe.h"

#include "battle/ability/play_ability.h"
#include "battle/board/null_views.h"
#include "meta/setup/abilities_setup.h"

namespace sevenfold {

bool IsAbilityApplicable(GridItems& grid, int kind, Point src, Point dst) {
    std::unique_ptr<PlayAbility> ability = PlayAbility::Create(kind);
    if (!ability) return false;
    NullFieldView view;
    ability->Bind(grid, view);
    if (kind == static_cast<int>(AbilityType::SwapAny)) {
        if (!ability->OnInputSwap(src.X(), src.Y(), dst.X(), dst.Y())) return false;
    } else if (!DataSetup::IsAbilityNoTarget(kind) && !ability->HandleInputClick(src.X(), src.Y())) {
        return false;
    }
    // The first step of a board routine only reads the board, and ends at once when there is nothing to act on.
    ItemList collected;
    return ability->Apply(src, dst, collected);
}

}  // namespace sevenfold

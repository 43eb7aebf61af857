/*
 * Looks up the fixed battle mode table, with one bounds-checked accessor that the field getters
 * share.
 */
#include "meta/setup/battles_setup.h"

#include "meta/setup/table_index.h"

namespace sevenfold::DataSetup {

const BattleSetup& GetBattleSetup(BattleMode mode) {
    const int index = static_cast<int>(mode);
    // An index outside the table falls back to row 0, so the returned reference is valid for any
    // mode.
    return BattlesSetup[IsValidIndex(index, BattlesSetup.size()) ? static_cast<std::size_t>(index) : 0];
}

int GetBattleModeColors(BattleMode mode) { return GetBattleSetup(mode).numColors; }

int GetBattleModeColorJoin(BattleMode mode) { return GetBattleSetup(mode).colorJoin; }

std::optional<FieldGrid> GetBattleModePattern(BattleMode mode) { return GetBattleSetup(mode).fieldPattern; }

}  // namespace sevenfold::DataSetup

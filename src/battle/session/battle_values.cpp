/*
 * Reads battle options from the shared data values at each call and keeps no copy.
 */
#include "battle/session/battle_values.h"

#include <algorithm>

#include "meta/setup/titans_setup.h"
#include "meta/values.h"

namespace sevenfold {

int PlayKind() { return DataSetup::TitanPlayActive->GetValueAsInteger(); }

bool IsTutorialBattle() { return DataSetup::TutorialPlayMode->GetValueAsInteger() > 0; }

// In a titan round a stored extra of 1 gives colour 3; a negative extra or another play kind gives
// -1.
int GetPlayModeExtraColor() {
    constexpr int SHARED_COLOR_BASE = 2;
    const int extra = DataSetup::PlayExtraColor->GetValueAsInteger();
    return PlayKind() == PLAY_KIND_TITAN && extra >= 0 ? extra + SHARED_COLOR_BASE : -1;
}

int GetTitanSkillType(int titanIdx) {
    // An index outside the table selects the nearest titan.
    const auto index = static_cast<size_t>(std::clamp(titanIdx, 0, DataSetup::TITANS_COUNT - 1));
    return static_cast<int>(DataSetup::TitansSetup[index].skill);
}

}  // namespace sevenfold

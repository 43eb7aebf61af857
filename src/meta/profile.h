#pragma once

#include "data/save/local_data.h"
#include "ids/mode_id.h"

namespace sevenfold::DataSetup {

/// Fills the rank titles.
void InitializeProfile();
/// Restores balances, points, level, nickname and banked bet winnings.
void SetupUserProfile(LocalData& data);
/// Recomputes the points and progress of the current user level.
void UpdateUserLevelUpData();
/// Leaves the current user level and pays its reward.
void SetUserLevelUp(LocalData& data);
/// Recomputes the six statistics and which prizes wait.
void SetupUserStats(LocalData& data);
/// Claims every waiting statistic prize at once: 10 coins for the first and 2 more for each further one.
ModeId OnClaimUserStatsPrize(LocalData& data);

}  // namespace sevenfold::DataSetup

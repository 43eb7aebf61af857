#pragma once

#include "data/save/local_data.h"
#include "data/values/date_time.h"

namespace sevenfold::DataSetup {

/// Fills the battle-mode lists.
void InitializeBattles();
/// Sets the day's three modes and restores or draws their daily tasks for the UTC day by the backend's clock.
/// Called at start and at each UTC midnight.
void SetupBattles(LocalData& data);
/// Counts an online battle into the task of its mode, if the mode is one of the day's.
void AdvanceBattleTask(bool victory, LocalData& data);
/// The all-three prize was opened.
void SetBattleTasksPrizeClaimed(LocalData& data);
/// How many of the three tasks have reached their goal.
int CountCompletedBattleTasks();

}  // namespace sevenfold::DataSetup

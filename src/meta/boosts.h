#pragma once

#include "data/save/local_data.h"
#include "data/values/data_time.h"
#include "data/values/date_time.h"

namespace sevenfold::DataSetup {

/// Restores the gift timers and boosts from the save and starts the day timers: the battle and leaderboard days end
/// at the next UTC midnight by the backend's clock, the shop's day at the next local midnight.
void SetupTimers(LocalData& data);

/// A gift timer runs on from its saved start (with up to 50 s of jitter so that gifts do not all fall due in one
/// frame); one never saved starts now and saves that start.
void RestoreTimerStart(DataTime& timer, LocalData& data);

/// A boost runs on from its saved start and duration unless it has already ended.
void RestoreTimerStage(DataTime& timer, LocalData& data);

/// Adds `hours` to a boost (a stopped one starts now) and saves its start and whole duration.
void ExtendBoostTimer(DataTime& timer, int hours, LocalData& data);

/// Starts a gift timer over now and saves its start.
void RestartGiftTimer(DataTime& timer, LocalData& data);

}  // namespace sevenfold::DataSetup

/*
 * Starts the game's timers and keeps the gift and boost timers in step with the save. A gift timer
 * without a saved start begins now, while a boost runs only if the save holds both a start and a
 * positive duration.
 */
#include "meta/boosts.h"

#include <chrono>

#include "data/server/server_data.h"
#include "meta/meta_random.h"
#include "meta/values.h"

namespace sevenfold::DataSetup {

namespace {
constexpr int RESTORE_JITTER_MS = 50000;
}

void SetupTimers(LocalData& data) {
    const DateTime utcNow = ServerData::UtcNow();
    for (DataTime* gift : {TimeGetPresent.get(), TimeGetGadget.get(), TimeGetPass.get()})
        RestoreTimerStart(*gift, data);
    for (DataTime* boost : {TimeGoldPass.get(), TimeGoldBag.get(), TimeDoubleCups.get()})
        RestoreTimerStage(*boost, data);
    TimeNewBattles->StartNoonUTC(utcNow);
    TimeNewLeaders->StartNoonUTC(utcNow);
    TimeShopOffers->StartNoon();
}

void RestoreTimerStart(DataTime& timer, LocalData& data) {
    if (timer.id().empty()) return;
    const DateTime start = data.GetTimerStart(timer.id());
    if (start != DATE_TIME_MIN) {
        // The shift of up to 50 seconds applies only to the running timer; the saved start is
        // untouched, so shifts do not add up over restarts.
        timer.Restore(start + std::chrono::milliseconds{RandomRange(0, RESTORE_JITTER_MS)});
    } else {
        timer.Start();
        data.StartTimer(timer.id());
    }
}

void RestoreTimerStage(DataTime& timer, LocalData& data) {
    // Only what the save holds runs: a boost of an earlier game in this process does not carry over.
    timer.Cancel();
    const DateTime start = data.GetTimerStart(timer.id());
    if (start == DATE_TIME_MIN) return;
    const int hours = data.GetTimerDuration(timer.id());
    // Returning here leaves the boost cancelled.
    if (hours <= 0) return;
    timer.Restore(start, hours);
}

void ExtendBoostTimer(DataTime& timer, int hours, LocalData& data) {
    timer.StartExtend(hours);
    // Saved after extending, because the start and duration are read back from the timer.
    data.StartExtendTimer(timer.id(), timer.GetStartTime(), timer.GetDurationHours());
}

void RestartGiftTimer(DataTime& timer, LocalData& data) {
    timer.Start();
    data.StartTimer(timer.id());
}

}  // namespace sevenfold::DataSetup

/*
 * Runs the daily battle tasks, one for each active battle mode, and the prize for completing them
 * all. A slot number ties together the active mode, the task's kind, title and steps, and its
 * saved state. SetupBattles fills the slots from the save on the same UTC day and draws new tasks
 * otherwise. Each counted battle then advances its slot, stores it and updates the common prize,
 * which goes from none to earned to claimed.
 */
#include "meta/battle_tasks.h"

#include <algorithm>
#include <memory>

#include "data/server/server_data.h"
#include "meta/daily_battles.h"
#include "meta/day_of_year.h"
#include "meta/setup/battle_tasks_setup.h"
#include "meta/setup/battles_setup.h"
#include "meta/value_items.h"
#include "meta/values.h"

namespace sevenfold::DataSetup {

namespace {

// These values are written to the save, and the clamp in RestoreBattleCompleteAll relies on their
// ascending order.
constexpr int PRIZE_NONE = 0;
constexpr int PRIZE_EARNED = 1;
constexpr int PRIZE_CLAIMED = 2;

// The cast is unchecked: the slot must already hold a DataStep, as SetBattleTask puts there.
DataStep& Step(int index) { return static_cast<DataStep&>(*BtlTask_Steps->Item(index)); }

// `type` must be a valid row of the task table and `goal` must not be negative, or the clamp has
// no valid range.
void SetBattleTask(int index, int type, int goal, int steps) {
    BtlTask_Types->SetValue(type, index);
    BtlTask_Titles->SetValue(BattleTasksSetup[static_cast<std::size_t>(type)].title, index);
    BtlTask_Steps->Item(index, std::make_shared<DataStep>(std::clamp(steps, 0, goal), goal, 0));
}

void StoreBattleTask(int index, LocalData& data) {
    const DataStep& step = Step(index);
    data.SetBattleTaskState(index, BtlTask_Types->GetValueAsInteger(index), step.limit(), step.steps());
}

void GenerateBattleTasks(LocalData& data, date::local_days utcDay) {
    for (int index = 0; index < BATTLE_TASK_SLOTS; ++index) {
        const BattleTaskDraw task = GenerateBattleTask(data.battleTasksClaimed(), index);
        SetBattleTask(index, task.type, task.goal, 0);
        StoreBattleTask(index, data);
    }
    // Marks the drawn tasks as this day's, so the next SetupBattles on the same day restores them.
    data.battleTasksStartDate(DateTime{utcDay});
}

void RestoreBattleTasks(LocalData& data) {
    for (int index = 0; index < BATTLE_TASK_SLOTS; ++index) {
        int type = -1;
        int goal = -1;
        int steps = 0;
        data.GetBattleTaskState(index, type, goal, steps);
        // A kind or goal that is missing, or that no task kind can have, is drawn anew.
        if (type < 0 || type >= BattleTaskSetup::MaxType || goal <= 0) {
            const BattleTaskDraw task = GenerateBattleTask(data.battleTasksClaimed(), index);
            type = task.type;
            goal = task.goal;
            steps = 0;
            SetBattleTask(index, type, goal, steps);
            // Stored at once, so the replacement is what the next restore reads.
            StoreBattleTask(index, data);
        } else {
            SetBattleTask(index, type, goal, steps);
        }
    }
}

void RestoreBattleCompleteAll(LocalData& data) {
    const int stored = data.battleTasksState();
    if (stored != PRIZE_NONE) {
        // A stored value outside the known states is pulled to the nearest one: 5 becomes claimed.
        BTL_StateDoAll->SetValue(std::clamp(stored, PRIZE_NONE, PRIZE_CLAIMED));
        return;
    }
    // Counts the restored slots, so RestoreBattleTasks must run first.
    const int completed = CountCompletedBattleTasks();
    BTL_StepsDoAll->Set(completed, BATTLE_TASK_SLOTS, 0);
    BTL_StateDoAll->SetValue(PRIZE_NONE);
    // Task steps are stored before the prize state, so the save can hold all tasks complete with
    // no prize recorded; the prize is granted here.
    if (completed == BATTLE_TASK_SLOTS) {
        BTL_StateDoAll->SetValue(PRIZE_EARNED);
        data.battleTasksState(PRIZE_EARNED);
    }
}

void ResetBattleCompleteAll(LocalData& data) {
    BTL_StepsDoAll->Set(0, BATTLE_TASK_SLOTS, 0);
    // A prize earned on an earlier day but not opened survives the new draw.
    if (data.battleTasksState() == PRIZE_EARNED) {
        BTL_StateDoAll->SetValue(PRIZE_EARNED);
    } else {
        BTL_StateDoAll->SetValue(PRIZE_NONE);
        data.battleTasksState(PRIZE_NONE);
    }
}

void AdvanceBattleCompleteAll(LocalData& data) {
    // While a prize is earned or already claimed, further completed tasks change nothing here.
    if (BTL_StateDoAll->valueOf() != PRIZE_NONE) return;
    const int completed = CountCompletedBattleTasks();
    if (completed != BTL_StepsDoAll->steps()) BTL_StepsDoAll->SetValueAdvance(completed);
    if (BTL_StepsDoAll->steps() >= BATTLE_TASK_SLOTS) {
        BTL_StateDoAll->SetValue(PRIZE_EARNED);
        data.battleTasksState(PRIZE_EARNED);
    }
}

}  // namespace

void InitializeBattles() {
    for (const BattleSetup& mode : BattlesSetup) {
        BattleTitles->Append(MakeText(mode.title));
        BattleSigns->Append(MakeText(mode.assetSign));
        BattleBacks->Append(MakeText(mode.assetBack));
    }
}

void SetupBattles(LocalData& data) {
    const date::local_days utcDay = date::floor<date::days>(ServerData::UtcNow());
    const std::array<int, 3> modes = GenerateActiveBattles(DayOfYear(utcDay));
    for (int slot = 0; slot < BATTLE_TASK_SLOTS; ++slot)
        ActiveBattles->SetValue(modes[static_cast<std::size_t>(slot)], slot);
    // Any other stored day, earlier or later, leads to a new draw.
    if (date::floor<date::days>(data.battleTasksStartDate()) == utcDay) {
        RestoreBattleTasks(data);
        RestoreBattleCompleteAll(data);
    } else {
        GenerateBattleTasks(data, utcDay);
        ResetBattleCompleteAll(data);
    }
}

int CountCompletedBattleTasks() {
    int completed = 0;
    for (int index = 0; index < BATTLE_TASK_SLOTS; ++index) completed += Step(index).completed() ? 1 : 0;
    return completed;
}

void AdvanceBattleTask(bool victory, LocalData& data) {
    const int index = ActiveBattles->FindIndexOf(PlayBattleMode->valueOf());
    if (index < 0) return;
    DataStep& step = Step(index);
    // A finished task is frozen, so a later defeat cannot reset a completed win streak.
    if (step.completed()) return;
    switch (BtlTask_Types->GetValueAsInteger(index)) {
        case BattleTaskSetup::CountFights: step.Advance(1); break;
        case BattleTaskSetup::CountWins:
            if (!victory) return;
            step.Advance(1);
            break;
        case BattleTaskSetup::WinStreak:
            if (victory) {
                step.Advance(1);
            } else {
                // A defeat puts a streak of 2 out of 3 back to 0 out of 3; the goal stays.
                step.Set(0, step.limit(), 0);
            }
            break;
        default: return;
    }
    // The step was changed in place through a reference, so the list's observers are notified
    // explicitly.
    BtlTask_Steps->NotifyObservers();
    StoreBattleTask(index, data);
    AdvanceBattleCompleteAll(data);
}

void SetBattleTasksPrizeClaimed(LocalData& data) {
    BTL_StateDoAll->SetValue(PRIZE_CLAIMED);
    data.battleTasksState(PRIZE_CLAIMED);
    // The claim count is an input to GenerateBattleTask, so it affects later draws; the current
    // tasks stay as they are.
    data.battleTasksClaimed(data.battleTasksClaimed() + 1);
}

}  // namespace sevenfold::DataSetup

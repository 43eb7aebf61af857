#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/save/local_data.h"
#include "data/values/date_time.h"
#include "ids/mode_id.h"
#include "meta/setup/tasks_setup.h"

namespace sevenfold::DataSetup {

/// One active quest: its table row, the distinct things counted so far (days, modes, gadgets, heroes), when it was
/// taken (no date for a new player's first quests, which are never marked new) and its progress.
struct TaskState {
    const TaskSetup* setup = nullptr;
    std::set<std::string> values;
    DateTime start = DATE_TIME_MIN;
    int score = 0;

    TaskState(const TaskSetup& setup, bool initial);
    TaskState(const TaskSetup& setup, int score, const std::vector<std::string>& values, DateTime start);
};

/// The active quests in display order, and the goal of the highest completed row of each uid.
inline std::vector<TaskState> TaskStates;
inline std::map<std::string, int, std::less<>> TasksHistory;

/// Restores the completed history and the active quests, then fills up to four.
void SetupTasks(LocalData& data);
/// Restores one stored quest; one whose uid and goal match no table row is dropped with a warning.
void SetTaskState(std::string_view uid, int goal, int score, const std::vector<std::string>& values, DateTime start);
/// Counts a settled battle into the active quests; a battle that is not online has no mode and no gadgets.
void AdvanceQuestTasks(bool victory, LocalData& data, bool online);
/// Counts a level-up of the active hero into the level-up quests.
void AdvanceQuestHeroLevelUp(int heroIndex, int heroLevel, LocalData& data);
/// Grants the reward of the quest shown at `index` and puts the next quest in its place.
ModeId OnClaimTaskReward(int index, LocalData& data);

/// The first table row that may be offered now: not of kind `typeExclude`, of no active quest's kind, and above
/// the completed goal of its uid.
const TaskSetup* GetNextTask(TaskType typeExclude);
/// The table row of a uid and goal.
const TaskSetup* FindTaskSetup(std::string_view uid, int goal);

}  // namespace sevenfold::DataSetup

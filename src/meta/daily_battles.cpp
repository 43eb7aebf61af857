/*
 * Picks a day's battle modes from a fixed table and draws battle tasks from a predefined list or
 * at random.
 */
#include "meta/daily_battles.h"

#include <algorithm>

#include "meta/meta_random.h"
#include "meta/setup/battle_tasks_setup.h"

namespace sevenfold::DataSetup {

namespace {
// From this many claimed prizes on, the goals may rise above their minimum, by one every two prizes.
constexpr int GOAL_GROWTH_START = 7;
constexpr int PRIZES_PER_GOAL_STEP = 2;
}  // namespace

std::array<int, 3> GenerateActiveBattles(int dayOfYear) {
    const int rows = static_cast<int>(BATTLE_COMBINATIONS.size());
    // The second modulo keeps the row valid for a negative day too: with 10 rows, -3 becomes 7.
    const int row = ((dayOfYear % rows) + rows) % rows;
    return BATTLE_COMBINATIONS[static_cast<std::size_t>(row)];
}

BattleTaskDraw GenerateBattleTask(int progress, int index) {
    const int slot = std::clamp(index, 0, BATTLE_TASK_SLOTS - 1);
    const int predefined = static_cast<int>(BATTLETASKS_PREDEFINED.size());
    const int type = progress >= 0 && progress < predefined
                         ? BATTLETASKS_PREDEFINED[static_cast<std::size_t>(progress)][static_cast<std::size_t>(slot)]
                         : RandomRange(0, BattleTaskSetup::MaxType);
    const BattleTaskSetup& setup = BattleTasksSetup[static_cast<std::size_t>(type)];
    // The clamp absorbs early negative growth: progress 7 and 8 add 0, 9 adds 1. The + 1 below
    // makes the upper goal reachable, as the range excludes its end.
    const int upper =
        std::clamp(setup.mingoal + (progress - GOAL_GROWTH_START) / PRIZES_PER_GOAL_STEP, setup.mingoal, setup.maxgoal);
    return {.type = type, .goal = RandomRange(setup.mingoal, upper + 1)};
}

}  // namespace sevenfold::DataSetup

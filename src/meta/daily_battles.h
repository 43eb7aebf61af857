#pragma once

#include <array>

namespace sevenfold::DataSetup {

/// The three battle modes of a day of the year (1..366).
std::array<int, 3> GenerateActiveBattles(int dayOfYear);

/// A daily battle task: its kind and goal.
struct BattleTaskDraw {
    int type = 0;
    int goal = 0;
};

/// Draws the task of slot `index` after `progress` claimed prizes: the first prizes use the predefined kinds, later
/// ones a random kind, and the goal's upper bound grows by one every two prizes from the ninth on.
BattleTaskDraw GenerateBattleTask(int progress, int index);

}  // namespace sevenfold::DataSetup

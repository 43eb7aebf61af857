/*
 * Derives a hero's raise counts and level progress from per-level tables, keeping no state.
 */
#include "meta/hero_levels.h"

#include <algorithm>

#include "meta/progress_ratio.h"
#include "meta/setup/heroes_setup.h"

namespace sevenfold::DataSetup {

// With marks 0, 5, 5, 8, level 2 gives 1 and level 3 gives 2. A level beyond the table counts all
// its entries.
int GetHeroStepState(int level, std::span<const int> marks) {
    const int last = std::min(level, static_cast<int>(marks.size()) - 1);
    int best = 0;
    int steps = 0;
    for (int i = 0; i <= last; ++i) {
        if (marks[static_cast<std::size_t>(i)] > best) {
            best = marks[static_cast<std::size_t>(i)];
            ++steps;
        }
    }
    return steps;
}

int GetHeroLevelUpRatio(int level, int points) {
    if (level <= 0 || level >= HERO_LEVELS) return 0;
    const auto row = static_cast<std::size_t>(level);
    // The band starts at the previous row's points and ends at this level's.
    return CalculateBandRatio(points, HeroesLevelSetup[row - 1].points, HeroesLevelSetup[row].points);
}

}  // namespace sevenfold::DataSetup

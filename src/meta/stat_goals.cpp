/*
 * Works out level progress, the next goal for a player statistic and whether a score earns it, and
 * builds a default nickname from the local clock. The goal functions share one list format: a
 * first goal, then increments, where a two-entry list with a negative step means that lower scores
 * are better.
 */
#include "meta/stat_goals.h"

#include <date/date.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "engine/core/host.h"
#include "meta/day_of_year.h"
#include "meta/progress_ratio.h"
#include "meta/setup/user_levels_setup.h"

namespace sevenfold::DataSetup {

int GetUserLevelUpRatio(int level, int points) {
    if (level <= 0 || level >= static_cast<int>(UserLevelsSetup.size())) return 0;
    const auto row = static_cast<std::size_t>(level);
    return CalculateBandRatio(points, UserLevelsSetup[row - 1].points, UserLevelsSetup[row].points);
}

int GetUserStatsNext(int last, std::span<const int> achievements) {
    if (achievements.empty()) return 0;
    const int first = achievements[0];
    if (last == 0) return first;
    if (achievements.size() < 3) {
        const int step = achievements.size() > 1 ? achievements[1] : 0;
        // {30, -5} with last = 22 gives 17; a falling goal stays between 0 and the first goal.
        return step >= 0 ? std::max(last + step, first) : std::clamp(last + step, 0, first);
    }
    if (first > last) return first;
    int goal = first;
    std::size_t next = 1;
    // The final increment repeats: {5, 10, 20} yields goals 5, 15, 35, 55, so last = 15 returns
    // 35.
    while (goal <= last) {
        goal += achievements[next];
        if (next + 1 < achievements.size()) ++next;
    }
    return goal;
}

bool IsUserStatPrize(int score, int goal, std::span<const int> achievements) {
    if (score == 0 || goal == 0) return false;
    if (achievements.size() == 2 && achievements[1] < 0) return goal >= score;
    return score >= goal;
}

std::string GenerateUserNameSuffix() {
    using namespace std::chrono;
    const auto local = engine::Host::current().clock().local_now();
    const auto day = date::floor<date::days>(local);
    const date::hh_mm_ss clock{duration_cast<milliseconds>(local - day)};
    constexpr int MILLIS_MODULO = 100;
    constexpr int DIGIT_MODULO = 10;
    // Numbers aren't padded, so the suffix has five or six digits: 14:37:25.048 on day 123 gives
    // 485743.
    return fmt::format("{}{}{}{}{}", clock.subseconds().count() % MILLIS_MODULO, clock.seconds().count() % DIGIT_MODULO,
                       clock.minutes().count() % DIGIT_MODULO, clock.hours().count() % DIGIT_MODULO,
                       DayOfYear(day) % DIGIT_MODULO);
}

std::string GenerateBaseUserNick() { return "Hero " + GenerateUserNameSuffix(); }

}  // namespace sevenfold::DataSetup

#pragma once

#include <array>
#include <span>

namespace sevenfold::DataSetup {

inline constexpr int USER_STATS_COUNT = 6;

// Three or more entries: a first goal, then increments whose last one repeats. Two entries: a first goal and a
// signed step, negative where lower values are better.
inline constexpr std::array STATS_TOTAL_FIGHTS = {10, 5, 10, 25, 25, 25};
inline constexpr std::array STATS_TOTAL_WINS = {5, 5, 5, 10, 25, 25, 25};
inline constexpr std::array STATS_DAYS_PLAYED = {2, 2, 3, 3, 5, 5, 5, 5, 10};
inline constexpr std::array STATS_LONGEST_STREAK = {2, 1};
inline constexpr std::array STATS_HIGHEST_RANK = {1000, -1};
inline constexpr std::array STATS_MAXIMUM_SCORE = {1, 1};

/// The achievement steps of each user statistic.
inline constexpr std::array<std::span<const int>, USER_STATS_COUNT> UserStatsAchievements = {
    STATS_TOTAL_FIGHTS,   STATS_TOTAL_WINS,   STATS_DAYS_PLAYED,
    STATS_LONGEST_STREAK, STATS_HIGHEST_RANK, STATS_MAXIMUM_SCORE,
};

}  // namespace sevenfold::DataSetup

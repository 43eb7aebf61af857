#pragma once

#include <array>

namespace sevenfold::DataSetup {

/// Leaderboard crowns: the upper bounds of the final-rank bands and the crowns each band earns.
inline constexpr std::array LEADERS_RANGES = {1, 2, 3, 10, 50, 100, 500, 1000};
inline constexpr std::array LEADERS_AWARDS = {70, 60, 50, 25, 10, 5, 2, 1};
static_assert(LEADERS_RANGES.size() == LEADERS_AWARDS.size());

}  // namespace sevenfold::DataSetup

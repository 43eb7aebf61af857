#pragma once

#include <span>
#include <string>

namespace sevenfold::DataSetup {

/// The level-up progress of a user level in thousandths; 0 outside levels 1..7.
int GetUserLevelUpRatio(int level, int points);

/// The next goal of a statistic whose last prize was claimed at `last`, from its achievement steps.
int GetUserStatsNext(int last, std::span<const int> achievements);

/// Whether `score` has earned the prize of `goal`. A two-step list with a negative step counts lower as better.
bool IsUserStatPrize(int score, int goal, std::span<const int> achievements);

/// The digits that make a generated nickname unique enough: milliseconds mod 100, then seconds, minutes, hours and
/// day of the year, each mod 10, of the local clock.
std::string GenerateUserNameSuffix();
/// "Hero " and the suffix: the name of a new player and of emulated opponents.
std::string GenerateBaseUserNick();

}  // namespace sevenfold::DataSetup

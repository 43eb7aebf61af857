#pragma once

#include <span>

namespace sevenfold::DataSetup {

/// How many raises a per-level value has had by `level`: over levels 0..level, how often an entry exceeds every
/// entry before it (starting from 0).
int GetHeroStepState(int level, std::span<const int> marks);

/// The progress of a hero level in thousandths from its cumulative points; 0 outside levels 1..9 (the top level
/// has no target).
int GetHeroLevelUpRatio(int level, int points);

}  // namespace sevenfold::DataSetup

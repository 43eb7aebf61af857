#pragma once

namespace sevenfold::DataSetup {

/// Crowns for a final leaderboard rank, counted from 1: the award of the first band whose bound reaches the rank,
/// 1 beyond the last band. A rank of 0 or less falls in the first band.
int CalculateBoardCrownsAward(int rank);

}  // namespace sevenfold::DataSetup

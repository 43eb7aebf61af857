#pragma once

namespace sevenfold::DataSetup {

/// Progress in thousandths, as every progress bar shows it: floor(clamp(numerator / denominator, 0, 1) * 1000).
/// A denominator of 0 reads as complete when the numerator is positive and as empty otherwise.
int CalculateProgressRatio(int numerator, int denominator);

/// The share of the way from `floor` to `target` that `value` has covered, in thousandths.
int CalculateBandRatio(int value, int floor, int target);

}  // namespace sevenfold::DataSetup

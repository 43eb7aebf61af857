#include "meta/progress_ratio.h"

#include <algorithm>
#include <cmath>

namespace sevenfold::DataSetup {

namespace {
constexpr double PER_MILLE = 1000.0;
}

int CalculateProgressRatio(int numerator, int denominator) {
    // A zero denominator is the quotient's limit: complete for any gain, empty otherwise.
    if (denominator == 0) return numerator > 0 ? static_cast<int>(PER_MILLE) : 0;
    const double share = std::clamp(static_cast<double>(numerator) / denominator, 0.0, 1.0);
    return static_cast<int>(std::floor(share * PER_MILLE));
}

int CalculateBandRatio(int value, int floor, int target) {
    return CalculateProgressRatio(value - floor, target - floor);
}

}  // namespace sevenfold::DataSetup

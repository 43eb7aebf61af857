/*
 * Finds a rank's crown award by a linear scan that relies on ascending band bounds.
 */
#include "meta/crowns.h"

#include "meta/setup/leaders_setup.h"

namespace sevenfold::DataSetup {

int CalculateBoardCrownsAward(int rank) {
    for (std::size_t band = 0; band < LEADERS_RANGES.size(); ++band) {
        if (LEADERS_RANGES[band] >= rank) return LEADERS_AWARDS[band];
    }
    return 1;
}

}  // namespace sevenfold::DataSetup

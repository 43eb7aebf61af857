/*
 * Maps win and loss counts to a challenge state; three wins are tested before losses, so an extra
 * duel won at 2:3 gives 3:3, a win.
 */
#include "meta/titan_state.h"

#include "meta/setup/economy_setup.h"

namespace sevenfold::DataSetup {

namespace {
constexpr int BATTLES_TO_DECIDE = 3;
constexpr int WINS_FOR_EXTRA = 2;
}  // namespace

int TitanStateFor(int wins, int lost) {
    if (wins < BATTLES_TO_DECIDE && lost < BATTLES_TO_DECIDE) return TITAN_STATE_PLAY;
    if (wins >= BATTLES_TO_DECIDE) return TITAN_STATE_WIN;
    if (wins == WINS_FOR_EXTRA && lost == BATTLES_TO_DECIDE) return TITAN_STATE_ASK;
    return TITAN_STATE_OVER;
}

}  // namespace sevenfold::DataSetup

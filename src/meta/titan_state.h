#pragma once

namespace sevenfold::DataSetup {

/// The state a titan challenge reaches with `wins` and `lost` battles: play on while neither reached 3, won at 3
/// wins, the extra duel offered at exactly 2 wins and 3 losses, else lost.
int TitanStateFor(int wins, int lost);

}  // namespace sevenfold::DataSetup

#pragma once

#include <cstdint>

namespace sevenfold {

/// The popups; `MAX_VALUE` is the number of popup slots. Slot 3 is unused.
enum class PopupID : int32_t {
    HowToPlay = 0,
    ReconnectClient = 1,
    ReconnectRemote = 2,
    BetSelect = 4,
    BetReward = 5,
    MAX_VALUE = 6,
};

}  // namespace sevenfold

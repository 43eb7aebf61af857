#pragma once

#include <cstdint>
#include <string>

#include "data/values/date_time.h"

namespace sevenfold {

/// What the backend reports about the player at login and with the last final board result.
struct ServerUserInfo {
    bool NewlyCreated = false;
    /// The previous login, in local time (the local now when the backend reports none).
    DateTime LastLoginDate = DATE_TIME_MIN;
    std::string DisplayName;
    /// The game keeps an avatar resource name there.
    std::string AvatarUrl;
    /// The final rank of the player's last ended board, from 1.
    int32_t LastBoardRank = 0;
    /// When that rank was recorded, in UTC.
    DateTime LastBoardDate = DATE_TIME_MIN;
    /// The number of that board.
    int32_t LastBoardVersion = 0;
};

}  // namespace sevenfold

#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace services {

using TimePoint = std::chrono::system_clock::time_point;

/// The answer to a call: a value, or the report of why there is none.
template <typename T>
struct Result {
    std::optional<T> value;
    std::string error;
    /// The server answered and said no: sending the same request again cannot help.
    bool refused = false;

    bool ok() const { return value.has_value(); }
};

/// The value of a call that only succeeds or fails.
struct Done {};

struct UserDataRecord {
    std::string value;
    TimePoint updated;
};

using UserData = std::map<std::string, UserDataRecord, std::less<>>;

struct LoginRequest {
    /// Create the account when the device has none.
    bool create_account = true;
    /// Title data to include in the reply.
    std::vector<std::string> title_data;
    /// The player's own data to include in the reply.
    std::vector<std::string> user_data;
};

struct LoginResult {
    /// The backend's identifier of the player: public, shown to opponents, never a credential.
    std::string player_id;
    bool newly_created = false;
    /// When the server sent the reply, by its own clock.
    TimePoint server_time;
    std::optional<TimePoint> last_login;
    std::string display_name;
    std::string avatar_url;
    std::map<std::string, std::string, std::less<>> title_data;
    UserData user_data;
};

struct LeaderboardRequest {
    std::string statistic;
    /// From the first place, or around the player.
    bool from_top = true;
    int max_entries = 100;
};

struct LeaderboardEntry {
    /// Place on the board, counted from 0.
    int position = 0;
    std::string player_id;
    std::string display_name;
    std::string avatar_url;
    std::int64_t stat_value = 0;
};

struct LeaderboardPage {
    std::vector<LeaderboardEntry> entries;
    /// When the board next ends.
    std::optional<TimePoint> next_reset;
    /// The number of the board running now.
    int version = 0;
};

}  // namespace services

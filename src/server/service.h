#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "server/server_clock.h"
#include "server/store.h"

namespace server {

/// Who is on the other end of one connection: nobody until a login succeeds on it.
struct Caller {
    std::optional<std::int64_t> player;
    std::string public_id;
};

/// The names and limits of what the server offers.
inline constexpr std::string_view STATISTIC = "ScorePoints";
inline constexpr std::string_view DATA_MAIN = "DataMain";
inline constexpr std::string_view LAST_RANK = "LastRank";
inline constexpr std::string_view BOARD_NUM = "BoardNum";
inline constexpr std::string_view LEAST_VERSION = "LeastVersion";
inline constexpr std::string_view BUILD_VERSION = "BuildVersion";
inline constexpr std::string_view FIND_OPPONENT = "opponentFind";
inline constexpr std::string_view SUBMIT_OPPONENT_SCORE = "submitOpponentScore";

/// Answers requests: one reply map for each request map. A request is checked whole before anything is stored;
/// a refusal answers with an error and touches nothing, and a caller acts only on their own account.
class Service {
public:
    Service(Store& store, const ServerClock& clock);

    nlohmann::json Handle(Caller& caller, const nlohmann::json& request);

    /// The day's board: whole days since 1970 by the server's clock, which is also its number.
    std::int64_t board() const;
    /// Gives out the results of the boards that ended; cheap when none did since the last call.
    void CloseEndedBoards();
    void Prune();

private:
    nlohmann::json Login(Caller& caller, const nlohmann::json& request);
    nlohmann::json GetUserData(const Caller& caller, const nlohmann::json& request);
    nlohmann::json SetUserData(const Caller& caller, const nlohmann::json& request);
    nlohmann::json SetProfile(const Caller& caller, const nlohmann::json& request, bool name);
    nlohmann::json AddStatistic(const Caller& caller, const nlohmann::json& request);
    nlohmann::json GetLeaderboard(const Caller& caller, const nlohmann::json& request);
    nlohmann::json CallFunction(const Caller& caller, const nlohmann::json& request);
    nlohmann::json LogEvents(const Caller& caller, const nlohmann::json& request);

    nlohmann::json FindOpponent(const Caller& caller);
    nlohmann::json SubmitOpponentScore(const Caller& caller, const std::string& token, const nlohmann::json& arg);

    Store& m_store;
    const ServerClock& m_clock;
    std::optional<std::int64_t> m_closed_before;
    std::mt19937_64 m_draws{std::random_device{}()};
};

}  // namespace server

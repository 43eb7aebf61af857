#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "services/backend/backend_types.h"
#include "services/net/credentials.h"

namespace services {

/// What the game asks of its backend: the player's account, data, score and board, and the server's functions.
///
/// Every call answers exactly once, and only from inside Pump, which the game calls on its main thread; the work
/// happens elsewhere and never holds up the caller. A write takes a token that the caller keeps for every retry of
/// that write, so that a write repeated after a time-out counts once. A publisher may put a hosted service behind
/// this interface; the game knows no other.
class BackendClient {
public:
    template <typename T>
    using Callback = std::function<void(Result<T>)>;

    virtual ~BackendClient() = default;

    /// Logs in with the device's credentials; later calls act for that player.
    virtual void Login(const Credentials& credentials, const LoginRequest& request, Callback<LoginResult> done) = 0;
    virtual bool IsLoggedIn() const = 0;
    /// Forgets the login: the next Login starts afresh.
    virtual void ForgetCredentials() = 0;
    /// The logged-in player's identifier; empty before the first login.
    virtual const std::string& player_id() const = 0;

    virtual void GetUserData(std::vector<std::string> keys, Callback<UserData> done) = 0;
    virtual void UpdateUserData(std::string token, std::string key, std::string value, Callback<Done> done) = 0;
    virtual void UpdateDisplayName(std::string token, std::string name, Callback<Done> done) = 0;
    virtual void UpdateAvatarUrl(std::string token, std::string url, Callback<Done> done) = 0;
    /// Adds `value` to the player's statistic on the board running now.
    virtual void UpdateStatistic(std::string token, std::string statistic, int value, Callback<Done> done) = 0;
    virtual void GetLeaderboard(LeaderboardRequest request, Callback<LeaderboardPage> done) = 0;
    /// Runs one of the server's functions with an argument map; the answer is the function's result.
    virtual void CallFunction(std::string token, std::string name, nlohmann::json argument,
                              Callback<nlohmann::json> done) = 0;

    /// Runs the callbacks of the answers that have arrived.
    virtual void Pump() = 0;
};

}  // namespace services

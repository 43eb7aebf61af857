/*
 * Declares a backend client whose calls return at once and answer later through callbacks. The
 * channel is built with its default delivery, so the callbacks run inside Pump, on the thread that
 * calls it. The login state is written there and by direct calls without a lock, so Pump and the
 * other methods belong on one thread.
 */
#pragma once

#include "services/backend/backend_client.h"
#include "services/net/channel.h"

namespace services {

/// The backend client for a Sevenfold server, over a channel of its own.
class RemoteBackend final : public BackendClient {
public:
    explicit RemoteBackend(Endpoint endpoint);

    void Login(const Credentials& credentials, const LoginRequest& request, Callback<LoginResult> done) override;
    bool IsLoggedIn() const override { return m_logged_in; }
    void ForgetCredentials() override;
    const std::string& player_id() const override { return m_player_id; }

    void GetUserData(std::vector<std::string> keys, Callback<UserData> done) override;
    void UpdateUserData(std::string token, std::string key, std::string value, Callback<Done> done) override;
    void UpdateDisplayName(std::string token, std::string name, Callback<Done> done) override;
    void UpdateAvatarUrl(std::string token, std::string url, Callback<Done> done) override;
    void UpdateStatistic(std::string token, std::string statistic, int value, Callback<Done> done) override;
    void GetLeaderboard(LeaderboardRequest request, Callback<LeaderboardPage> done) override;
    void CallFunction(std::string token, std::string name, nlohmann::json argument,
                      Callback<nlohmann::json> done) override;

    // Without regular calls no callback ever runs, and IsLoggedIn stays false even after the
    // server has accepted the login.
    void Pump() override { m_channel.Pump(); }

private:
    void Write(nlohmann::json request, Callback<Done> done);

    Channel m_channel;
    bool m_logged_in = false;
    // Raised by each Login and ForgetCredentials; a login reply changes the state only if its
    // number is still the current one.
    std::uint64_t m_login_generation = 0;
    std::string m_player_id;
};

}  // namespace services

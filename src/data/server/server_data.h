#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/save/user_data_backend.h"
#include "data/server/server_data_links.h"
#include "data/server/server_user_info.h"
#include "data/values/date_time.h"
#include "services/backend/backend_client.h"
#include "services/net/credentials.h"

namespace sevenfold {

/// The game's client of the backend: every call is an operation, run one at a time from a first-in-first-out
/// queue by a pump that the root component calls once a frame. An operation is tried up to ONERROR_RETRY times
/// with growing pauses and given up after OPERATION_TIMEOUT seconds; a write then goes back into the queue, and
/// anything else is reported: the error goes to analytics, the network-error mode opens and the client waits until
/// Restart. Answers reach the game only inside OnUpdate, on the main thread.
///
/// A write that a newer one of the same kind (progress, name, avatar) has overtaken is dropped rather than sent
/// after it; scores are all kept. The stored progress replaces the local one only during start-up.
class ServerData final : public IUserDataBackend {
public:
    static constexpr std::string_view DATA_MAIN = "DataMain";
    static constexpr std::string_view LAST_RANK = "LastRank";
    static constexpr std::string_view BOARD_VNUM = "BoardNum";
    static constexpr std::string_view DATA_LEASTVERSION = "LeastVersion";
    static constexpr std::string_view DATA_BUILDVERSION = "BuildVersion";
    static constexpr std::string_view LEADERBOARD_STATISTIC = "ScorePoints";
    static constexpr int32_t ONERROR_RETRY = 3;
    static constexpr float OPERATION_TIMEOUT = 15;
    /// Entries of a leaderboard page.
    static constexpr int LEADERBOARD_PAGE = 100;

    using LeaderboardDataHandler =
        std::function<void(bool isTopMembers, const std::vector<services::LeaderboardEntry>& entries, int ownPosition,
                           DateTime dateReset, int version)>;
    using BoardFinalRankHandler = std::function<void(const ServerUserInfo& userInfo)>;
    using OpponentHandler = std::function<void(std::optional<std::string> id, std::optional<std::string> name,
                                               std::optional<std::string> avatar)>;

    class ServerOperation;
    class DataServerLogin;
    class GetUserMainData;
    class UpdateUserMainData;
    class UpdateUserNickName;
    class UpdateUserAvatarUrl;
    class UpdateLeaderboardStatistic;
    class GetLeaderboardMembers;
    class GetLastBoardInfo;
    class OpponentFind;
    class OpponentSubmitScore;

    ServerData(ServerDataLinks links, services::BackendClient& client, services::Credentials credentials);
    ~ServerData() override;
    ServerData(const ServerData&) = delete;
    ServerData& operator=(const ServerData&) = delete;

    void Start();
    void Login();
    void Restart();
    void QueueOperation(std::shared_ptr<ServerOperation> operation);
    void OnUpdate();

    bool IsReady() const override { return m_playReady; }
    const ServerUserInfo& GetServerUserInfo() const { return m_userInfo; }
    /// None before the first login.
    std::optional<std::string> GetPlayerServerId() const;
    bool IsOperationInProcess(const ServerOperation& operation) const;
    void OnOperationError(std::shared_ptr<ServerOperation> operation);

    /// The server-corrected UTC time.
    static DateTime UtcNow();
    void OnGetServerTime(DateTime dateServer);

    const std::string& versionLeast() const { return m_versionLeast; }
    const std::string& versionBuild() const { return m_versionBuild; }

    void SubmitUserNickName(std::string_view value);
    void SubmitUserAvatarUrl(std::string_view value);
    void SubmitUserMainData(std::string_view strdata) override;
    void SubmitLeaderboardScore(int score);
    void SubmitOpponentScore(std::string_view id, int score);
    void FindOpponent(OpponentHandler handler);
    void GetLeaderboard(bool topMembers, LeaderboardDataHandler handler);
    void GetBoardFinalRank(BoardFinalRankHandler handler);

    bool paused() const { return m_paused; }
    /// Operations not yet finished, the running one included.
    std::size_t pending() const { return m_Operations.size() + (m_activeOperation ? 1 : 0); }

private:
    friend class ServerOperation;

    bool StepActive();
    void BecomeReady();
    void ValidateUserProfileData();
    void OnLogin(const services::LoginResult& result);
    void OnGetUserMainData(const services::UserData& data);
    /// Numbers a write of a kind that newer ones replace, so that an overtaken one can be told.
    uint64_t NextOfKind(std::string_view kind);
    bool IsOvertaken(const ServerOperation& operation) const;

    ServerDataLinks m_links;
    services::BackendClient& m_client;
    services::Credentials m_credentials;

    std::deque<std::shared_ptr<ServerOperation>> m_Operations;
    std::shared_ptr<ServerOperation> m_activeOperation;
    bool m_paused = true;
    bool m_playReady = false;
    /// Once start-up is over the running game owns its progress: a later login never restores the stored copy.
    bool m_startupDone = false;
    ServerUserInfo m_userInfo;
    LeaderboardDataHandler m_handlerLeaders;
    BoardFinalRankHandler m_handlerBoardFinal;
    std::string m_versionLeast;
    std::string m_versionBuild;
    std::map<std::string, uint64_t, std::less<>> m_latestOfKind;

    static inline TimeSpan s_serverTimeDelta{};
};

}  // namespace sevenfold

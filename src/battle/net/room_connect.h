#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/net/net_connect.h"
#include "generated/build_settings.h"
#include "services/room/room_client.h"

namespace sevenfold {

/// Makes the room-service client of one connection: for the application and version given, with the device as
/// its user and the nickname and properties that the other player sees.
using RoomClientMaker = std::function<std::unique_ptr<services::RoomClient>(
    std::string_view appId, std::string_view appVersion, const std::string& nickName, const nlohmann::json& props)>;

/// The battle connection to a real opponent through the room service. It joins a random two-player room of the
/// same battle mode or makes one, agrees with the other player in a three-way handshake who moves first (the
/// room's first player), numbers the commands of both directions with one counter, compares and replays them
/// after a reconnect, and closes with a handshake of its own. It falls back to a bot (`Abandoned`) when the
/// service was reached but nobody could be played, and fails (`Failed`) when the service never came up or the
/// other side broke the protocol. Callbacks to the handler come only from Update.
class NetConnect final : public INetConnect, private services::RoomListener {
public:
    static constexpr std::string_view APPID = build_settings::APP_ID;
    static constexpr std::string_view REGION_MASTER = "us";
    static constexpr std::string_view NETPLAY_VERSION = "1";
    static constexpr float SERVICE_INTERVAL = 0.1f;
    static constexpr std::string_view ROOMPROP_MATCHID = "mid";
    static constexpr float TIME_LIMIT = 10;
    static constexpr float TIME_RESET_1 = 3;
    static constexpr float TIME_RESET_2 = 5;
    static constexpr int PLAYER_TTL_MS = 20000;
    static constexpr int EMPTY_ROOM_TTL_MS = 20000;
    static constexpr int MAX_PLAYERS = 2;
    static constexpr size_t SEND_BUFFER_CAPACITY = 50;

    static constexpr uint8_t EVENT_SYN = 0;
    static constexpr uint8_t EVENT_SYN_ACK = 1;
    static constexpr uint8_t EVENT_ACK = 2;
    static constexpr uint8_t EVENT_STO_CMP = 3;
    static constexpr uint8_t EVENT_STO_EQL = 4;
    static constexpr uint8_t EVENT_STO_SET = 5;
    static constexpr uint8_t EVENT_FIN = 6;
    static constexpr uint8_t EVENT_FIN_ACK = 7;
    static constexpr uint8_t EVENT_COMMAND = 8;
    static constexpr uint8_t KEY_ORDER = 0;
    static constexpr uint8_t KEY_LOSTCMD = 1;
    static constexpr int DEBUG_TRACE_LEVEL = 0;

    enum class DuplexState {
        INITIAL = 0,
        LISTEN = 1,
        SYN_SENT = 2,
        SYN_RECEIVED = 3,
        ESTABLISHED = 4,
        FIN_WAIT_1 = 5,
        FIN_WAIT_2 = 6,
        CLOSE_WAIT = 7,
        CLOSED = 8,
    };

    NetConnect(INetConnectHandler& handler, int matchId, std::string nickName, const NetProps& propsPlayer,
               const RoomClientMaker& makeClient);
    ~NetConnect() override;
    NetConnect(const NetConnect&) = delete;
    NetConnect& operator=(const NetConnect&) = delete;

    NetConnectStatus status() const override { return m_status; }
    void Connect() override;
    void Update() override;
    void SendCommand(const NetContent& content) override;
    void Close() override;
    /// Nothing to do: while the application is paused the connection is simply not pumped.
    void OnPause(bool /*isPaused*/) override {}

    DuplexState duplexState() const { return m_duplexState; }
    int commandOrder() const { return m_commandOrder; }
    const std::string& opponentId() const { return m_opponentId; }
    /// The transport to the room service came up at least once.
    bool netEnabled() const { return m_netEnabled; }

private:
    // --- The room service's callbacks ---
    void OnConnected() override;
    void OnConnectedToMaster() override;
    void OnDisconnected(const std::string& cause) override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(const std::string& message) override;
    void OnJoinRandomFailed(const std::string& message) override;
    void OnPlayerEnteredRoom(const services::RoomPlayer& player) override;
    void OnPlayerLeftRoom(const services::RoomPlayer& player) override;
    void OnEvent(int code, const nlohmann::json& content, int sender) override;

    void OnPlayReady(int sender, bool startNow);
    void OnNetCommand(const nlohmann::json& content, int sender);
    void OnStateOrderCompare(const nlohmann::json& content);
    void OnStateOrderSet(const nlohmann::json& content);
    void OnFin();
    void OnFinAck();

    bool Send(uint8_t code, const nlohmann::json& content, bool push);
    void SetState(DuplexState state);
    void SetStatus(NetConnectStatus status);
    void CutTimeLimit(float seconds);
    void UpdateTimeLimit(float delta);
    void Reattempt();
    void Abandon();
    void Finalize();
    void Disconnect();
    void CriticalError(const std::string& message);
    bool IsKnownOpponent(const services::RoomPlayer& player) const;
    bool IsClosing() const;

    enum class Level { Info = 0, Warning = 1, Error = 2 };
    void Trace(Level level, std::string_view message) const;

    std::unique_ptr<services::RoomClient> m_netClient;
    /// A client dropped from inside its own pump goes once the pump has returned.
    std::unique_ptr<services::RoomClient> m_retiredClient;
    INetConnectHandler* m_handler;
    int m_matchId;
    std::string m_nickName;
    float m_timeService = 0;
    bool m_netEnabled = false;
    DuplexState m_duplexState = DuplexState::INITIAL;
    float m_timeWaiting = TIME_LIMIT;
    bool m_reattempt = false;
    NetConnectStatus m_status = NetConnectStatus::Pending;
    std::string m_opponentId;
    int m_commandOrder = 0;
    std::vector<NetContent> m_sendBuffer;
};

}  // namespace sevenfold

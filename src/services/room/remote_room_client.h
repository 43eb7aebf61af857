#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/net/endpoint.h"
#include "services/room/room_client.h"

namespace services {

/// The room client for a Sevenfold server: one TLS connection of its own, driven by a thread of its own.
///
/// The room state that the queries answer from changes only inside Service, as the callbacks report it. While it
/// is pumped the client pings the server every second; a server that is silent for four seconds counts as gone,
/// and the server does the same with a client that is no longer pumped.
class RemoteRoomClient final : public RoomClient {
public:
    RemoteRoomClient(Endpoint endpoint, std::string app_id, std::string app_version, Player player);
    ~RemoteRoomClient() override;
    RemoteRoomClient(const RemoteRoomClient&) = delete;
    RemoteRoomClient& operator=(const RemoteRoomClient&) = delete;

    void listener(RoomListener* listener) override { m_listener = listener; }

    bool ConnectToRegionMaster(std::string_view region) override;
    bool JoinRandomOrCreateRoom(const nlohmann::json& expected, const RoomOptions& options) override;
    bool RaiseEvent(int code, const nlohmann::json& content) override;
    void SendOutgoingCommands() override;
    bool LeaveRoom() override;
    bool ReconnectToMaster() override;
    bool ReconnectAndRejoin() override;
    void Disconnect() override;
    void Service() override;

    const std::string& master_address() const override { return m_master_address; }
    int players_on_master() const override { return m_on_master; }
    int players_in_rooms() const override { return m_in_rooms; }

    bool in_room() const override { return m_phase == Phase::Joined; }
    bool rejoined() const override { return m_rejoined; }
    int player_count() const override { return static_cast<int>(m_players.size()); }
    bool room_open() const override { return m_open; }
    void SetRoomFlags(bool open, bool visible) override;
    const RoomPlayer* PlayerByActor(int actor) const override;
    const RoomPlayer* LocalPlayer() const override { return PlayerByActor(m_self); }
    const RoomPlayer* OtherPlayer() const override;

    struct Arrival;

private:
    enum class Phase { Idle, Connecting, Master, Joining, Joined, Leaving };
    enum class Intent { Master, Rejoin };

    bool Open(Intent intent);
    void Queue(const nlohmann::json& message);
    /// Applies one message from the server; false when it makes no sense, which ends the connection.
    bool Apply(const nlohmann::json& message);
    bool ApplyJoined(const nlohmann::json& message);
    void Lost(const std::string& cause);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
    std::string m_app_id;
    std::string m_app_version;
    Player m_player;
    RoomListener* m_listener = nullptr;
    std::string m_master_address;
    Phase m_phase = Phase::Idle;
    Intent m_intent = Intent::Master;
    bool m_rejoining = false;
    std::uint64_t m_generation = 0;
    std::vector<std::string> m_outgoing;
    std::chrono::steady_clock::time_point m_last_ping;
    int m_on_master = 0;
    int m_in_rooms = 0;
    std::string m_room_id;
    int m_self = 0;
    bool m_rejoined = false;
    bool m_open = true;
    std::vector<RoomPlayer> m_players;
};

}  // namespace services

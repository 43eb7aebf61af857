#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace services {

/// A player in the current room as the room service describes it.
struct RoomPlayer {
    int actor = 0;
    std::string user_id;
    std::string nick_name;
    nlohmann::json props = nlohmann::json::object();
    /// Gone, with the place held for a return.
    bool inactive = false;
    /// Came back to a held place.
    bool rejoined = false;
};

/// What the room service tells its client's owner, always from inside RoomClient::Service.
class RoomListener {
public:
    virtual ~RoomListener() = default;
    /// The transport to the service is up.
    virtual void OnConnected() = 0;
    /// On the master server, ready to join a room; also after leaving one.
    virtual void OnConnectedToMaster() = 0;
    virtual void OnDisconnected(const std::string& cause) = 0;
    /// In a room: just made, joined, or taken back (RoomClient::rejoined tells which).
    virtual void OnJoinedRoom() = 0;
    /// Taking back a held place failed.
    virtual void OnJoinRoomFailed(const std::string& message) = 0;
    virtual void OnJoinRandomFailed(const std::string& message) = 0;
    virtual void OnPlayerEnteredRoom(const RoomPlayer& player) = 0;
    virtual void OnPlayerLeftRoom(const RoomPlayer& player) = 0;
    virtual void OnEvent(int code, const nlohmann::json& content, int sender) = 0;
};

/// Room creation settings for a join that finds no room.
struct RoomOptions {
    int max_players = 2;
    int player_ttl_ms = 0;
    int empty_room_ttl_ms = 0;
    nlohmann::json props = nlohmann::json::object();
};

/// A client of a real-time room service: a device joins a random room matched on properties or makes one, and
/// sends events that reach the other players reliably and in order. Callbacks come only from Service, on the
/// thread that calls it; the work happens elsewhere. An operation that answers false could not start. A publisher
/// may put a hosted service behind this interface.
class RoomClient {
public:
    /// Who the device is at the service and what the other players see of it.
    struct Player {
        std::string user_id;
        std::string secret;
        std::string nick_name;
        nlohmann::json props = nlohmann::json::object();
    };

    virtual ~RoomClient() = default;

    /// The one target of the callbacks; none stops them.
    virtual void listener(RoomListener* listener) = 0;

    virtual bool ConnectToRegionMaster(std::string_view region) = 0;
    /// Joins a room of at most `options.max_players` whose properties include `expected` and that has a free
    /// place, or makes one with `options`.
    virtual bool JoinRandomOrCreateRoom(const nlohmann::json& expected, const RoomOptions& options) = 0;
    /// Sends to the other players of the room, reliably and in order, with the next SendOutgoingCommands or
    /// Service.
    virtual bool RaiseEvent(int code, const nlohmann::json& content) = 0;
    virtual void SendOutgoingCommands() = 0;
    /// Leaves the room for good and returns to the master server.
    virtual bool LeaveRoom() = 0;
    virtual bool ReconnectToMaster() = 0;
    /// Reconnects and takes back the place in the last room while it is held.
    virtual bool ReconnectAndRejoin() = 0;
    /// Ends the connection; nothing more is reported from it.
    virtual void Disconnect() = 0;
    /// Sends what is queued and delivers what arrived.
    virtual void Service() = 0;

    /// Empty until the first connection.
    virtual const std::string& master_address() const = 0;
    virtual int players_on_master() const = 0;
    virtual int players_in_rooms() const = 0;

    virtual bool in_room() const = 0;
    virtual bool rejoined() const = 0;
    virtual int player_count() const = 0;
    virtual bool room_open() const = 0;
    virtual void SetRoomFlags(bool open, bool visible) = 0;
    virtual const RoomPlayer* PlayerByActor(int actor) const = 0;
    virtual const RoomPlayer* LocalPlayer() const = 0;
    /// The first other player of the room, gone or not.
    virtual const RoomPlayer* OtherPlayer() const = 0;
};

}  // namespace services

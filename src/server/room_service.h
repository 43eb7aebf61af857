#pragma once

#include <nlohmann/json.hpp>

#include <asio.hpp>

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "server/server_config.h"

namespace server {

struct Connection;

/// Two-player rooms and the events that their players send each other.
///
/// A device proves itself with its secret, whose hash is its user identifier. A join finds an open room of the
/// same application, version and properties with a free place and never one that the player is already in, or
/// makes one. Events reach the other players of the room in the order sent. A player whose connection goes keeps
/// its place for the room's time to live, and only the same device can take it back. A connection that sends
/// what no client sends, too much or too fast, ends; nobody else notices more than a player leaving. Everything
/// runs on the server's one thread.
class RoomService {
public:
    RoomService(asio::io_context& io, const RoomConfig& config);
    ~RoomService();
    RoomService(const RoomService&) = delete;
    RoomService& operator=(const RoomService&) = delete;

    /// Serves a connection whose first message was `hello` until it ends.
    asio::awaitable<void> Serve(Connection& connection, nlohmann::json hello);

    std::size_t on_master() const { return m_members - m_in_rooms; }
    std::size_t in_rooms() const { return m_in_rooms; }
    std::size_t rooms() const { return m_rooms.size(); }

private:
    struct Member;
    struct Room;

    asio::awaitable<void> ReadLoop(std::shared_ptr<Member> member);
    void StartWrite(Member& member);
    bool Handle(Member& member, const nlohmann::json& message);
    bool Join(Member& member, const nlohmann::json& message);
    bool Rejoin(Member& member, const nlohmann::json& message);
    bool Relay(Member& member, const nlohmann::json& message);
    void Leave(Member& member, bool hold);
    void Send(Member& member, const nlohmann::json& message);
    void SendFrame(Member& member, const std::string& frame);
    void Broadcast(Room& room, const Member* except, const nlohmann::json& message);
    void Joined(Member& member, Room& room, bool rejoin);
    void Sweep();

    asio::io_context& m_io;
    RoomConfig m_config;
    std::map<std::string, std::shared_ptr<Room>> m_rooms;
    /// Rooms that hold a place for a player who went, looked at by the sweep.
    std::set<std::string> m_holding;
    asio::steady_timer m_sweep;
    std::size_t m_members = 0;
    std::size_t m_in_rooms = 0;
};

}  // namespace server

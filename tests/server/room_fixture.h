/*
 * Helpers that let a test act as one or more room clients. A RoomUser ties a device's credentials
 * to a client and to a recorder, which turns the client's callbacks into lines of text and a list
 * of events. Tests call PumpRooms to service the clients they name until a condition on those
 * records holds. A user left out of that call is not serviced, which is how a test makes a player
 * fall silent.
 */
#pragma once

#include <string>
#include <vector>

#include "services/net/credentials.h"
#include "services/room/remote_room_client.h"
#include "services/wire/room_protocol.h"
#include "tests/server/live_server.h"

namespace server::testing {

/// Everything a room client reported, in order.
struct RoomRecorder final : services::RoomListener {
    void OnConnected() override { log.push_back("connected"); }
    void OnConnectedToMaster() override { log.push_back("master"); }
    void OnDisconnected(const std::string& cause) override { log.push_back("disconnected " + cause); }
    void OnJoinedRoom() override { log.push_back("joined"); }
    void OnJoinRoomFailed(const std::string& message) override { log.push_back("rejoin failed " + message); }
    void OnJoinRandomFailed(const std::string& message) override { log.push_back("join failed " + message); }
    void OnPlayerEnteredRoom(const services::RoomPlayer& player) override {
        // A newcomer gives "entered Ann", a returning player "entered Ann rejoin".
        log.push_back("entered " + player.nick_name + (player.rejoined ? " rejoin" : ""));
    }
    void OnPlayerLeftRoom(const services::RoomPlayer& player) override {
        log.push_back("left " + player.nick_name + (player.inactive ? " inactive" : ""));
    }
    void OnEvent(int code, const nlohmann::json& content, int /*sender*/) override {
        // Kept out of `log`, so that waiting for a number of log lines is not upset by game
        // events.
        events.emplace_back(code, content);
    }

    // Compares whole lines, so "left Ann" does not match "left Ann inactive". The log is never
    // cleared, so an old line counts too.
    bool Saw(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

    std::vector<std::string> log;
    std::vector<std::pair<int, nlohmann::json>> events;
};

/// A room client of its own device with what it heard.
struct RoomUser {
    /// The game's own room version.
    static constexpr const char* VERSION = "1";

    // Without a device it generates one, so two users are two devices unless a test says
    // otherwise. `credentials` is declared before `client`, whose set-up reads it.
    RoomUser(const services::Endpoint& endpoint, const std::string& name, std::string app = "app",
             std::optional<services::Credentials> device = std::nullopt)
        : credentials(device ? *device : services::Credentials::Generate().value()),
          client(endpoint, std::move(app), VERSION,
                 services::RemoteRoomClient::Player{.user_id = credentials.device_id(),
                                                    .secret = credentials.secret,
                                                    .nick_name = name,
                                                    .props = {{"level", 3}}}) {
        // The client gets the address of `heard`, so a RoomUser has to stay where it was made.
        client.listener(&heard);
    }

    // The mode is both what is looked for and what a newly made room is labelled with, so the next
    // user of that mode can find it. The result covers only the request; `in_room()` tells of the
    // arrival.
    bool Join(int mode, int ttl_ms = 20000) {
        const nlohmann::json match{{"mid", mode}};
        return client.JoinRandomOrCreateRoom(
            match, {.max_players = 2, .player_ttl_ms = ttl_ms, .empty_room_ttl_ms = ttl_ms, .props = match});
    }

    services::Credentials credentials;
    services::RemoteRoomClient client;
    RoomRecorder heard;
};

/// Pumps the users until `done` holds, for at most `limit` of real time.
inline bool PumpRooms(std::initializer_list<RoomUser*> users, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds{10}) {
    // A condition that already holds returns true without pumping; one that never holds pumps for
    // the whole limit and returns false.
    const auto give_up = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        for (RoomUser* user : users) user->client.Service();
        std::this_thread::sleep_for(std::chrono::milliseconds{2});
    }
    return true;
}

}  // namespace server::testing

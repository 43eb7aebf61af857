#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>

namespace services::wire::room {

/// The room service's messages. A room connection is its own TLS connection: its first frame is HELLO, after
/// which either end may send at any time. Nothing carries a request number: each direction is one ordered stream.
namespace op {
/// Client: application, version, device identifier and secret, nickname and published properties. The server
/// answers WELCOME with its player counts, or hangs up.
inline constexpr std::string_view HELLO = "room.hello";
inline constexpr std::string_view WELCOME = "room.welcome";
/// Client: join a room whose properties include EXPECTED, or create one with PROPS.
inline constexpr std::string_view JOIN = "room.join";
/// Client: take back the held place in ROOM.
inline constexpr std::string_view REJOIN = "room.rejoin";
/// Server: the client is in ROOM now, as SELF among PLAYERS.
inline constexpr std::string_view JOINED = "room.joined";
/// Server: a join or rejoin could not be done, with ERROR.
inline constexpr std::string_view JOIN_FAILED = "room.joinFailed";
/// Client: set the room's OPEN and VISIBLE flags.
inline constexpr std::string_view FLAGS = "room.flags";
/// Client: leave for good; the server answers LEFT.
inline constexpr std::string_view LEAVE = "room.leave";
inline constexpr std::string_view LEFT = "room.left";
/// Server: a PLAYER entered, or the player ACTOR left (INACTIVE while its place is held).
inline constexpr std::string_view ENTERED = "room.entered";
inline constexpr std::string_view GONE = "room.gone";
/// Client: CODE and CONTENT for the others in the room. Server: the same, FROM an actor.
inline constexpr std::string_view EVENT = "room.event";
/// Client: still here; the server answers PONG.
inline constexpr std::string_view PING = "ping";
inline constexpr std::string_view PONG = "pong";
}  // namespace op

namespace field {
inline constexpr std::string_view OP = "op";
inline constexpr std::string_view APP = "app";
inline constexpr std::string_view VERSION = "version";
inline constexpr std::string_view DEVICE = "device";
inline constexpr std::string_view SECRET = "secret";
inline constexpr std::string_view NAME = "name";
inline constexpr std::string_view PROPS = "props";
inline constexpr std::string_view EXPECTED = "expected";
inline constexpr std::string_view MAX_PLAYERS = "max";
inline constexpr std::string_view PLAYER_TTL = "playerTtl";
inline constexpr std::string_view EMPTY_TTL = "emptyTtl";
inline constexpr std::string_view ROOM = "room";
inline constexpr std::string_view SELF = "self";
inline constexpr std::string_view PLAYERS = "players";
inline constexpr std::string_view PLAYER = "player";
inline constexpr std::string_view ACTOR = "actor";
inline constexpr std::string_view USER = "user";
inline constexpr std::string_view INACTIVE = "inactive";
inline constexpr std::string_view REJOIN = "rejoin";
inline constexpr std::string_view OPEN = "open";
inline constexpr std::string_view VISIBLE = "visible";
inline constexpr std::string_view CODE = "code";
inline constexpr std::string_view CONTENT = "content";
inline constexpr std::string_view FROM = "from";
inline constexpr std::string_view ERROR = "error";
inline constexpr std::string_view ON_MASTER = "onMaster";
inline constexpr std::string_view IN_ROOMS = "inRooms";
}  // namespace field

/// Limits that both ends know. A frame longer than MAX_FRAME_SIZE ends the connection that sent it.
inline constexpr std::size_t MAX_FRAME_SIZE = 64 * 1024;
inline constexpr std::size_t MAX_APP_LENGTH = 64;
inline constexpr std::size_t MAX_VERSION_LENGTH = 32;
inline constexpr std::size_t MAX_NAME_BYTES = 128;
inline constexpr std::size_t MAX_PROPS_BYTES = 4096;
inline constexpr int MAX_PLAYERS = 2;
inline constexpr int MAX_EVENT_CODE = 255;
/// How long a place is held for a player whose connection went, at most.
inline constexpr std::chrono::milliseconds MAX_PLAYER_TTL{20'000};

/// A client pings this often while it is pumped; either end that hears nothing for SILENCE_LIMIT hangs up, so a
/// client that stops pumping or a link that goes quiet is noticed within it.
inline constexpr std::chrono::milliseconds PING_INTERVAL{1'000};
inline constexpr std::chrono::milliseconds SILENCE_LIMIT{4'000};

}  // namespace services::wire::room

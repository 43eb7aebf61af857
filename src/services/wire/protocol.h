#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace services::wire {

/// The names that client and server agree on. A request is a map with the operation in OP and the client's request
/// number in SEQ, which the reply carries back; a write carries a TOKEN of the client's making, so that a write
/// repeated after a time-out is applied once. A reply has OK and, when that is false, ERROR and a CODE.
namespace field {
inline constexpr std::string_view OP = "op";
inline constexpr std::string_view SEQ = "seq";
inline constexpr std::string_view TOKEN = "token";
inline constexpr std::string_view OK = "ok";
inline constexpr std::string_view ERROR = "error";
inline constexpr std::string_view CODE = "code";
}  // namespace field

namespace op {
/// First frame of every connection: device identifier and secret. "create" allows a new account, "resume" marks
/// the quiet login of a reconnection, which changes nothing.
inline constexpr std::string_view LOGIN = "login";
inline constexpr std::string_view GET_USER_DATA = "userData.get";
inline constexpr std::string_view SET_USER_DATA = "userData.set";
inline constexpr std::string_view SET_DISPLAY_NAME = "profile.name";
inline constexpr std::string_view SET_AVATAR_URL = "profile.avatar";
inline constexpr std::string_view ADD_STATISTIC = "statistic.add";
inline constexpr std::string_view GET_LEADERBOARD = "leaderboard.get";
inline constexpr std::string_view CALL_FUNCTION = "function.call";
inline constexpr std::string_view LOG_EVENTS = "events.log";
}  // namespace op

/// Why a request was refused. The client shows none of these; they go to the log.
namespace code {
inline constexpr std::string_view NOT_LOGGED_IN = "not_logged_in";
inline constexpr std::string_view BAD_CREDENTIALS = "bad_credentials";
inline constexpr std::string_view NO_ACCOUNT = "no_account";
inline constexpr std::string_view BAD_REQUEST = "bad_request";
inline constexpr std::string_view TOO_LONG = "too_long";
inline constexpr std::string_view READ_ONLY = "read_only";
inline constexpr std::string_view REFUSED = "refused";
inline constexpr std::string_view UNAVAILABLE = "unavailable";
}  // namespace code

/// The port that players reach a server on unless told otherwise.
inline constexpr std::uint16_t DEFAULT_PORT = 7447;

/// Limits that both ends know, so that the client refuses early what the server would refuse.
inline constexpr std::size_t MAX_NAME_LENGTH = 32;
inline constexpr std::size_t MAX_AVATAR_LENGTH = 128;
inline constexpr std::size_t MAX_KEY_LENGTH = 64;
inline constexpr std::size_t MAX_VALUE_LENGTH = 512 * 1024;
inline constexpr std::size_t MAX_TOKEN_LENGTH = 64;
inline constexpr std::size_t MAX_EVENTS_PER_FRAME = 100;
inline constexpr int MAX_LEADERBOARD_ENTRIES = 100;

}  // namespace services::wire

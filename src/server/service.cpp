/*
 * Turns one decoded request into one JSON reply, working on the store on behalf of the caller that
 * the connection has logged in. Handle picks the operation and lets nothing but a login through
 * until the caller has a player, which the other operations rely on when they dereference it.
 * Requests that change the player's data, points or events go through ApplyOnce, which ties the
 * change to the request's token in one transaction. Leaderboards are numbered by UTC day, and
 * operations that read or add to them first close the days that are over. Refusals and store
 * failures come back as replies with a code, not as exceptions.
 */
#include "server/service.h"

#include <algorithm>
#include <array>
#include <functional>

#include "server/log.h"
#include "services/wire/device_id.h"
#include "services/wire/protocol.h"

namespace server {
namespace {

using nlohmann::json;
namespace field = services::wire::field;
namespace op = services::wire::op;
namespace code = services::wire::code;
namespace wire = services::wire;

constexpr std::int64_t DAY_MS = 24LL * 60 * 60 * 1000;
// The cutoff that Prune hands to the store, 604,800,000 ms. It has to stay longer than a client
// may go on repeating a write, since ApplyOnce knows a repeat only by its stored token.
constexpr std::int64_t KEEP_TOKENS_MS = 7 * DAY_MS;
constexpr std::size_t DEVICE_ID_LENGTH = 64;
constexpr std::size_t MAX_KEYS = 16;
constexpr std::size_t MAX_EVENT_KIND = 32;
// Measured on the finished text of the parameters, with the user and version already added.
constexpr std::size_t MAX_EVENT_PARAMS = 4096;
/// More than any battle can earn, so that a value beyond it is a fault of the sender.
constexpr std::int64_t MAX_POINTS_PER_WRITE = 1'000'000;

json Ok() { return json{{field::OK, true}}; }

// The false OK field is more than information for the client: ApplyOnce looks at it to decide
// whether to commit.
json Refuse(std::string_view why, std::string_view text) {
    return json{{field::OK, false}, {field::CODE, why}, {field::ERROR, text}};
}

// Says that the store failed, not that the request was wrong, so the same request can succeed
// later.
json Unavailable() { return Refuse(code::UNAVAILABLE, "the server cannot store this now"); }

// A text field that must be there and fit; none when it does not.
std::optional<std::string> Text(const json& request, std::string_view key, std::size_t max_length) {
    // On a value that is not an object find() gives end(), so such input counts as a missing field
    // and does not throw.
    const auto found = request.find(key);
    if (found == request.end() || !found->is_string()) return std::nullopt;
    const auto& text = found->get_ref<const std::string&>();
    // Counts bytes, not characters: an é in UTF-8 takes two. A text of exactly the greatest length
    // still fits.
    if (text.size() > max_length) return std::nullopt;
    return text;
}

// Names and avatar addresses are shown to other players: printable ASCII only.
bool IsPrintable(std::string_view text) {
    // Bytes above 127 fail whether char is signed or not, as they are then either below the space
    // or above the tilde. An empty text passes.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

// Tells a missing list from a bad one: no field gives an empty list, while a wrong type, too many
// items or one unfit item gives none and so refuses the whole request.
std::optional<std::vector<std::string>> Keys(const json& request, std::string_view key) {
    std::vector<std::string> keys;
    const auto found = request.find(key);
    if (found == request.end()) return keys;
    if (!found->is_array() || found->size() > MAX_KEYS) return std::nullopt;
    for (const json& item : *found) {
        if (!item.is_string() || item.get_ref<const std::string&>().size() > wire::MAX_KEY_LENGTH) return std::nullopt;
        keys.push_back(item.get<std::string>());
    }
    return keys;
}

json DataMap(const std::map<std::string, DataRecord>& data) {
    // Starts as an object because a default json is null, and a player without data should get an
    // empty map.
    json map = json::object();
    for (const auto& [key, record] : data) map[key] = {{"value", record.value}, {"updated", record.updated}};
    return map;
}

// Runs a write once for its token: a write repeated after a lost reply is acknowledged and not applied again.
json ApplyOnce(Store& store, std::int64_t player, const json& request, std::int64_t now,
               const std::function<json()>& apply) {
    const auto token = Text(request, field::TOKEN, wire::MAX_TOKEN_LENGTH);
    if (!token || token->empty()) return Refuse(code::BAD_REQUEST, "a write needs a token");
    Transaction transaction(store.db());
    if (!transaction.began()) return Unavailable();
    const auto fresh = store.ClaimToken(player, *token, now);
    if (!fresh) return Unavailable();
    // Only a write that succeeded leaves its claim committed, so a plain Ok is a true answer to
    // the repeat.
    if (!*fresh) return Ok();
    json reply = apply();
    // Returns before the commit, so the token stays unclaimed and the client can send the same
    // write again. A reply without the OK field counts as failed.
    if (!reply.value(field::OK, false)) return reply;
    if (!transaction.Commit()) return Unavailable();
    return reply;
}

}  // namespace

Service::Service(Store& store, const ServerClock& clock) : m_store(store), m_clock(clock) {}

// Days since 1970 in UTC, rounded down also for times before it. At 86,400,000 ms the board is 1;
// at -1 ms it is -1, where plain division would give 0 and merge two days into one board.
std::int64_t Service::board() const {
    const std::int64_t now = m_clock.now_ms();
    return now >= 0 ? now / DAY_MS : (now - DAY_MS + 1) / DAY_MS;
}

void Service::CloseEndedBoards() {
    const std::int64_t today = board();
    // Many requests call this, and on a day already dealt with it costs one comparison. The day is
    // remembered only after a success, so a failure is tried again at the next call, and the
    // request that called goes on meanwhile.
    if (m_closed_before == today) return;
    if (m_store.CloseBoardsBefore(today, m_clock.now_ms())) {
        m_closed_before = today;
    } else {
        Log("cannot close the ended boards yet: {}", m_store.db().last_error());
    }
}

void Service::Prune() {
    // A failure is only logged, as the next maintenance round that prunes covers the same old
    // records.
    if (!m_store.Prune(m_clock.now_ms() - KEEP_TOKENS_MS)) Log("cannot prune: {}", m_store.db().last_error());
}

json Service::Handle(Caller& caller, const json& request) {
    const auto name = Text(request, field::OP, wire::MAX_KEY_LENGTH);
    if (!name) return Refuse(code::BAD_REQUEST, "no operation");
    if (*name == op::LOGIN) return Login(caller, request);
    // The methods below dereference the player without a check of their own, so a new operation
    // that needs one belongs after this line.
    if (!caller.player) return Refuse(code::NOT_LOGGED_IN, "log in first");
    if (*name == op::GET_USER_DATA) return GetUserData(caller, request);
    if (*name == op::SET_USER_DATA) return SetUserData(caller, request);
    if (*name == op::SET_DISPLAY_NAME) return SetProfile(caller, request, true);
    if (*name == op::SET_AVATAR_URL) return SetProfile(caller, request, false);
    if (*name == op::ADD_STATISTIC) return AddStatistic(caller, request);
    if (*name == op::GET_LEADERBOARD) return GetLeaderboard(caller, request);
    if (*name == op::CALL_FUNCTION) return CallFunction(caller, request);
    if (*name == op::LOG_EVENTS) return LogEvents(caller, request);
    return Refuse(code::BAD_REQUEST, "unknown operation");
}

// Works in two ways: a full login returns the profile and the data asked for, while a resumed one
// only ties the connection to its account again and gets a short reply.
json Service::Login(Caller& caller, const json& request) {
    const auto device = Text(request, "device", DEVICE_ID_LENGTH);
    const auto secret = Text(request, "secret", DEVICE_ID_LENGTH);
    const auto title_keys = Keys(request, "titleData");
    const auto data_keys = Keys(request, "userData");
    if (!device || !secret || !title_keys || !data_keys) return Refuse(code::BAD_REQUEST, "malformed login");
    // Only the holder of the secret can name the device: the identifier is the secret's hash.
    if (services::wire::DeviceIdOf(*secret) != *device) {
        return Refuse(code::BAD_CREDENTIALS, "wrong credentials");
    }
    CloseEndedBoards();
    const bool create = request.value("create", false) == true;
    const bool resume = request.value("resume", false) == true;
    const std::int64_t now = m_clock.now_ms();
    // Resume wins over create: a request with both set does not ask for a new account.
    const auto record = m_store.Login(*device, create && !resume, !resume, now);
    if (!record) return Unavailable();
    // Two kinds of nothing: no record means that the store failed, a record without an account
    // means that the device is unknown.
    if (!record->account) return Refuse(code::NO_ACCOUNT, "no account for this device");

    // From here on Handle lets this connection's other operations through. A second login on the
    // same connection replaces the player.
    caller.player = record->account->id;
    caller.public_id = record->account->public_id;
    json reply = Ok();
    reply["playerId"] = record->account->public_id;
    reply["created"] = record->created;
    reply["time"] = now;
    if (resume) return reply;
    // Left out when the store has no earlier login to report, so the client must treat the field
    // as optional.
    if (record->previous_login) reply["lastLogin"] = *record->previous_login;
    reply["name"] = record->account->name;
    reply["avatar"] = record->account->avatar;
    const auto title = m_store.TitleData();
    const auto data = m_store.UserData(*caller.player, *data_keys);
    if (!title || !data) return Unavailable();
    reply["titleData"] = json::object();
    for (const std::string& key : *title_keys) {
        // A key that the title does not have is left out of the reply and is not an error.
        if (const auto found = title->find(key); found != title->end()) reply["titleData"][key] = found->second;
    }
    reply["userData"] = DataMap(*data);
    return reply;
}

json Service::GetUserData(const Caller& caller, const json& request) {
    const auto keys = Keys(request, "keys");
    if (!keys) return Refuse(code::BAD_REQUEST, "malformed keys");
    // Comes before the read, so the reply is not built from the state before a closing that is
    // due.
    CloseEndedBoards();
    const auto data = m_store.UserData(*caller.player, *keys);
    if (!data) return Unavailable();
    json reply = Ok();
    reply["data"] = DataMap(*data);
    return reply;
}

json Service::SetUserData(const Caller& caller, const json& request) {
    const auto key = Text(request, "key", wire::MAX_KEY_LENGTH);
    const auto value = Text(request, "value", wire::MAX_VALUE_LENGTH);
    if (!key) return Refuse(code::BAD_REQUEST, "malformed key");
    // These keys are checked apart from unknown ones so that the client learns they exist but are
    // not its to write. DATA_MAIN is the one key that passes both checks.
    if (*key == LAST_RANK || *key == BOARD_NUM) return Refuse(code::READ_ONLY, "this data is the server's");
    if (*key != DATA_MAIN) return Refuse(code::BAD_REQUEST, "unknown key");
    if (!value) return Refuse(code::TOO_LONG, "value missing or too long");
    // Read once, so the token's claim and the stored value carry the same time.
    const std::int64_t now = m_clock.now_ms();
    return ApplyOnce(m_store, *caller.player, request, now,
                     [&] { return m_store.SetUserData(*caller.player, *key, *value, now) ? Ok() : Unavailable(); });
}

// One path for two operations: `name` chooses the field, its length limit, the refusal text and
// the store call.
json Service::SetProfile(const Caller& caller, const json& request, bool name) {
    const auto text =
        name ? Text(request, "name", wire::MAX_NAME_LENGTH) : Text(request, "url", wire::MAX_AVATAR_LENGTH);
    if (!text) return Refuse(code::TOO_LONG, name ? "name missing or too long" : "avatar missing or too long");
    if (!IsPrintable(*text)) return Refuse(code::BAD_REQUEST, "unprintable characters");
    return ApplyOnce(m_store, *caller.player, request, m_clock.now_ms(), [&] {
        const bool done = name ? m_store.SetName(*caller.player, *text) : m_store.SetAvatar(*caller.player, *text);
        return done ? Ok() : Unavailable();
    });
}

json Service::AddStatistic(const Caller& caller, const json& request) {
    const auto name = Text(request, "name", wire::MAX_KEY_LENGTH);
    const auto value = request.find("value");
    if (!name || *name != STATISTIC) return Refuse(code::BAD_REQUEST, "unknown statistic");
    // The type must be an integer in the JSON itself: 5 passes, 5.0 and "5" do not.
    if (value == request.end() || !value->is_number_integer()) return Refuse(code::BAD_REQUEST, "malformed value");
    const auto points = value->get<std::int64_t>();
    // An unsigned value too large for 64 signed bits turns negative in the conversion, so the
    // lower bound catches it too: 18446744073709551615 becomes -1 and is refused.
    if (points < 0 || points > MAX_POINTS_PER_WRITE) return Refuse(code::REFUSED, "value out of range");
    CloseEndedBoards();
    const std::int64_t now = m_clock.now_ms();
    return ApplyOnce(m_store, *caller.player, request, now, [&] {
        // Adding nothing succeeds without touching the board, so a player with no points gets no
        // entry from this. The token is still used up.
        if (points == 0) return Ok();
        return m_store.AddPoints(board(), *caller.player, points, now) ? Ok() : Unavailable();
    });
}

json Service::GetLeaderboard(const Caller& caller, const json& request) {
    const auto name = Text(request, "name", wire::MAX_KEY_LENGTH);
    if (!name || *name != STATISTIC) return Refuse(code::BAD_REQUEST, "unknown statistic");
    // A request for 0 or fewer entries gets 1, and one above the limit gets the limit; neither is
    // refused.
    const int count = std::clamp(request.value("max", wire::MAX_LEADERBOARD_ENTRIES), 1, wire::MAX_LEADERBOARD_ENTRIES);
    const bool top = request.value("top", true) == true;
    CloseEndedBoards();
    const std::int64_t number = board();
    // Top reads from the head of the board, Around takes the caller's own place as its centre.
    const auto entries = top ? m_store.Top(number, count) : m_store.Around(number, *caller.player, count);
    if (!entries) return Unavailable();
    json reply = Ok();
    // Makes an empty board an empty array and not null.
    reply["entries"] = json::array();
    for (const BoardEntry& entry : *entries) {
        reply["entries"].push_back({{"pos", entry.position},
                                    {"id", entry.public_id},
                                    {"name", entry.name},
                                    {"avatar", entry.avatar},
                                    {"value", entry.points}});
    }
    // The first millisecond of the next UTC day. Board 1 gives 2 × 86,400,000 = 172,800,000.
    reply["reset"] = (number + 1) * DAY_MS;
    reply["version"] = number;
    return reply;
}

json Service::CallFunction(const Caller& caller, const json& request) {
    const auto name = Text(request, "name", wire::MAX_KEY_LENGTH);
    // Compares an optional with a value: a missing or overlong name equals neither function and
    // falls through to the refusal.
    if (name == FIND_OPPONENT) return FindOpponent(caller);
    if (name == SUBMIT_OPPONENT_SCORE) {
        const auto arg = request.find("arg");
        if (arg == request.end() || !arg->is_object()) return Refuse(code::BAD_REQUEST, "malformed argument");
        // The token lies beside the argument in the request, not inside it, so it has to be passed
        // on separately.
        return SubmitOpponentScore(caller, request.value(field::TOKEN, std::string{}), *arg);
    }
    return Refuse(code::BAD_REQUEST, "unknown function");
}

// Not run through ApplyOnce, so a repeated call draws afresh and may name someone else.
json Service::FindOpponent(const Caller& caller) {
    const auto opponent = m_store.RandomOpponent(*caller.player, m_draws());
    if (!opponent) return Unavailable();
    json reply = Ok();
    reply["result"] = nullptr;
    // The store worked but found nobody, which is a success with a null result.
    if (!*opponent) return reply;
    // Recorded before the opponent is named in the reply, because SubmitOpponentScore accepts a
    // score only for a player that was offered to this caller.
    if (!m_store.RecordOffer(*caller.player, (*opponent)->id, m_clock.now_ms())) return Unavailable();
    reply["result"] = {{"id", (*opponent)->public_id}, {"name", (*opponent)->name}, {"avatar", (*opponent)->avatar}};
    return reply;
}

json Service::SubmitOpponentScore(const Caller& caller, const std::string& token, const json& arg) {
    const auto id = Text(arg, "id", wire::MAX_KEY_LENGTH);
    const auto score = arg.find("score");
    if (!id || score == arg.end() || !score->is_number_integer()) return Refuse(code::BAD_REQUEST, "malformed score");
    const auto points = score->get<std::int64_t>();
    if (points < 0 || points > MAX_POINTS_PER_WRITE) return Refuse(code::REFUSED, "score out of range");
    CloseEndedBoards();
    const std::int64_t now = m_clock.now_ms();
    // ApplyOnce reads nothing but the token from its request, so a small object holding that is
    // enough.
    return ApplyOnce(m_store, *caller.player, json{{field::TOKEN, token}}, now, [&] {
        // Taken inside the transaction, so the offer and the points stand or fall together. If
        // adding the points fails, nothing is committed and the repeat finds the offer still
        // there.
        const auto opponent = m_store.TakeOffer(*caller.player, *id);
        if (!opponent) return Unavailable();
        if (!*opponent) return Refuse(code::REFUSED, "that player was not offered to you");
        // A score of zero still uses up the offer, since the reply is Ok and the transaction
        // commits.
        if (points == 0) return Ok();
        // The points go to the opponent, not to the caller.
        return m_store.AddPoints(board(), **opponent, points, now) ? Ok() : Unavailable();
    });
}

// Checks and converts the whole batch before it writes, so one malformed event refuses the request
// with nothing stored.
json Service::LogEvents(const Caller& caller, const json& request) {
    const auto events = request.find("events");
    if (events == request.end() || !events->is_array() || events->size() > wire::MAX_EVENTS_PER_FRAME) {
        return Refuse(code::BAD_REQUEST, "malformed events");
    }
    std::vector<StoredEvent> stored;
    for (const json& event : *events) {
        const auto kind = event.is_object() ? Text(event, "kind", MAX_EVENT_KIND) : std::nullopt;
        if (!kind || !IsPrintable(*kind)) return Refuse(code::BAD_REQUEST, "malformed event");
        json params = event.value("params", json::object());
        // Written after the sender's parameters are copied, so parameters of the same names are
        // replaced by these.
        params["user"] = event.value("user", std::string{});
        params["version"] = request.value("version", std::string{});
        // Compact ASCII output: an é becomes the six characters of its escape, which count towards
        // the limit below. Bytes that are not valid UTF-8 are replaced, where the default setting
        // would throw.
        std::string text = params.dump(-1, ' ', true, json::error_handler_t::replace);
        if (text.size() > MAX_EVENT_PARAMS) return Refuse(code::TOO_LONG, "event too long");
        const auto time = event.find("time");
        stored.push_back(StoredEvent{
            .time = time != event.end() && time->is_number_integer() ? time->get<std::int64_t>() : m_clock.now_ms(),
            .kind = *kind,
            .params = std::move(text),
        });
    }
    // One token and one transaction cover the batch. If the third of five events cannot be stored,
    // the first two are not committed either, and a repeat does not double them.
    return ApplyOnce(m_store, *caller.player, request, m_clock.now_ms(), [&] {
        for (const StoredEvent& event : stored) {
            if (!m_store.AddEvent(caller.player, event)) return Unavailable();
        }
        return Ok();
    });
}

}  // namespace server

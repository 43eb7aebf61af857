/*
 * Puts players into rooms and relays their events to one another. Serve checks a client's hello,
 * then ReadLoop passes each message to Handle, which joins, leaves or changes a room or relays an
 * event; replies go through SendFrame into a member's outbox, and StartWrite empties it. A player
 * whose connection drops may keep a place for a while, which Rejoin takes back or Sweep ends. The
 * rooms, the counters and the set of rooms with held places are shared without a lock, so handlers
 * must run one at a time.
 */
#include "server/room_service.h"

#include <algorithm>
#include <deque>

#include "server/connection.h"
#include "services/wire/device_id.h"
#include "services/wire/hex_text.h"
#include "services/wire/room_protocol.h"

namespace server {
namespace {

using nlohmann::json;
using SteadyClock = std::chrono::steady_clock;
namespace room = services::wire::room;
namespace op = room::op;
namespace field = room::field;

// A held place may outlast its expiry by about this long, since only the sweep removes it.
constexpr std::chrono::milliseconds SWEEP_PERIOD{500};
constexpr std::size_t DEVICE_ID_LENGTH = 64;
constexpr std::size_t MAX_SECRET_LENGTH = 128;
// Rejoin accepts an id of up to 2 * 12 = 24 characters, two hex digits for each byte.
constexpr std::size_t ROOM_ID_BYTES = 12;

// The device identifier is the hash of the device's secret: whoever knows the secret is that device.
bool IsDeviceSecret(std::string_view device, std::string_view secret) {
    return !secret.empty() && secret.size() <= MAX_SECRET_LENGTH && services::wire::DeviceIdOf(secret) == device;
}

// Nothing when the key is missing, is no string or has more than max_length bytes. An empty string
// passes, so callers that need content check for it.
std::optional<std::string> Text(const json& message, std::string_view key, std::size_t max_length) {
    const auto found = message.find(key);
    if (found == message.end() || !found->is_string()) return std::nullopt;
    const auto& text = found->get_ref<const std::string&>();
    if (text.size() > max_length) return std::nullopt;
    return text;
}

// A table of properties that fits the limit: a map, and small once encoded.
std::optional<json> Properties(const json& message, std::string_view key) {
    const auto found = message.find(key);
    // A missing table counts as an empty one; only a wrong type or too large a table is refused.
    if (found == message.end()) return json::object();
    if (!found->is_object() || json::to_cbor(*found).size() > room::MAX_PROPS_BYTES) return std::nullopt;
    return *found;
}

int Clamp(const json& message, std::string_view key, int low, int high, int fallback) {
    const auto found = message.find(key);
    if (found == message.end() || !found->is_number_integer()) return fallback;
    // Clamped as 64 bits before narrowing, so 5000000000 becomes `high` and does not wrap to some
    // other int.
    return static_cast<int>(std::clamp<std::int64_t>(found->get<std::int64_t>(), low, high));
}

// A steady allowance that a burst may use up: what a client may send.
struct Allowance {
    double burst = 0;
    double rate = 0;
    double left = 0;
    SteadyClock::time_point last = SteadyClock::now();

    // Refills by the time passed, up to the burst, then takes the amount. With burst 10, rate 5
    // and 2 left, one second later there are 7, and Take(3) leaves 4. A refused amount is
    // subtracted as well, but ReadLoop ends the connection at the first refusal.
    bool Take(double amount) {
        const auto now = SteadyClock::now();
        left = std::min(burst, left + rate * std::chrono::duration<double>(now - last).count());
        last = now;
        left -= amount;
        return left >= 0;
    }
};

}  // namespace

// One client that passed Serve's checks, or is going through them. Serve and a write on its way
// share ownership; a room's actor has only a plain pointer, so Leave must run before the member
// goes.
struct RoomService::Member {
    Member(Connection& link, asio::io_context& io) : connection(&link), wake(io) {}

    /// Whether a write is on its way; the connection must outlive it.
    bool writing = false;
    // The frames being written. `buffers` points into these strings, so neither may change until
    // the write has ended.
    std::vector<std::string> inflight;
    std::vector<asio::const_buffer> buffers;
    // Lets StartWrite get a shared owner from a plain reference. It is weak, as a shared one would
    // keep the member alive forever.
    std::weak_ptr<Member> self;

    Connection* connection;
    std::string app;
    std::string version;
    std::string user;
    std::string name;
    json props;
    // Null outside a room; `actor` has a meaning only while this is set.
    std::shared_ptr<Room> room;
    int actor = 0;
    std::deque<std::string> outbox;
    // Counts queued frames and those being written, because bytes are subtracted only when a write
    // ends.
    std::size_t outbox_bytes = 0;
    asio::steady_timer wake;
    // Once set it is never cleared; no new frame is queued and no new write starts.
    bool closed = false;
    Allowance frames;
    Allowance bytes;
};

// A game room, kept alive by m_rooms and by each member in it. It lasts while it has actors,
// including those whose place is only held.
struct RoomService::Room {
    struct Actor {
        int number = 0;
        std::string user;
        std::string name;
        json props;
        /// None while the place is held for a player who went.
        Member* member = nullptr;
        // Read only while `member` is null.
        SteadyClock::time_point expires;

        json Describe() const {
            return json{{field::ACTOR, number},
                        {field::USER, user},
                        {field::NAME, name},
                        {field::PROPS, props},
                        {field::INACTIVE, member == nullptr}};
        }
    };

    std::string id;
    std::string app;
    std::string version;
    json props;
    bool open = true;
    bool visible = true;
    int max_players = room::MAX_PLAYERS;
    // Zero means that no place is held: a dropped connection then counts as leaving.
    std::chrono::milliseconds player_ttl{0};
    std::vector<Actor> actors;
    // Only ever grows, so a number is not given to a second player after its first owner has left.
    int next_actor = 1;

    // The pointer is good only until `actors` is next added to or erased from.
    Actor* Find(int number) {
        const auto found =
            std::find_if(actors.begin(), actors.end(), [&](const Actor& a) { return a.number == number; });
        return found == actors.end() ? nullptr : &*found;
    }

    bool Has(std::string_view user) const {
        return std::any_of(actors.begin(), actors.end(), [&](const Actor& a) { return a.user == user; });
    }

    // Whether Join may put the member here. The rule is the same application and version, a free
    // place, and each expected property equal to the room's; further properties of the room do not
    // matter. Expected {"mode": 1} matches a room with {"mode": 1, "map": 7}.
    bool Matches(const Member& member, const json& expected) const {
        if (!open || !visible || app != member.app || version != member.version) return false;
        // Held places count too: with a limit of 4, two players present and two places held make a
        // full room. A device that already has a place must come back through Rejoin.
        if (static_cast<int>(actors.size()) >= max_players || Has(member.user)) return false;
        // A room with only held places gets no newcomers, who would find nobody there.
        if (std::none_of(actors.begin(), actors.end(), [](const Actor& a) { return a.member != nullptr; }))
            return false;
        for (const auto& [key, value] : expected.items()) {
            const auto found = props.find(key);
            if (found == props.end() || *found != value) return false;
        }
        return true;
    }
};

RoomService::RoomService(asio::io_context& io, const RoomConfig& config) : m_io(io), m_config(config), m_sweep(io) {
    // The sweep ends places held too long; it waits with the rest of the server's work and needs nothing else.
    m_sweep.expires_after(SWEEP_PERIOD);
    m_sweep.async_wait([this](const asio::error_code& error) {
        if (!error) Sweep();
    });
}

// Defined here because Member and Room are complete types only in this file.
RoomService::~RoomService() = default;

asio::awaitable<void> RoomService::Serve(Connection& connection, json hello) {
    if (!m_config.enabled) co_return;
    auto member = std::make_shared<Member>(connection, m_io);
    member->self = member;
    const auto app = Text(hello, field::APP, room::MAX_APP_LENGTH);
    const auto version = Text(hello, field::VERSION, room::MAX_VERSION_LENGTH);
    const auto device = Text(hello, field::DEVICE, DEVICE_ID_LENGTH);
    const auto secret = Text(hello, field::SECRET, MAX_SECRET_LENGTH);
    const auto name = Text(hello, field::NAME, room::MAX_NAME_BYTES);
    const auto props = Properties(hello, field::PROPS);
    // A bad hello ends the connection without a reply. Nothing has been counted yet, so there is
    // nothing to undo.
    if (!app || app->empty() || !version || !device || !secret || !IsDeviceSecret(*device, *secret) || !name ||
        !props) {
        co_return;
    }
    member->app = *app;
    member->version = *version;
    // The proven device identifier is the user, which is what lets Rejoin recognise a player on a
    // new connection.
    member->user = *device;
    member->name = *name;
    member->props = *props;
    member->frames =
        Allowance{.burst = m_config.frame_burst, .rate = m_config.frames_per_second, .left = m_config.frame_burst};
    member->bytes =
        Allowance{.burst = m_config.byte_burst, .rate = m_config.bytes_per_second, .left = m_config.byte_burst};
    // Only the smaller frames of the room protocol from here on.
    connection.decoder = services::wire::FrameDecoder(room::MAX_FRAME_SIZE);
    ++m_members;
    Send(*member, json{{field::OP, op::WELCOME}, {field::ON_MASTER, on_master()}, {field::IN_ROOMS, in_rooms()}});

    co_await ReadLoop(member);
    member->closed = true;
    connection.Close();
    // A lost connection asks for the place to be held, unlike a LEAVE message, which gives it up.
    Leave(*member, true);
    --m_members;
    // The closed socket ends a write on its way soon; the connection goes only after it.
    while (member->writing) {
        // Each short wait gives the write's handler a turn to run and clear `writing`.
        member->wake.expires_after(std::chrono::milliseconds{1});
        asio::error_code ignored;
        co_await member->wake.async_wait(asio::redirect_error(asio::use_awaitable, ignored));
    }
}

asio::awaitable<void> RoomService::ReadLoop(std::shared_ptr<Member> member) {
    Connection& connection = *member->connection;
    try {
        for (;;) {
            // Each message starts the deadline anew; setting the timer cancels the previous wait,
            // whose handler then does nothing. A client with nothing to say can send PING to stay
            // connected.
            connection.Arm(m_config.silence_limit);
            json message;
            if (!co_await ReadMessage(connection, message)) break;
            // A frame costs one from the first allowance and its size from the second; running out
            // of either ends the connection.
            if (!member->frames.Take(1) || !member->bytes.Take(static_cast<double>(connection.decoder.last_size()))) {
                break;
            }
            if (!Handle(*member, message)) break;
        }
    } catch (const std::exception&) {
    }
    member->closed = true;
    // A cancelled wait reports an error and returns without touching the connection.
    connection.timer.cancel();
    connection.Close();
}

// Writes start at once from the handler that has something to send, so that a relayed event leaves without
// waiting its turn behind the other connections' work.
void RoomService::StartWrite(Member& member) {
    // A TLS stream allows one async_write at a time, so frames that arrive during a write stay in
    // the outbox. If three pile up, the next write sends them together as three buffers.
    if (member.writing || member.closed || member.outbox.empty()) return;
    member.writing = true;
    member.inflight.assign(std::make_move_iterator(member.outbox.begin()),
                           std::make_move_iterator(member.outbox.end()));
    member.outbox.clear();
    member.buffers.clear();
    for (const std::string& frame : member.inflight) member.buffers.emplace_back(asio::buffer(frame));
    asio::async_write(member.connection->stream, member.buffers,
                      [this, keep = member.self.lock()](const asio::error_code& error, std::size_t written) {
                          keep->writing = false;
                          // The smaller of the two is taken, so that the unsigned count cannot
                          // wrap below zero.
                          keep->outbox_bytes -= std::min(keep->outbox_bytes, written);
                          if (error) {
                              keep->closed = true;
                              keep->connection->Close();
                              return;
                          }
                          // Sends what was queued while this write was on its way.
                          StartWrite(*keep);
                      });
}

// Carries out one message. False tells ReadLoop to end the connection, as for an unknown
// operation; a request that merely cannot be met gets a reply and returns true.
bool RoomService::Handle(Member& member, const json& message) {
    const auto name = Text(message, field::OP, room::MAX_APP_LENGTH);
    if (!name) return false;
    if (*name == op::PING) {
        Send(member, json{{field::OP, op::PONG}});
        return true;
    }
    if (*name == op::EVENT) return Relay(member, message);
    if (*name == op::JOIN) return Join(member, message);
    if (*name == op::REJOIN) return Rejoin(member, message);
    if (*name == op::LEAVE) {
        Leave(member, false);
        Send(member, json{{field::OP, op::LEFT}});
        return true;
    }
    if (*name == op::FLAGS) {
        // Any member of the room may change the flags, and the others are not told. A value that
        // is not a boolean is ignored.
        if (!member.room) return false;
        const auto open = message.find(field::OPEN);
        const auto visible = message.find(field::VISIBLE);
        if (open != message.end() && open->is_boolean()) member.room->open = open->get<bool>();
        if (visible != message.end() && visible->is_boolean()) member.room->visible = visible->get<bool>();
        return true;
    }
    return false;
}

// Takes the first room that matches, or makes one. The properties, player limit and holding time
// in the message are used only for a new room; in an existing one they have no effect.
bool RoomService::Join(Member& member, const json& message) {
    if (member.room) {
        Send(member, json{{field::OP, op::JOIN_FAILED}, {field::ERROR, "already in a room"}});
        return true;
    }
    const auto expected = Properties(message, field::EXPECTED);
    const auto props = Properties(message, field::PROPS);
    if (!expected || !props) return false;
    std::shared_ptr<Room> found;
    for (const auto& [id, candidate] : m_rooms) {
        if (candidate->Matches(member, *expected)) {
            found = candidate;
            break;
        }
    }
    if (!found) {
        found = std::make_shared<Room>();
        found->id = services::wire::UniqueHex(ROOM_ID_BYTES);
        found->app = member.app;
        found->version = member.version;
        found->props = *props;
        // A request for 0 players becomes 1; a missing limit becomes MAX_PLAYERS.
        found->max_players = Clamp(message, field::MAX_PLAYERS, 1, room::MAX_PLAYERS, room::MAX_PLAYERS);
        found->player_ttl = std::chrono::milliseconds{
            Clamp(message, field::PLAYER_TTL, 0, static_cast<int>(room::MAX_PLAYER_TTL.count()), 0)};
        m_rooms.emplace(found->id, found);
    }
    found->actors.push_back(Room::Actor{.number = found->next_actor++,
                                        .user = member.user,
                                        .name = member.name,
                                        .props = member.props,
                                        .member = &member});
    member.room = found;
    member.actor = found->actors.back().number;
    ++m_in_rooms;
    // Needs the member's room place and number set above, as it looks the actor up by them.
    Joined(member, *found, false);
    return true;
}

// Gives a device its earlier place back, with its old actor number. The room's open and visible
// flags are not checked, so a closed room still takes its own players back.
bool RoomService::Rejoin(Member& member, const json& message) {
    const auto id = Text(message, field::ROOM, 2 * ROOM_ID_BYTES);
    if (!id) return false;
    const auto found = m_rooms.find(*id);
    Room::Actor* actor = nullptr;
    if (!member.room && found != m_rooms.end()) {
        for (auto& candidate : found->second->actors) {
            // At most one actor can fit, because Matches refuses a device that is already in the
            // room.
            if (candidate.user == member.user) actor = &candidate;
        }
    }
    if (actor == nullptr) {
        Send(member, json{{field::OP, op::JOIN_FAILED}, {field::ERROR, "no place is held in that room"}});
        return true;
    }
    Room& room = *found->second;
    if (actor->member != nullptr) {
        // The same device on a new connection: the old one has not noticed yet that it is gone, and goes now.
        Member& old = *actor->member;
        // Without its room, the old member's own Leave returns at once and cannot give up the
        // place that now belongs to the new connection. That is also why the room count goes down
        // here.
        old.room.reset();
        old.closed = true;
        old.connection->Close();
        --m_in_rooms;
        Broadcast(room, &old, json{{field::OP, op::GONE}, {field::ACTOR, actor->number}, {field::INACTIVE, true}});
    } else {
        m_holding.erase(room.id);
        // The room stays listed for the sweep only if another place is still held. This actor's
        // member is still null at this point, so it is left out by address.
        for (const auto& other : room.actors) {
            if (other.member == nullptr && &other != actor) m_holding.insert(room.id);
        }
    }
    actor->member = &member;
    actor->name = member.name;
    actor->props = member.props;
    member.room = found->second;
    member.actor = actor->number;
    ++m_in_rooms;
    Joined(member, room, true);
    return true;
}

// Tells the newcomer about the whole room, itself and held places included, and tells the others
// about the newcomer alone.
void RoomService::Joined(Member& member, Room& room, bool rejoin) {
    json players = json::array();
    for (const auto& actor : room.actors) players.push_back(actor.Describe());
    Send(member, json{{field::OP, op::JOINED},
                      {field::ROOM, room.id},
                      {field::SELF, member.actor},
                      {field::REJOIN, rejoin},
                      {field::OPEN, room.open},
                      {field::VISIBLE, room.visible},
                      {field::PLAYERS, std::move(players)}});
    // Find cannot return null here: both callers have just filled this actor's place.
    json player = room.Find(member.actor)->Describe();
    player[field::REJOIN] = rejoin;
    Broadcast(room, &member, json{{field::OP, op::ENTERED}, {field::PLAYER, std::move(player)}});
}

bool RoomService::Relay(Member& member, const json& message) {
    if (!member.room) return false;
    const auto code = message.find(field::CODE);
    if (code == message.end() || !code->is_number_unsigned() || code->get<std::uint64_t>() > room::MAX_EVENT_CODE) {
        return false;
    }
    const auto content = message.find(field::CONTENT);
    // The sender's number comes from the server's own record, not from the message, so a client
    // cannot speak as another player. The sender does not get its own event back.
    json relayed{{field::OP, op::EVENT}, {field::FROM, member.actor}, {field::CODE, *code}};
    if (content != message.end()) relayed[field::CONTENT] = *content;
    Broadcast(*member.room, &member, relayed);
    return true;
}

// Takes the member out of its room and either holds the place or frees it. Calling it without a
// room does nothing, so Serve may call it after a LEAVE.
void RoomService::Leave(Member& member, bool hold) {
    if (!member.room) return;
    // This owner keeps the room alive to the end of the method, even after m_rooms drops it.
    const std::shared_ptr<Room> room = std::move(member.room);
    member.room.reset();
    --m_in_rooms;
    Room::Actor* actor = room->Find(member.actor);
    if (actor == nullptr || actor->member != &member) return;
    const int number = actor->number;
    // A place is held only if the room allows it. With a player_ttl of 30000 the place expires 30
    // seconds from now; with 0 the actor is erased at once.
    hold = hold && room->player_ttl.count() > 0;
    if (hold) {
        actor->member = nullptr;
        actor->expires = SteadyClock::now() + room->player_ttl;
        m_holding.insert(room->id);
    } else {
        std::erase_if(room->actors, [&](const Room::Actor& a) { return a.number == number; });
    }
    Broadcast(*room, &member, json{{field::OP, op::GONE}, {field::ACTOR, number}, {field::INACTIVE, hold}});
    // Held places are still in `actors`, so a room that everybody dropped out of remains until the
    // sweep ends the last one.
    if (room->actors.empty()) {
        m_holding.erase(room->id);
        m_rooms.erase(room->id);
    }
}

// Ends the held places whose time is over, looking only at rooms listed in m_holding, then sets
// the timer for the next round.
void RoomService::Sweep() {
    const auto now = SteadyClock::now();
    for (auto id = m_holding.begin(); id != m_holding.end();) {
        const auto found = m_rooms.find(*id);
        if (found == m_rooms.end()) {
            id = m_holding.erase(id);
            continue;
        }
        Room& room = *found->second;
        bool holding = false;
        // Numbers are collected first, because erasing actors inside the loop over them would
        // break it.
        std::vector<int> expired;
        for (const auto& actor : room.actors) {
            if (actor.member != nullptr) continue;
            if (actor.expires <= now) {
                expired.push_back(actor.number);
            } else {
                holding = true;
            }
        }
        for (const int number : expired) {
            std::erase_if(room.actors, [&](const Room::Actor& a) { return a.number == number; });
            Broadcast(room, nullptr, json{{field::OP, op::GONE}, {field::ACTOR, number}, {field::INACTIVE, false}});
        }
        // `room` must not be used after this. An empty room has no place held, so the next line
        // drops its id too.
        if (room.actors.empty()) m_rooms.erase(found);
        id = holding ? std::next(id) : m_holding.erase(id);
    }
    m_sweep.expires_after(SWEEP_PERIOD);
    m_sweep.async_wait([this](const asio::error_code& error) {
        if (!error) Sweep();
    });
}

void RoomService::Send(Member& member, const json& message) {
    // A message that cannot be encoded is dropped without a sign to the caller.
    if (const auto frame = services::wire::EncodeFrame(message)) SendFrame(member, *frame);
}

void RoomService::SendFrame(Member& member, const std::string& frame) {
    if (member.closed) return;
    // With a limit of 1000 bytes and 900 waiting, a frame of 100 still fits, while one of 101
    // closes the connection.
    if (member.outbox_bytes + frame.size() > m_config.max_outbox_bytes) {
        // This reader does not keep up; holding more for it would let one slow link use up the server.
        member.closed = true;
        // The member stays in its room for now; its own Serve calls Leave later. So the list of
        // actors does not change under a Broadcast that is going through it.
        member.connection->Close();
        return;
    }
    member.outbox.push_back(frame);
    member.outbox_bytes += frame.size();
    StartWrite(member);
}

// Encodes once and sends the same frame to each player present, skipping held places and `except`;
// a null `except` leaves nobody out.
void RoomService::Broadcast(Room& room, const Member* except, const json& message) {
    const auto frame = services::wire::EncodeFrame(message);
    if (!frame) return;
    for (const auto& actor : room.actors) {
        if (actor.member != nullptr && actor.member != except) SendFrame(*actor.member, *frame);
    }
}

}  // namespace server

/*
 * Runs a room client in two halves. The caller's thread holds the room state and phase and encodes
 * requests into frames; a network thread owns the connection and runs coroutines that read, write
 * and watch for timeouts. Requests cross over as handlers posted to the io_context, and what the
 * server sends comes back through a list under a mutex, which Service empties and applies in
 * order, calling the listener. A generation number marks each connection, so that whatever an
 * abandoned one still delivers is dropped. A room is reached by connecting, awaiting the welcome,
 * then joining or rejoining.
 */
#include "services/room/remote_room_client.h"

#include <fmt/core.h>
#include <asio.hpp>
#include <asio/ssl.hpp>

#include <array>
#include <deque>
#include <mutex>
#include <thread>

#include "services/net/tls_client.h"
#include "services/wire/frame.h"
#include "services/wire/room_protocol.h"

namespace services {
namespace {

using asio::ip::tcp;
using nlohmann::json;
using SteadyClock = std::chrono::steady_clock;
namespace room = wire::room;
namespace op = room::op;
namespace field = room::field;

constexpr std::size_t READ_CHUNK = 16 * 1024;
/// The server adds its own few fields to a relayed event.
constexpr std::size_t MAX_INCOMING_FRAME = room::MAX_FRAME_SIZE + 1024;
/// What may wait for a pump; a client that is not pumped for long is gone for the server anyway.
constexpr std::size_t MAX_ARRIVALS = 4096;
// Timeouts are noticed up to this much late, as Watch compares the clocks only when its timer
// fires.
constexpr std::chrono::milliseconds WATCH_PERIOD{250};
/// What may wait to be written; a server that takes nothing for this long is as good as gone.
constexpr std::size_t MAX_WRITE_BYTES = 1024 * 1024;
// Causes for Link::Close and Lost; OnDisconnected gets them verbatim. An error thrown before the
// handshake is done gives a formatted text instead.
constexpr const char* CAUSE_CLIENT = "DisconnectByClientLogic";
constexpr const char* CAUSE_TIMEOUT = "Timeout";
constexpr const char* CAUSE_SERVER = "DisconnectByServer";
constexpr const char* CAUSE_OVERFLOW = "ClientOverflow";
constexpr const char* CAUSE_MALFORMED = "MalformedMessage";

// Gives nullopt when the data or its properties are not an object. A missing actor or user id
// throws a json exception, which Service treats as the same malformed message; the other fields
// have defaults.
std::optional<RoomPlayer> ReadPlayer(const json& data) {
    if (!data.is_object()) return std::nullopt;
    RoomPlayer player;
    player.actor = data.at(field::ACTOR).get<int>();
    player.user_id = data.at(field::USER).get<std::string>();
    player.nick_name = data.value(field::NAME, std::string{});
    player.props = data.value(field::PROPS, json::object());
    player.inactive = data.value(field::INACTIVE, false);
    player.rejoined = data.value(field::REJOIN, false);
    if (!player.props.is_object()) return std::nullopt;
    return player;
}

}  // namespace

// One item on its way from the network thread to Service. `message` is filled only for Message and
// `cause` only for Closed; `generation` tells whether the item still belongs to the current
// connection.
struct RemoteRoomClient::Arrival {
    enum class Kind { Transport, Message, Closed };
    Kind kind = Kind::Message;
    std::uint64_t generation = 0;
    json message;
    std::string cause;
};

struct RemoteRoomClient::Impl {
    // One connection attempt with its buffers, used on the network thread. Run, Drain and Watch
    // each hold a shared_ptr, so a replaced link lives on until its last coroutine ends.
    struct Link {
        Link(asio::io_context& io, asio::ssl::context& tls, std::uint64_t id)
            : generation(id), stream(io, tls), resolver(io), watchdog(io) {}

        std::uint64_t generation;
        asio::ssl::stream<tcp::socket> stream;
        tcp::resolver resolver;
        asio::steady_timer watchdog;
        wire::FrameDecoder decoder{MAX_INCOMING_FRAME};
        std::array<char, READ_CHUNK> chunk{};
        std::deque<std::string> writes;
        std::size_t write_bytes = 0;
        // Starting as true makes Write only queue its frames; Run starts the first Drain.
        bool writing = true;  // until the handshake is done
        // Chooses which limit Watch applies and which cause Run gives to an error.
        bool connected = false;
        bool closed = false;
        SteadyClock::time_point started = SteadyClock::now();
        SteadyClock::time_point heard = SteadyClock::now();
        std::string cause;

        // Only the first call counts, so errors that follow from closing do not overwrite the real
        // cause. Closing the socket and cancelling the resolver and timer makes suspended
        // coroutines resume and finish.
        void Close(std::string why) {
            if (closed) return;
            closed = true;
            cause = std::move(why);
            resolver.cancel();
            asio::error_code ignored;
            stream.lowest_layer().close(ignored);
            watchdog.cancel();
        }
    };

    // The thread starts in the body, when the members exist and `tls_error` is set. Run reads that
    // text later and reports it as a failed connect.
    explicit Impl(Endpoint where) : endpoint(std::move(where)) {
        tls_error = ConfigureClientTls(tls, endpoint.ca_file);
        thread = std::thread([this] { io.run(); });
    }

    // Closing the link lets its coroutines end, and dropping the work guard lets io.run return;
    // join waits for both. The handler is posted because `link` belongs to the network thread.
    ~Impl() {
        asio::post(io, [this] {
            if (link) link->Close(CAUSE_CLIENT);
            link.reset();
            work.reset();
        });
        thread.join();
    }

    void Post(Arrival arrival) {
        const std::lock_guard lock(mutex);
        arrived.push_back(std::move(arrival));
    }

    void Open(std::uint64_t generation, std::string hello) {
        asio::post(io, [this, generation, hello = std::move(hello)]() mutable {
            if (link) link->Close(CAUSE_CLIENT);
            link = std::make_shared<Link>(io, tls, generation);
            // Queued before Run can start Drain, so the hello is the first frame the server gets.
            link->writes.push_back(std::move(hello));
            asio::co_spawn(io, Run(link), asio::detached);
            asio::co_spawn(io, Watch(link), asio::detached);
        });
    }

    // Frames for a connection that has been closed or replaced are dropped without a report.
    void Write(std::uint64_t generation, std::vector<std::string> frames) {
        asio::post(io, [this, generation, frames = std::move(frames)]() mutable {
            if (!link || link->generation != generation || link->closed) return;
            for (auto& frame : frames) {
                link->write_bytes += frame.size();
                link->writes.push_back(std::move(frame));
            }
            // Counts what is still queued, not the batch that Drain is sending. The link stays in
            // place after closing, and Run reports the end.
            if (link->write_bytes > MAX_WRITE_BYTES) {
                link->Close(CAUSE_OVERFLOW);
                return;
            }
            // A Drain under way picks up the new frames itself; a second one would overlap its
            // writes, which a TLS stream does not allow.
            if (!link->writing) asio::co_spawn(io, Drain(link), asio::detached);
        });
    }

    // The generation check keeps a late request from closing a newer connection. Frames not yet
    // written are lost.
    void Close(std::uint64_t generation) {
        asio::post(io, [this, generation] {
            if (!link || link->generation != generation) return;
            link->Close(CAUSE_CLIENT);
            link.reset();
        });
    }

    // Carries a connection from name lookup to its end. Failed steps arrive as exceptions, and
    // both the loop and the handler lead to the final Post, which tells Service of the end with
    // the cause that Close kept.
    asio::awaitable<void> Run(std::shared_ptr<Link> link) {
        try {
            if (!tls_error.empty()) throw std::runtime_error(tls_error);
            // Must come before the handshake, during which the certificate is checked.
            if (!ExpectServerName(link->stream.native_handle(), endpoint.host)) {
                throw std::runtime_error(fmt::format("cannot check the host name {}", endpoint.host));
            }
            auto addresses = co_await link->resolver.async_resolve(endpoint.host, std::to_string(endpoint.port),
                                                                   asio::use_awaitable);
            co_await asio::async_connect(link->stream.lowest_layer(), addresses, asio::use_awaitable);
            // Small frames go out at once instead of being held back by Nagle's algorithm.
            link->stream.lowest_layer().set_option(tcp::no_delay(true));
            co_await link->stream.async_handshake(asio::ssl::stream_base::client, asio::use_awaitable);
            link->connected = true;
            link->heard = SteadyClock::now();
            Post(Arrival{.kind = Arrival::Kind::Transport, .generation = link->generation});
            asio::co_spawn(io, Drain(link), asio::detached);
            for (;;) {
                json message;
                // One read may bring several frames or part of one, so the decoder is emptied
                // before more is read.
                switch (link->decoder.Next(message)) {
                    case wire::FrameDecoder::Status::Message: {
                        link->heard = SteadyClock::now();
                        bool overflow = false;
                        {
                            // Checking and adding under separate locks is enough: only this thread
                            // adds, and Service can only empty the list in between.
                            const std::lock_guard lock(mutex);
                            overflow = arrived.size() >= MAX_ARRIVALS;
                        }
                        if (overflow) {
                            link->Close(CAUSE_OVERFLOW);
                            break;
                        }
                        Post(Arrival{.generation = link->generation, .message = std::move(message)});
                        break;
                    }
                    case wire::FrameDecoder::Status::NeedMore: {
                        const std::size_t got =
                            co_await link->stream.async_read_some(asio::buffer(link->chunk), asio::use_awaitable);
                        link->heard = SteadyClock::now();
                        link->decoder.Append(std::span<const char>(link->chunk.data(), got));
                        break;
                    }
                    case wire::FrameDecoder::Status::TooLarge:
                    case wire::FrameDecoder::Status::Malformed: link->Close(CAUSE_MALFORMED); break;
                }
                // The breaks above leave only the switch; this one ends the loop.
                if (link->closed) break;
            }
        } catch (const std::exception& error) {
            // When the link is already closed, the exception is just the aborted operation, and
            // the stored cause stands.
            if (!link->closed) {
                link->Close(link->connected ? std::string{CAUSE_SERVER}
                                            : fmt::format("cannot connect to {}:{}: {}", endpoint.host, endpoint.port,
                                                          error.what()));
            }
        }
        // Not held to MAX_ARRIVALS, so the end gets through even when the list is full.
        Post(Arrival{.kind = Arrival::Kind::Closed, .generation = link->generation, .cause = link->cause});
    }

    // Sends everything queued as one gathered write and repeats while more has come in meanwhile.
    asio::awaitable<void> Drain(std::shared_ptr<Link> link) {
        link->writing = true;
        std::vector<std::string> batch;
        std::vector<asio::const_buffer> buffers;
        try {
            while (!link->writes.empty() && !link->closed) {
                // The buffers only point into the strings, so `batch` must hold them unchanged
                // until the write is done. Write can fill the queue again during that time.
                batch.assign(std::make_move_iterator(link->writes.begin()),
                             std::make_move_iterator(link->writes.end()));
                link->writes.clear();
                link->write_bytes = 0;
                buffers.clear();
                for (const auto& frame : batch) buffers.emplace_back(asio::buffer(frame));
                co_await asio::async_write(link->stream, buffers, asio::use_awaitable);
            }
        } catch (const std::exception&) {
            link->Close(CAUSE_SERVER);
        }
        // Nothing suspends between finding the queue empty and this line, so Write cannot slip in
        // a frame that stays unsent.
        link->writing = false;
    }

    // Ends a connection that takes too long to come up, or whose server has gone quiet.
    asio::awaitable<void> Watch(std::shared_ptr<Link> link) {
        while (!link->closed) {
            link->watchdog.expires_after(WATCH_PERIOD);
            asio::error_code ignored;
            co_await link->watchdog.async_wait(asio::redirect_error(asio::use_awaitable, ignored));
            if (link->closed) break;
            const auto now = SteadyClock::now();
            // `started` dates from the link's creation, so lookup, connect and handshake share
            // this one limit.
            if (!link->connected && now - link->started > endpoint.connect_timeout) {
                link->Close(CAUSE_TIMEOUT);
            } else if (link->connected && now - link->heard > room::SILENCE_LIMIT) {
                link->Close(CAUSE_TIMEOUT);
            }
        }
    }

    Endpoint endpoint;
    asio::io_context io;
    // Keeps io.run from returning while there is no connection.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    asio::ssl::context tls{asio::ssl::context::tls_client};
    std::string tls_error;
    // The current connection; used only on the network thread, so it needs no lock.
    std::shared_ptr<Link> link;
    // Guards `arrived` alone.
    std::mutex mutex;
    std::vector<Arrival> arrived;
    std::thread thread;
};

RemoteRoomClient::RemoteRoomClient(Endpoint endpoint, std::string app_id, std::string app_version, Player player)
    : m_impl(std::make_unique<Impl>(std::move(endpoint))),
      m_app_id(std::move(app_id)),
      m_app_version(std::move(app_version)),
      m_player(std::move(player)) {}

// Defined here because Impl must be a complete type. It blocks until the network thread has ended.
RemoteRoomClient::~RemoteRoomClient() = default;

// Starts only from Idle. The hello is encoded first, so a failure there changes nothing. The room
// id is kept, since a rejoin sends it after the welcome.
bool RemoteRoomClient::Open(Intent intent) {
    if (m_phase != Phase::Idle) return false;
    json hello{{field::OP, op::HELLO},           {field::APP, m_app_id},
               {field::VERSION, m_app_version},  {field::DEVICE, m_player.user_id},
               {field::SECRET, m_player.secret}, {field::NAME, m_player.nick_name},
               {field::PROPS, m_player.props}};
    auto frame = wire::EncodeFrame(hello);
    if (!frame) return false;
    m_intent = intent;
    m_phase = Phase::Connecting;
    m_outgoing.clear();
    m_players.clear();
    m_master_address = fmt::format("{}:{}", m_impl->endpoint.host, m_impl->endpoint.port);
    m_impl->Open(++m_generation, std::move(*frame));
    return true;
}

bool RemoteRoomClient::ConnectToRegionMaster(std::string_view /*region*/) {
    // One server answers every region.
    return Open(Intent::Master);
}

bool RemoteRoomClient::ReconnectToMaster() {
    if (m_master_address.empty()) return false;
    // A connection stuck on its way to a room is given up for a fresh one.
    Disconnect();
    return Open(Intent::Master);
}

// The room id survives a lost connection but not Disconnect or LeaveRoom, so after those this
// answers false.
bool RemoteRoomClient::ReconnectAndRejoin() { return !m_room_id.empty() && Open(Intent::Rejoin); }

bool RemoteRoomClient::JoinRandomOrCreateRoom(const json& expected, const RoomOptions& options) {
    if (m_phase != Phase::Master || !expected.is_object() || !options.props.is_object()) return false;
    Queue(json{{field::OP, op::JOIN},
               {field::EXPECTED, expected},
               {field::PROPS, options.props},
               {field::MAX_PLAYERS, options.max_players},
               {field::PLAYER_TTL, options.player_ttl_ms},
               {field::EMPTY_TTL, options.empty_room_ttl_ms}});
    // Leaving the Master phase at once refuses a second join until the server has answered.
    m_phase = Phase::Joining;
    m_rejoining = false;
    SendOutgoingCommands();
    return true;
}

bool RemoteRoomClient::RaiseEvent(int code, const json& content) {
    if (m_phase != Phase::Joined || code < 0 || code > room::MAX_EVENT_CODE) return false;
    json message{{field::OP, op::EVENT}, {field::CODE, code}, {field::CONTENT, content}};
    auto frame = wire::EncodeFrame(message);
    // The limit covers the whole encoded frame, not the content alone.
    if (!frame || frame->size() > room::MAX_FRAME_SIZE) return false;
    m_outgoing.push_back(std::move(*frame));
    return true;
}

void RemoteRoomClient::SetRoomFlags(bool open, bool visible) {
    if (m_phase != Phase::Joined) return;
    // Changes the local answer at once, without waiting for the server.
    m_open = open;
    Queue(json{{field::OP, op::FLAGS}, {field::OPEN, open}, {field::VISIBLE, visible}});
}

bool RemoteRoomClient::LeaveRoom() {
    if (m_phase != Phase::Joined) return false;
    Queue(json{{field::OP, op::LEAVE}});
    // In this phase Apply skips events and player changes that were already under way.
    // OnConnectedToMaster follows when the server confirms.
    m_phase = Phase::Leaving;
    m_players.clear();
    m_room_id.clear();
    SendOutgoingCommands();
    return true;
}

// Moving the generation on makes Service skip what the old connection has delivered or still will,
// its Closed item included, so no OnDisconnected follows.
void RemoteRoomClient::Disconnect() {
    if (m_phase == Phase::Idle) return;
    m_impl->Close(m_generation);
    ++m_generation;
    m_phase = Phase::Idle;
    m_outgoing.clear();
    m_players.clear();
    m_room_id.clear();
}

void RemoteRoomClient::Queue(const json& message) {
    if (auto frame = wire::EncodeFrame(message)) m_outgoing.push_back(std::move(*frame));
}

void RemoteRoomClient::SendOutgoingCommands() {
    if (m_outgoing.empty() || m_phase == Phase::Idle) return;
    // The exchange leaves the queue empty for new frames, and the generation ties these to the
    // present connection.
    m_impl->Write(m_generation, std::exchange(m_outgoing, {}));
}

// Sends before it delivers, so an event raised inside a callback waits for the next Service or
// SendOutgoingCommands, unless another request flushes it.
void RemoteRoomClient::Service() {
    const auto now = SteadyClock::now();
    // No ping goes out before the welcome; until then only the hello is sent.
    if (m_phase != Phase::Idle && m_phase != Phase::Connecting && now - m_last_ping >= room::PING_INTERVAL) {
        m_last_ping = now;
        Queue(json{{field::OP, op::PING}});
    }
    SendOutgoingCommands();
    std::vector<Arrival> arrived;
    {
        // Swapping keeps the lock short and leaves it free during the callbacks, while the network
        // thread goes on adding.
        const std::lock_guard lock(m_impl->mutex);
        arrived.swap(m_impl->arrived);
    }
    for (Arrival& arrival : arrived) {
        // Checked for each item, because a callback for an earlier one may have disconnected or
        // reconnected.
        if (arrival.generation != m_generation || m_phase == Phase::Idle) continue;
        switch (arrival.kind) {
            case Arrival::Kind::Transport:
                // Puts the first ping a full interval after the transport came up.
                m_last_ping = now;
                if (m_listener != nullptr) m_listener->OnConnected();
                break;
            case Arrival::Kind::Closed: Lost(arrival.cause); break;
            case Arrival::Kind::Message: {
                bool sound = false;
                try {
                    sound = Apply(arrival.message);
                } catch (const json::exception&) {
                    sound = false;
                }
                // If a callback moved on to another generation before the failure, the new
                // connection must not be ended for it.
                if (!sound && arrival.generation == m_generation) {
                    // Comes before Lost, which moves the generation on; Impl::Close would then
                    // ignore the request.
                    m_impl->Close(m_generation);
                    Lost(CAUSE_MALFORMED);
                }
                break;
            }
        }
    }
}

// The state is settled before the callback, which can therefore reconnect at once. The room id
// stays for ReconnectAndRejoin.
void RemoteRoomClient::Lost(const std::string& cause) {
    ++m_generation;
    m_phase = Phase::Idle;
    m_outgoing.clear();
    m_players.clear();
    if (m_listener != nullptr) m_listener->OnDisconnected(cause);
}

// Events and player changes outside Joined are skipped with true, as they may have crossed a
// leave. A welcome or join answer out of turn, or an unknown operation, gives false; missing or
// mistyped fields throw to Service.
bool RemoteRoomClient::Apply(const json& message) {
    const std::string name = message.at(field::OP).get<std::string>();
    if (name == op::PONG) return true;
    if (name == op::EVENT) {
        if (m_phase != Phase::Joined) return true;
        const int code = message.at(field::CODE).get<int>();
        const int sender = message.at(field::FROM).get<int>();
        // An event without content reaches the listener as JSON null.
        static const json NONE;
        const auto content = message.find(field::CONTENT);
        if (m_listener != nullptr) m_listener->OnEvent(code, content == message.end() ? NONE : *content, sender);
        return true;
    }
    if (name == op::WELCOME) {
        if (m_phase != Phase::Connecting) return false;
        m_on_master = message.value(field::ON_MASTER, 0);
        m_in_rooms = message.value(field::IN_ROOMS, 0);
        // A rejoin goes straight on to its room, so OnConnectedToMaster is not called on the way.
        if (m_intent == Intent::Rejoin) {
            m_phase = Phase::Joining;
            m_rejoining = true;
            Queue(json{{field::OP, op::REJOIN}, {field::ROOM, m_room_id}});
            SendOutgoingCommands();
            return true;
        }
        m_phase = Phase::Master;
        if (m_listener != nullptr) m_listener->OnConnectedToMaster();
        return true;
    }
    if (name == op::JOINED) return m_phase == Phase::Joining && ApplyJoined(message);
    if (name == op::JOIN_FAILED) {
        if (m_phase != Phase::Joining) return false;
        // Set before the callback, so that it can start another join right away.
        m_phase = Phase::Master;
        const std::string error = message.value(field::ERROR, std::string{});
        if (m_listener == nullptr) return true;
        if (m_rejoining) {
            m_listener->OnJoinRoomFailed(error);
        } else {
            m_listener->OnJoinRandomFailed(error);
        }
        return true;
    }
    if (name == op::LEFT) {
        if (m_phase != Phase::Leaving) return true;
        m_phase = Phase::Master;
        if (m_listener != nullptr) m_listener->OnConnectedToMaster();
        return true;
    }
    if (name == op::ENTERED) {
        if (m_phase != Phase::Joined) return true;
        const auto player = ReadPlayer(message.at(field::PLAYER));
        if (!player) return false;
        // A player returning to a held place is already listed as inactive. With actors 1 and 2
        // present, a new entry for 2 replaces the old one and the count stays 2.
        std::erase_if(m_players, [&](const RoomPlayer& p) { return p.actor == player->actor; });
        m_players.push_back(*player);
        if (m_listener != nullptr) m_listener->OnPlayerEnteredRoom(*player);
        return true;
    }
    if (name == op::GONE) {
        if (m_phase != Phase::Joined) return true;
        const int actor = message.at(field::ACTOR).get<int>();
        const bool inactive = message.value(field::INACTIVE, false);
        const auto found =
            std::find_if(m_players.begin(), m_players.end(), [&](const RoomPlayer& p) { return p.actor == actor; });
        // An unknown actor or the local player changes nothing and is no error.
        if (found == m_players.end() || actor == m_self) return true;
        // The callback gets a copy, since the entry itself may be erased. An inactive player stays
        // listed and counted; one gone for good does not.
        RoomPlayer gone = *found;
        gone.inactive = inactive;
        if (inactive) {
            found->inactive = true;
        } else {
            m_players.erase(found);
        }
        if (m_listener != nullptr) m_listener->OnPlayerLeftRoom(gone);
        return true;
    }
    return false;
}

// Reads all players into a local list first, so a bad entry leaves the present room state alone.
bool RemoteRoomClient::ApplyJoined(const json& message) {
    std::vector<RoomPlayer> players;
    for (const json& data : message.at(field::PLAYERS)) {
        auto player = ReadPlayer(data);
        if (!player) return false;
        players.push_back(std::move(*player));
    }
    m_room_id = message.at(field::ROOM).get<std::string>();
    m_self = message.at(field::SELF).get<int>();
    m_rejoined = message.value(field::REJOIN, false);
    m_open = message.value(field::OPEN, true);
    m_players = std::move(players);
    // Looks up `m_self` in the new list, so both must be set before. A room that does not list the
    // local player is refused.
    if (LocalPlayer() == nullptr) return false;
    m_phase = Phase::Joined;
    if (m_listener != nullptr) m_listener->OnJoinedRoom();
    return true;
}

// The pointer leads into `m_players` and holds only until that list changes, as in Service,
// LeaveRoom or Disconnect.
const RoomPlayer* RemoteRoomClient::PlayerByActor(int actor) const {
    const auto found =
        std::find_if(m_players.begin(), m_players.end(), [&](const RoomPlayer& p) { return p.actor == actor; });
    return found == m_players.end() ? nullptr : &*found;
}

// Follows the list's order, in which a player who enters or returns goes last. The pointer is as
// short-lived as PlayerByActor's.
const RoomPlayer* RemoteRoomClient::OtherPlayer() const {
    const auto found =
        std::find_if(m_players.begin(), m_players.end(), [&](const RoomPlayer& p) { return p.actor != m_self; });
    return found == m_players.end() ? nullptr : &*found;
}

}  // namespace services

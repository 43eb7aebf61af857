/*
 * Runs a battle connection to another player through a room client, with TCP-like opening and
 * closing handshakes. Update services the client, its callbacks drive m_duplexState, and SetStatus
 * passes the outcome to the handler. Sent and received commands share one counter, m_commandOrder,
 * while m_sendBuffer keeps those sent since the last one received, so after a break the two sides
 * compare counters and resend the difference. A time limit guards the states other than
 * ESTABLISHED and leads to a second attempt or to the end of a closing.
 */
#include "battle/net/room_connect.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "battle/net/net_wire.h"
#include "engine/core/host.h"
#include "engine/core/log.h"

namespace sevenfold {

namespace {

using nlohmann::json;

// Indexed by the state's numeric value, so the entries must keep the enum's order; at() throws for
// a value beyond them.
constexpr std::array<std::string_view, 9> STATE_NAMES = {
    "INITIAL", "LISTEN", "SYN_SENT", "SYN_RECEIVED", "ESTABLISHED", "FIN_WAIT_1", "FIN_WAIT_2", "CLOSE_WAIT", "CLOSED",
};

constexpr std::array<std::string_view, 9> EVENT_NAMES = {
    "EVENT_SYN",     "EVENT_SYN_ACK", "EVENT_ACK",     "EVENT_STO_CMP", "EVENT_STO_EQL",
    "EVENT_STO_SET", "EVENT_FIN",     "EVENT_FIN_ACK", "EVENT_COMMAND",
};

constexpr std::array<std::string_view, 12> STATUS_NAMES = {
    "Pending",         "PlayReadyFirst", "PlayReadySecond", "ConnectLost", "ConnectRestore", "OpponentLost",
    "OpponentRestore", "PlayContinue",   "Abandoned",       "Failed",      "Termination",    "Closed",
};

std::string_view Name(NetConnect::DuplexState state) { return STATE_NAMES.at(static_cast<size_t>(state)); }
std::string_view Name(NetConnectStatus status) { return STATUS_NAMES.at(static_cast<size_t>(status)); }
std::string_view Flag(bool value) { return value ? "True" : "False"; }

// A link that went, or an opponent away: play is paused, but a move already under way still sends its commands.
constexpr bool IsRecoveryStatus(NetConnectStatus status) {
    return status == NetConnectStatus::ConnectLost || status == NetConnectStatus::ConnectRestore ||
           status == NetConnectStatus::OpponentLost || status == NetConnectStatus::OpponentRestore;
}

}  // namespace

// The maker may return no client; Connect then reports Failed.
NetConnect::NetConnect(INetConnectHandler& handler, int matchId, std::string nickName, const NetProps& propsPlayer,
                       const RoomClientMaker& makeClient)
    : m_handler(&handler), m_matchId(matchId), m_nickName(std::move(nickName)) {
    m_sendBuffer.reserve(SEND_BUFFER_CAPACITY);
    m_netClient = makeClient(APPID, NETPLAY_VERSION, m_nickName, ToWire(propsPlayer));
    if (m_netClient) m_netClient->listener(this);
}

NetConnect::~NetConnect() {
    if (m_netClient) {
        // Detached first, so that disconnecting cannot call back into an object being destroyed.
        m_netClient->listener(nullptr);
        m_netClient->Disconnect();
    }
}

void NetConnect::Trace(Level level, std::string_view message) const {
    if (static_cast<int>(level) < DEBUG_TRACE_LEVEL) return;
    const std::string line = fmt::format("{}: {}", m_nickName, message);
    switch (level) {
        case Level::Info: engine::Log(engine::LogLevel::Info, line); break;
        case Level::Warning: engine::Log(engine::LogLevel::Warning, line); break;
        case Level::Error: engine::Log(engine::LogLevel::Error, line); break;
    }
}

// --- Pump and time limits ---------------------------------------------------------------------------------------

void NetConnect::Connect() {
    if (!m_netClient || !m_netClient->ConnectToRegionMaster(REGION_MASTER)) CriticalError("ConnectToRegionMaster");
}

void NetConnect::Update() {
    if (!m_netClient) return;
    const float delta = engine::Host::current().clock().delta_time();
    m_timeService -= delta;
    if (m_timeService < 0) {
        // A callback during Service may end the connection, which moves the client to
        // m_retiredClient. It is destroyed below, once Service has returned, and not while its own
        // code still runs.
        m_netClient->Service();
        m_timeService = SERVICE_INTERVAL;
        m_retiredClient.reset();
    }
    // Service may have retired the client, hence the second check.
    if (m_netClient && m_duplexState != DuplexState::ESTABLISHED) UpdateTimeLimit(delta);
}

void NetConnect::UpdateTimeLimit(float delta) {
    m_timeWaiting -= delta;
    if (m_timeWaiting > 0) return;
    Trace(Level::Warning, "TIME LIMIT");
    // A closing ends without the peer's answer; an unfinished handshake starts over.
    if (IsClosing()) {
        Finalize();
    } else {
        Reattempt();
    }
}

// Shortens the wait but does not extend it: with 3 s left, a cut to 5 s changes nothing.
void NetConnect::CutTimeLimit(float seconds) { m_timeWaiting = std::min(m_timeWaiting, seconds); }

bool NetConnect::IsClosing() const {
    return m_duplexState == DuplexState::FIN_WAIT_1 || m_duplexState == DuplexState::FIN_WAIT_2 ||
           m_duplexState == DuplexState::CLOSE_WAIT;
}

// Starts matchmaking over once: m_reattempt stays set, so the next expiry abandons. The way back
// depends on how far the client came: out of the room, to the region master while no master
// address is known, or else back to the known master.
void NetConnect::Reattempt() {
    const bool inRoom = m_netClient->in_room();
    Trace(Level::Warning, fmt::format("Reattempt, inRoom = {}  second attempt: {}", Flag(inRoom), Flag(m_reattempt)));
    if (m_reattempt) {
        Abandon();
        return;
    }
    m_reattempt = true;
    SetState(DuplexState::INITIAL);
    std::string_view call;
    bool started = false;
    if (inRoom) {
        call = "LeaveRoom";
        started = m_netClient->LeaveRoom();
    } else if (m_netClient->master_address().empty()) {
        call = "ConnectToRegionMaster";
        started = m_netClient->ConnectToRegionMaster(REGION_MASTER);
    } else {
        call = "ReconnectToMaster";
        started = m_netClient->ReconnectToMaster();
    }
    if (!started) {
        Trace(Level::Warning, fmt::format("Internal error {}", call));
        Abandon();
    }
}

void NetConnect::Abandon() {
    Trace(Level::Warning, fmt::format("******* Abandone, duplexState = {}", Name(m_duplexState)));
    m_duplexState = DuplexState::CLOSED;
    // A transport that once connected reports Abandoned, otherwise Failed. The status must go out
    // before Disconnect, which drops the handler.
    SetStatus(m_netEnabled ? NetConnectStatus::Abandoned : NetConnectStatus::Failed);
    Disconnect();
}

void NetConnect::Finalize() {
    Trace(Level::Warning, fmt::format("******* Finalize, duplexState = {}", Name(m_duplexState)));
    m_duplexState = DuplexState::CLOSED;
    // SetStatus lets Closed through only after Termination, so the paths that lead here set
    // Termination first.
    SetStatus(NetConnectStatus::Closed);
    Disconnect();
}

// Silences both directions: the handler hears nothing more, and the client loses its listener
// before it disconnects. The client is parked rather than destroyed, because this may run inside
// one of its callbacks.
void NetConnect::Disconnect() {
    m_handler = nullptr;
    if (!m_netClient) return;
    m_netClient->listener(nullptr);
    m_netClient->Disconnect();
    m_retiredClient = std::move(m_netClient);
}

// Reports the failure and leaves the duplex state and the client as they are, so Close can still
// run the closing exchange.
void NetConnect::CriticalError(const std::string& message) {
    Trace(Level::Error, fmt::format("Critical error {}", message));
    SetStatus(NetConnectStatus::Failed);
}

void NetConnect::SetState(DuplexState state) {
    m_duplexState = state;
    // Entering a state restarts the time limit; Abandon and Finalize write CLOSED directly, as no
    // wait follows.
    m_timeWaiting = TIME_LIMIT;
    Trace(Level::Info, fmt::format("Current state: {}", Name(state)));
}

void NetConnect::SetStatus(NetConnectStatus status) {
    if (status == m_status) return;
    // After Termination only Closed, and Closed only right after it.
    if (m_status == NetConnectStatus::Termination && status != NetConnectStatus::Closed) return;
    if (status == NetConnectStatus::Closed && m_status != NetConnectStatus::Termination) return;
    // Stored before the call, so the handler already sees the new status if it calls back into
    // this object.
    m_status = status;
    if (m_handler != nullptr) m_handler->OnNetStatusChanged(status, *this);
}

bool NetConnect::Send(uint8_t code, const json& content, bool push) {
    if (!m_netClient || !m_netClient->RaiseEvent(code, content)) return false;
    if (push) m_netClient->SendOutgoingCommands();
    return true;
}

bool NetConnect::IsKnownOpponent(const services::RoomPlayer& player) const {
    // Until OnPlayReady has stored an id nobody matches, not even a player with an empty id.
    return !m_opponentId.empty() && player.user_id == m_opponentId;
}

// --- Matchmaking ------------------------------------------------------------------------------------------------

void NetConnect::OnConnected() {
    Trace(Level::Info, "Low level transport connection is established");
    m_netEnabled = true;
}

void NetConnect::OnConnectedToMaster() {
    Trace(Level::Info, fmt::format("Connected to server, find opponent, players now: {}+{}",
                                   m_netClient->players_on_master(), m_netClient->players_in_rooms()));
    // The same properties filter the search and mark a room created here, so the next player with
    // this match id can find it.
    const json match{{ROOMPROP_MATCHID, m_matchId}};
    const services::RoomOptions options{.max_players = MAX_PLAYERS,
                                        .player_ttl_ms = PLAYER_TTL_MS,
                                        .empty_room_ttl_ms = EMPTY_ROOM_TTL_MS,
                                        .props = match};
    if (!m_netClient->JoinRandomOrCreateRoom(match, options)) CriticalError("OpJoinRandomOrCreateRoom");
}

void NetConnect::OnJoinedRoom() {
    const bool rejoined = m_netClient->rejoined();
    Trace(Level::Info, fmt::format("OnCreateOrJoinRoom, rejoin = {}", Flag(rejoined)));
    if (rejoined) {
        if (m_duplexState != DuplexState::ESTABLISHED) return;
        Trace(Level::Warning, "(A) OnReconnected");
        // Play does not resume yet: the own command count goes to the opponent, and PlayContinue
        // follows once both counts are settled.
        SetStatus(NetConnectStatus::ConnectRestore);
        Send(EVENT_STO_CMP, m_commandOrder, false);
        return;
    }
    const services::RoomPlayer* other = m_netClient->OtherPlayer();
    // A player alone in the room listens; one who finds somebody there sends SYN. This also
    // settles the turn: the listener ends as PlayReadyFirst, the other as PlayReadySecond.
    if (m_netClient->player_count() <= 1 || other == nullptr) {
        SetState(DuplexState::LISTEN);
        return;
    }
    if (m_netClient->room_open()) m_netClient->SetRoomFlags(false, false);
    Trace(Level::Info, fmt::format("OnCreateOrJoinRoom, second = {}", other->nick_name));
    SetState(DuplexState::SYN_SENT);
    Send(EVENT_SYN, json(), true);
}

void NetConnect::OnJoinRoomFailed(const std::string& message) { CriticalError("JoinRoom: " + message); }

void NetConnect::OnJoinRandomFailed(const std::string& message) { CriticalError(message); }

// --- Disconnection ----------------------------------------------------------------------------------------------

void NetConnect::OnDisconnected(const std::string& cause) {
    Trace(Level::Warning, fmt::format("(A) OnDisconnected, cause = {}", cause));
    // An established battle tries to return to its room, an unfinished handshake gets a shorter
    // limit so that the reattempt comes sooner, and a closing ends here because its answers can no
    // longer arrive.
    if (m_duplexState == DuplexState::ESTABLISHED) {
        SetStatus(NetConnectStatus::ConnectLost);
        // The handler has just heard of the loss and may have closed the connection, so the client
        // is checked again.
        if (m_netClient && !m_netClient->ReconnectAndRejoin()) CriticalError("ReconnectAndRejoin");
    } else if (m_duplexState < DuplexState::ESTABLISHED) {
        CutTimeLimit(TIME_RESET_1);
    } else if (IsClosing()) {
        Finalize();
    }
}

void NetConnect::OnPlayerLeftRoom(const services::RoomPlayer& player) {
    Trace(Level::Info,
          fmt::format("OnPlayerLeftRoom name = {} inactive = {}", player.nick_name, Flag(player.inactive)));
    if (m_duplexState == DuplexState::ESTABLISHED) {
        Trace(Level::Warning, "(B) Opponent disconnected");
        if (IsKnownOpponent(player)) SetStatus(NetConnectStatus::OpponentLost);
    } else {
        // Ends the phase sooner: a handshake that lost its partner goes to Reattempt, a closing to
        // Finalize.
        CutTimeLimit(TIME_RESET_2);
    }
}

void NetConnect::OnPlayerEnteredRoom(const services::RoomPlayer& player) {
    Trace(Level::Info,
          fmt::format("OnPlayerEnteredRoom name = {} rejoin = {}", player.nick_name, Flag(player.rejoined)));
    if (m_netClient->room_open()) {
        m_netClient->SetRoomFlags(false, false);
        m_netClient->SendOutgoingCommands();
    }
    if (m_duplexState == DuplexState::ESTABLISHED) {
        Trace(Level::Warning, "(B) Opponent Reconnected");
        if (IsKnownOpponent(player)) SetStatus(NetConnectStatus::OpponentRestore);
    } else if (m_duplexState < DuplexState::ESTABLISHED) {
        CutTimeLimit(TIME_RESET_2);
    } else if (IsClosing() && IsKnownOpponent(player)) {
        // The opponent missed our closing while it was away.
        Send(EVENT_FIN, json(), false);
    }
}

// --- Events -----------------------------------------------------------------------------------------------------

void NetConnect::OnEvent(int code, const json& content, int sender) {
    const auto ignored = [&] {
        const std::string name = code >= 0 && code < static_cast<int>(EVENT_NAMES.size())
                                     ? std::string(EVENT_NAMES.at(static_cast<size_t>(code)))
                                     : std::to_string(code);
        Trace(Level::Warning, fmt::format("Internal error {}", name));
    };
    const bool established = m_duplexState == DuplexState::ESTABLISHED;
    // An event that does not fit the current state is logged and dropped. To open, the joiner
    // sends SYN, the listener answers SYN_ACK and the joiner sends ACK; the joiner is established
    // on sending that ACK, the listener on receiving it.
    switch (code) {
        case EVENT_SYN:
            if (m_duplexState != DuplexState::LISTEN) return ignored();
            Send(EVENT_SYN_ACK, json(), true);
            SetState(DuplexState::SYN_RECEIVED);
            return;
        case EVENT_SYN_ACK:
            if (m_duplexState != DuplexState::SYN_SENT) return ignored();
            Send(EVENT_ACK, json(), true);
            // Set before OnPlayReady, because a handler told to play may send a command at once
            // and SendCommand requires ESTABLISHED.
            SetState(DuplexState::ESTABLISHED);
            OnPlayReady(sender, false);
            return;
        case EVENT_ACK:
            if (m_duplexState != DuplexState::SYN_RECEIVED) return ignored();
            SetState(DuplexState::ESTABLISHED);
            OnPlayReady(sender, true);
            return;
        case EVENT_STO_CMP:
            if (!established) return ignored();
            OnStateOrderCompare(content);
            return;
        case EVENT_STO_EQL:
            if (!established) return ignored();
            SetStatus(NetConnectStatus::PlayContinue);
            return;
        case EVENT_STO_SET:
            if (!established) return ignored();
            OnStateOrderSet(content);
            return;
        case EVENT_FIN:
            if (m_duplexState < DuplexState::ESTABLISHED || m_duplexState == DuplexState::CLOSED) return ignored();
            OnFin();
            return;
        case EVENT_FIN_ACK:
            if (!IsClosing()) return ignored();
            OnFinAck();
            return;
        case EVENT_COMMAND:
            if (!established) return ignored();
            OnNetCommand(content, sender);
            return;
        default: ignored(); return;
    }
}

void NetConnect::OnPlayReady(int sender, bool startNow) {
    const services::RoomPlayer* player = m_netClient->PlayerByActor(sender);
    if (player == nullptr) {
        CriticalError("Invalid player");
        return;
    }
    Trace(Level::Warning, fmt::format("READY TO PLAY with {}", player->nick_name));
    // Later checks compare this id, so commands from other players, and their coming and going, do
    // not touch an established battle.
    m_opponentId = player->user_id;
    const std::optional<NetProps> props = PropsFromWire(player->props);
    if (!props) {
        CriticalError("Invalid player");
        return;
    }
    if (m_handler != nullptr) m_handler->SetNetOpponentInfo(*props);
    SetStatus(startNow ? NetConnectStatus::PlayReadyFirst : NetConnectStatus::PlayReadySecond);
}

// --- Closing ----------------------------------------------------------------------------------------------------

void NetConnect::Close() {
    Trace(Level::Warning, fmt::format("Close, duplexState = {}", Name(m_duplexState)));
    if (m_duplexState > DuplexState::ESTABLISHED) return;
    SetStatus(NetConnectStatus::Termination);
    // If the FIN cannot be sent there is no answer to wait for. Otherwise the peer's answers or
    // the time limit lead to Finalize.
    if (!Send(EVENT_FIN, json(), true)) {
        Trace(Level::Warning, "Internal error CLose");
        Finalize();
        return;
    }
    SetState(DuplexState::FIN_WAIT_1);
}

// When A alone closes, it sends FIN and waits in FIN_WAIT_1. B answers with FIN_ACK and its own
// FIN and enters CLOSE_WAIT. A moves to FIN_WAIT_2 on the FIN_ACK, acknowledges B's FIN and
// finalizes; B finalizes when that acknowledgement arrives.
void NetConnect::OnFin() {
    switch (m_duplexState) {
        case DuplexState::ESTABLISHED:
            SetStatus(NetConnectStatus::Termination);
            Send(EVENT_FIN_ACK, json(), true);
            Send(EVENT_FIN, json(), true);
            SetState(DuplexState::CLOSE_WAIT);
            return;
        // Both sides closed at once: the peer's FIN came before its FIN_ACK, which is awaited in
        // FIN_WAIT_2.
        case DuplexState::FIN_WAIT_1:
            SetStatus(NetConnectStatus::Termination);
            Send(EVENT_FIN_ACK, json(), true);
            SetState(DuplexState::FIN_WAIT_2);
            return;
        case DuplexState::FIN_WAIT_2:
        case DuplexState::CLOSE_WAIT:
            // Pushed out now, because Finalize disconnects the client right afterwards and the
            // peer may still wait for this answer.
            Send(EVENT_FIN_ACK, json(), true);
            Finalize();
            return;
        default: return;
    }
}

void NetConnect::OnFinAck() {
    if (m_duplexState == DuplexState::FIN_WAIT_1) {
        SetStatus(NetConnectStatus::Termination);
        SetState(DuplexState::FIN_WAIT_2);
        return;
    }
    Finalize();
}

// --- Commands ---------------------------------------------------------------------------------------------------

void NetConnect::SendCommand(const NetContent& content) {
    // A command of a move that was under way when the link or the opponent went is numbered and kept like any
    // other: it is applied here already, so the recovery after the return must bring it over.
    const bool recovering = m_duplexState == DuplexState::ESTABLISHED && IsRecoveryStatus(m_status);
    if (!IsPlayStatus(m_status) && !recovering) {
        Trace(Level::Error, fmt::format("Send Command: invalid status {}", Name(m_status)));
        return;
    }
    if (m_duplexState != DuplexState::ESTABLISHED) {
        Trace(Level::Warning, "Internal error SendCommand: invalid duplexState");
        CriticalError("Send Command: failure");
        return;
    }
    NetContent ordered = content;
    // The count covers both directions: after 7 commands in all, this one goes out as 8.
    ordered[KEY_ORDER] = ++m_commandOrder;
    // Buffered before sending: if the send fails during a recovery, EVENT_STO_SET can still bring
    // the command over, so that failure is not critical.
    m_sendBuffer.push_back(ordered);
    if (!Send(EVENT_COMMAND, ToWire(ordered), true) && !recovering) CriticalError("Send Command: failure");
}

void NetConnect::OnNetCommand(const json& data, int sender) {
    const services::RoomPlayer* player = m_netClient->PlayerByActor(sender);
    if (player == nullptr) {
        Trace(Level::Error, "OnNetCommand: undefined sender");
        return;
    }
    if (player->user_id != m_opponentId) {
        Trace(Level::Error, "OnNetCommand: unknown sender");
        return;
    }
    if (!IsPlayStatus(m_status) && !IsRecoveryStatus(m_status)) {
        Trace(Level::Error, fmt::format("OnNetCommand: invalid status {}", Name(m_status)));
        return;
    }
    std::optional<NetContent> content = ContentFromWire(data);
    std::optional<int32_t> order;
    // Malformed content, a missing order and one that is not an integer all leave `order` unset,
    // which ends as a desynchronization below.
    if (content) {
        const auto found = content->find(KEY_ORDER);
        if (found != content->end() && std::holds_alternative<int32_t>(found->second)) {
            order = std::get<int32_t>(found->second);
        }
    }
    if (order && *order != m_commandOrder + 1 && IsRecoveryStatus(m_status)) {
        // While the orders are being compared, a command beyond a gap is also in the recovery that is on its way,
        // and one already had is a repeat: neither counts now.
        Trace(Level::Warning, "Internal error EVENT_COMMAND");
        return;
    }
    // Counted first, then compared: after 7 commands the next must carry 8. Any other number that
    // gets this far means the two sides counted different histories, and the battle fails.
    ++m_commandOrder;
    if (!order || *order != m_commandOrder) {
        CriticalError(fmt::format("Desynchronization, local:{} sender:{}", m_commandOrder,
                                  order ? std::to_string(*order) : std::string{"none"}));
        return;
    }
    // A command numbered one past our count shows that the opponent had everything sent before it,
    // so the buffered commands will not be asked for again.
    m_sendBuffer.clear();
    if (m_handler != nullptr) m_handler->OnNetCommand(*content);
}

// --- Recovery ---------------------------------------------------------------------------------------------------

void NetConnect::OnStateOrderCompare(const json& content) {
    const std::optional<int32_t> peer = IntFromWire(content);
    if (!peer) {
        CriticalError("Invalid recovery data");
        return;
    }
    const int local = m_commandOrder;
    if (*peer == local) {
        Trace(Level::Warning, "--------------- OnStateOrderCompare: equal");
        Send(EVENT_STO_EQL, json(), false);
        SetStatus(NetConnectStatus::PlayContinue);
    } else if (*peer < local) {
        Trace(Level::Warning, "--------------- OnStateOrderCompare: send");
        // Taken in 64 bits, since the peer's number may be any 32-bit value and a plain difference
        // could overflow. A gap larger than the buffer cannot be filled.
        const auto missing = static_cast<int64_t>(local) - *peer;
        if (missing > static_cast<int64_t>(m_sendBuffer.size())) {
            CriticalError("GetLostCommands: Invalid recovery buffer");
            return;
        }
        json lost = json::object();
        // The peer lacks the tail of the buffer. With local 12, peer 10 and four commands
        // buffered, missing and first are both 2, so commands 11 and 12 go out under the keys "0"
        // and "1".
        const size_t first = m_sendBuffer.size() - static_cast<size_t>(missing);
        for (size_t i = first; i < m_sendBuffer.size(); ++i) lost[std::to_string(i - first)] = ToWire(m_sendBuffer[i]);
        Send(EVENT_STO_SET, json{{std::to_string(KEY_ORDER), local}, {std::to_string(KEY_LOSTCMD), std::move(lost)}},
             false);
        SetStatus(NetConnectStatus::PlayContinue);
    } else {
        Trace(Level::Warning, "--------------- OnStateOrderCompare: cmp_ask");
        // This side is behind. Its count makes the opponent run the same comparison, find itself
        // ahead and answer with EVENT_STO_SET; the status does not change until then.
        Send(EVENT_STO_CMP, local, false);
    }
}

void NetConnect::OnStateOrderSet(const json& content) {
    std::optional<int32_t> order;
    if (content.is_object()) {
        if (const auto found = content.find(std::to_string(KEY_ORDER)); found != content.end()) {
            order = IntFromWire(*found);
        }
    }
    if (!order) {
        CriticalError("Invalid recovery data");
        return;
    }
    if (m_commandOrder >= *order) {
        // The commands came as commands meanwhile: what the opponent took for missing was only on its way.
        Trace(Level::Warning, "Internal error EVENT_STO_SET");
        SetStatus(NetConnectStatus::PlayContinue);
        return;
    }
    const auto lost = content.find(std::to_string(KEY_LOSTCMD));
    if (lost == content.end() || !lost->is_object()) {
        CriticalError("Empty recovery data");
        return;
    }
    const auto missing = static_cast<int64_t>(*order) - m_commandOrder;
    std::vector<NetContent> replays;
    // Bounds the loop by the table received, however large the order in it. With a local count of
    // 10 and an order of 12, the entries "0" and "1" must both be there.
    if (missing <= static_cast<int64_t>(lost->size())) {
        for (int64_t i = 0; i < missing; ++i) {
            const auto entry = lost->find(std::to_string(i));
            if (entry == lost->end()) break;
            std::optional<NetContent> command = ContentFromWire(*entry);
            if (!command) break;
            replays.push_back(std::move(*command));
        }
    }
    // The commands are read in full before the first is delivered, so a missing or malformed entry
    // leaves the battle as it was.
    if (static_cast<int64_t>(replays.size()) != missing) {
        CriticalError("OnStateOrderSet: Invalid recovery buffer");
        return;
    }
    for (const NetContent& command : replays) {
        // Checked on each round, since a replayed command may lead the handler to close the
        // connection, which can clear m_handler.
        if (m_handler != nullptr) m_handler->OnNetCommand(command);
    }
    m_commandOrder = *order;
    SetStatus(NetConnectStatus::PlayContinue);
}

}  // namespace sevenfold

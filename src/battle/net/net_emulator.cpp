/*
 * Stands in for a network connection when the opponent is a bot. Connect picks an opponent,
 * SetOpponent announces it and the first move, and from then on CheckConnectivity decides whether
 * play runs: it is called by the timer in Update and by commands in both directions. Status
 * changes reach the handler through SetStatus, which drops repeats.
 */
#include "battle/net/net_emulator.h"

#include "battle/bot/brain_hand.h"
#include "battle/session/battle_values.h"
#include "battle/session/play_hand.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "meta/stat_goals.h"

namespace sevenfold {

namespace {
constexpr std::string_view DEFAULT_AVATAR = "Illustrations/Avatars/Avatar_0";
constexpr int BOT_LEVEL_MIN = 2;
constexpr int BOT_LEVEL_MAX = 4;
constexpr float FIRST_MOVE_CHANCE = 0.5f;
constexpr int PAUSE_RECHECK_MIN = 4;
constexpr int PAUSE_RECHECK_MAX = 7;
}  // namespace

// The pinger keeps a reference to the probe, so it is built from the member and not from the moved
// parameter.
NetEmulator::NetEmulator(INetConnectHandler& handler, OpponentSource* server, ConnectivityProbe probe)
    : m_handler(&handler), m_server(server), m_probe(std::move(probe)), m_pinger(m_probe) {}

NetEmulator::~NetEmulator() = default;

void NetEmulator::SetStatus(NetConnectStatus status) {
    if (status == m_status) return;
    m_status = status;
    if (m_handler != nullptr) m_handler->OnNetStatusChanged(status, *this);
}

bool NetEmulator::CheckConnectivity() {
    // The pinger counts as successful until two probes in a row fail, so a Connect right after
    // construction depends on `reachable` alone.
    const bool online = (!m_probe.reachable || m_probe.reachable()) && m_pinger.isSuccess();
    m_timeService = SERVICE_INTERVAL;
    if (online) {
        // Loss and return are reported once each, and not before an opponent is set; until then
        // Connect turns a failed check into Failed.
        if (m_duplex && m_disconnect) {
            m_disconnect = false;
            SetStatus(NetConnectStatus::PlayContinue);
        }
        return true;
    }
    if (m_duplex && !m_disconnect) {
        m_disconnect = true;
        SetStatus(NetConnectStatus::ConnectLost);
    }
    return false;
}

void NetEmulator::Connect() {
    if (!CheckConnectivity()) {
        SetStatus(NetConnectStatus::Failed);
        return;
    }
    if (PlayKind() > PLAY_KIND_ONLINE) {
        engine::LogInfo("Titan Opponent");
        SetOpponent("", "", std::string(DEFAULT_AVATAR), 1);
        return;
    }
    const auto simulate = [this] {
        engine::LogInfo("Simulate Opponent");
        SetOpponent("", DataSetup::GenerateBaseUserNick(), std::string(DEFAULT_AVATAR), 1);
    };
    if (m_server == nullptr) {
        simulate();
        return;
    }
    // The reply may come after this object is gone or closed. The weak pointer is tested first,
    // because reading m_handler is valid only while the object lives.
    std::weak_ptr<bool> alive = m_alive;
    m_server->FindOpponent([this, alive, simulate](const StoredOpponent& found) {
        if (alive.expired() || m_handler == nullptr) return;
        if (found.id.empty()) {
            simulate();
        } else {
            SetOpponent(found.id, found.name, found.avatar,
                        BrainHand::GenerateUserLevel(BOT_LEVEL_MIN, BOT_LEVEL_MAX, found.name));
        }
    });
}

void NetEmulator::SetOpponent(const std::string& id, const std::string& name, const std::string& avatar, int level) {
    m_duplex = true;
    const NetProps props = {
        {PlayHand::Prop_UserId, id},
        {PlayHand::Prop_NickName, name},
        {PlayHand::Prop_Avatar, avatar},
        {PlayHand::Prop_UserLevel, level},
    };
    // The opponent is announced before the ready status, so the handler knows whom it plays when
    // the battle starts.
    if (m_handler != nullptr) m_handler->SetNetOpponentInfo(props);
    const bool first = IsTutorialBattle() || engine::Host::current().random().Value() < FIRST_MOVE_CHANCE;
    SetStatus(first ? NetConnectStatus::PlayReadyFirst : NetConnectStatus::PlayReadySecond);
}

void NetEmulator::Update() {
    const float delta = engine::Host::current().clock().delta_time();
    m_pinger.Update(delta);
    m_timeService -= delta;
    if (m_timeService < 0) CheckConnectivity();
}

void NetEmulator::SendCommand(const NetContent& /*content*/) {
    // The bot reads the shared board itself; only the connectivity rule applies.
    CheckConnectivity();
}

void NetEmulator::EmulateReceive(const NetContent& content) {
    if (CheckConnectivity() && m_handler != nullptr) m_handler->OnNetCommand(content);
}

void NetEmulator::OnPause(bool isPaused) {
    if (!isPaused) return;
    // A pause counts as a lost link. Play resumes at the next check that finds the device online,
    // and the countdown set here delays the timed one beyond the usual 2 s.
    m_disconnect = true;
    SetStatus(NetConnectStatus::ConnectLost);
    m_timeService =
        static_cast<float>(engine::Host::current().random().Range(PAUSE_RECHECK_MIN, PAUSE_RECHECK_MAX + 1));
}

void NetEmulator::Close() {
    // Both statuses must go out before the handler is cleared; afterwards a late opponent reply or
    // bot operation is dropped.
    SetStatus(NetConnectStatus::Termination);
    SetStatus(NetConnectStatus::Closed);
    m_handler = nullptr;
}

}  // namespace sevenfold

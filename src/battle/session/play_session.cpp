/*
 * Runs a battle from the search for an opponent to the final result, linking the board, the
 * connection, the two hands and the outlets. StartMatching creates the hands and a connection, or
 * a bot behind an emulator; the connection's callbacks then supply the opponent and decide who
 * opens, and StartPlay builds the board. After a move, FinalizePlayerMove keeps the turn, passes
 * it or ends the battle. Close may run inside a callback from an object it is closing, so such
 * objects move to closing lists that a later OnUpdate clears.
 */
#include "battle/session/play_session.h"

#include <algorithm>

#include "battle/bot/brain_hand.h"
#include "battle/field/play_field.h"
#include "battle/net/net_emulator.h"
#include "battle/play_random.h"
#include "battle/play_setup.h"
#include "battle/session/battle_values.h"
#include "engine/core/log.h"
#include "meta/values.h"

namespace sevenfold {

namespace {
constexpr int RECONNECT_CLIENT_SECONDS = 10;
constexpr int RECONNECT_REMOTE_SECONDS = 15;
constexpr int SKILL_FULL = 6;

int Score(const PlayHand& hand) { return DataSetup::PlayHandScore->GetValueAsInteger(hand.dataidx()); }
void Score(const PlayHand& hand, int value) { DataSetup::PlayHandScore->SetValue(value, hand.dataidx()); }
}  // namespace

PlaySession::PlaySession(BattleOutlets outlets, OpponentSource* backend) : m_outlets(outlets), m_backend(backend) {
    PlayRandom::RestartSeed();
    m_outlets.screen.SetPlaySession(*this);
    // The timer is shared data that can outlast this session, and the handler stays registered
    // with it. The weak pointer expires together with m_alive, so a late timeout does not reach a
    // destroyed session.
    std::weak_ptr<bool> alive = m_alive;
    DataSetup::TimeWaitConnect->AddCompleteHandler([this, alive](DataTime& timer) {
        if (!alive.expired()) OnTimeOutReconnect(timer);
    });
}

PlaySession::~PlaySession() = default;

BattleMode PlaySession::battleMode() const {
    return static_cast<BattleMode>(DataSetup::PlayBattleMode->GetValueAsInteger());
}

PlayHand& PlaySession::Other(const PlayHand& hand) const {
    // Both hands must exist. A hand that is not the first of the pair is taken to be the second.
    return &hand == m_playHands.A().get() ? *m_playHands.B() : *m_playHands.A();
}

// --- Frames -----------------------------------------------------------------------------------------------------

void PlaySession::PumpClosing() {
    // Connections and hands closed during the previous frame are released now that their callbacks
    // have returned. A field stays until it reports closed(), so an animated closing can finish.
    m_closedConnects.clear();
    m_closedHands.clear();
    std::erase_if(m_closingFields, [](const std::unique_ptr<PlayField>& field) { return field->closed(); });
}

void PlaySession::OnUpdate() {
    PumpClosing();
    // Each pointer is tested right before its call, because an earlier update in the same frame
    // may have closed the battle and emptied it.
    if (m_netConnect) m_netConnect->Update();
    if (m_handTurn != nullptr) m_handTurn->Update();
    if (m_netPending) m_netPending->Update();
    if (m_playField) m_playField->OnUpdate();

    // The opponent's connection is gone: what it sent is played out, and when it is its turn again the battle
    // waits for it as for a lost opponent, who loses at the deadline.
    if (m_opponentGone && !m_opponentGoneWait && m_playField && m_handTurn != nullptr && !m_handTurn->isLocal() &&
        !m_playField->IsBusy() && !m_playField->IsAbilityBusy()) {
        // Set before the wait starts, so the deadline is started once and not again on each frame.
        m_opponentGoneWait = true;
        PauseField(true);
        StartReconnectWait(RECONNECT_REMOTE_SECONDS, PopupID::ReconnectRemote);
    }
}

void PlaySession::OnLateUpdate() {
    if (m_playField) m_playField->OnLateUpdate();
    // The index loop allows the vector to grow during a call, for instance when Close adds a
    // field; iterators could become invalid.
    for (size_t i = 0; i < m_closingFields.size(); ++i) m_closingFields[i]->OnLateUpdate();
}

// --- Matching ---------------------------------------------------------------------------------------------------

void PlaySession::StartMatching() {
    // A battle still open is closed first, without animation, so its field, hands and connection
    // go to the closing lists.
    if (m_playHands.A()) Close(false);
    m_playHands = {std::make_shared<OwnHand>(), std::make_shared<NetHand>()};
    m_handTurn = nullptr;
    m_opponentGone = m_opponentGoneWait = false;
    DataSetup::PlayHandActive->SetValue(-1);
    DataSetup::PlayRoundNumber->SetValue(0);
    DataSetup::PlaySkillApplied->SetValue(0);
    DataSetup::PlayCounterSkill->SetValue(0, 0);
    DataSetup::PlayCounterSkill->SetValue(0, 1);
    // A bot plays in tutorial and titan rounds, for a player with at most one point in total, and
    // when there is no room connection to use.
    if (PlayKind() > PLAY_KIND_ONLINE || DataSetup::TotalPoints->GetValueAsInteger() <= 1 || !m_roomConnect) {
        CreateBrainPlay();
        return;
    }
    const std::optional<NetProps> props = m_playHands.A()->GetProps();
    // The local hand is an OwnHand, whose GetProps returns a value in every case, so the optional
    // is read without a test.
    m_netConnect = m_roomConnect(*this, battleMode(), DataSetup::UserNickName->GetValueAsString(), *props);
    // Connect follows the assignment because OnNetStatusChanged ignores reports from a connection
    // that is not in m_netConnect.
    m_netConnect->Connect();
}

void PlaySession::CreateBrainPlay() {
    std::shared_ptr<BrainHand> bot;
    if (PlayKind() <= PLAY_KIND_ONLINE) {
        bot = std::make_shared<BrainHand>();
    } else {
        bot = std::make_shared<TitanHand>();
    }
    auto emulator = std::make_unique<NetEmulator>(*this, m_backend, m_probe);
    bot->SetEmulator(emulator.get());
    // On Abandoned this runs inside a callback of the old connection, so that connection is parked
    // for the next frame instead of being destroyed while its code is still running. The replaced
    // hand is kept in the same way.
    if (m_netConnect) m_closedConnects.push_back(std::move(m_netConnect));
    m_netConnect = std::move(emulator);
    if (m_playHands.B()) m_closedHands.push_back(m_playHands.B());
    m_playHands.B(bot);
    m_netConnect->Connect();
}

void PlaySession::SetNetOpponentInfo(const NetProps& props) {
    if (!m_playHands.B()) return;
    if (m_playHands.B()->SetProps(props)) {
        m_outlets.controller.OnNetworkOpponentFound();
        return;
    }
    // An opponent that this device cannot play against: leave the room, so that it does not wait for us.
    Close(false);
    m_outlets.controller.OnNetworkPlayError();
}

void PlaySession::OnNetStatusChanged(NetConnectStatus status, INetConnect& connect) {
    if (&connect != m_netConnect.get()) {
        // A terminated connection waits in m_netPending and is still updated; its next report,
        // whatever the status, retires it. Reports from other old connections are dropped.
        if (m_netPending && &connect == m_netPending.get()) m_closedConnects.push_back(std::move(m_netPending));
        return;
    }
    switch (status) {
        case NetConnectStatus::PlayReadyFirst:
            if (!m_playHands.A()) break;
            // The side that moves first gets skill colour 0 and the other gets 1. The second
            // device assigns them the opposite way round, so both devices give the same player the
            // same colour.
            m_handTurn = m_playHands.A().get();
            m_playHands.A()->AssignSkillColor(0);
            m_playHands.B()->AssignSkillColor(1);
            break;
        case NetConnectStatus::PlayReadySecond:
            if (!m_playHands.A()) break;
            m_handTurn = m_playHands.B().get();
            m_playHands.A()->AssignSkillColor(1);
            m_playHands.B()->AssignSkillColor(0);
            break;
        case NetConnectStatus::ConnectLost:
            PauseField(true);
            StartReconnectWait(RECONNECT_CLIENT_SECONDS, PopupID::ReconnectClient);
            break;
        case NetConnectStatus::OpponentLost:
            // When the local player is ahead and the opponent has no moves left, the battle
            // continues without a pause or a deadline.
            if (IsPredictableGameWin()) {
                engine::LogInfo("Avoid deliberate disconnections");
                break;
            }
            PauseField(true);
            StartReconnectWait(RECONNECT_REMOTE_SECONDS, PopupID::ReconnectRemote);
            break;
        case NetConnectStatus::PlayContinue:
            PauseField(false);
            DataSetup::TimeWaitConnect->Stop();
            m_outlets.ui.HideActivePopup();
            break;
        case NetConnectStatus::Abandoned: CreateBrainPlay(); break;
        case NetConnectStatus::Failed:
            Close(false);
            m_outlets.controller.OnNetworkPlayError();
            break;
        case NetConnectStatus::Termination:
        case NetConnectStatus::Closed:
            // Close sets m_closing, so a report caused by our own closing does not count as the
            // opponent leaving. During a battle the flag only records the loss; OnUpdate starts
            // the wait once the board is idle on the opponent's turn.
            if (!m_closing && m_playHands.A() && m_handTurn != nullptr) m_opponentGone = true;
            if (status == NetConnectStatus::Termination) {
                // Either branch empties m_netConnect, so later local operations are no longer
                // sent. After Termination the connection still receives updates, while after
                // Closed it is only kept until the next frame.
                m_netPending = std::move(m_netConnect);
            } else {
                m_closedConnects.push_back(std::move(m_netConnect));
            }
            break;
        default: break;
    }
}

void PlaySession::OnNetCommand(const NetContent& content) {
    const std::optional<CheckedCommand> command = CheckCommandContent(content);
    if (!command) {
        engine::LogError("Malformed command from the opponent");
        OnPlayFault();
        return;
    }
    if (!command->operate || !m_playHands.A()) return;
    if (m_playField) {
        m_playField->NetOperation(command->data);
    } else {
        // The opponent may move before the board exists here. Its operations are kept in arrival
        // order and StartPlay replays them, since lock-step play cannot skip one.
        m_earlyOperations.push_back(command->data);
    }
}

// --- Play -------------------------------------------------------------------------------------------------------

void PlaySession::StartPlay() {
    // A ready status must have chosen the opening side first; it also assigned the skill colour
    // that the field is built with.
    if (m_handTurn == nullptr || !m_playHands.A()) {
        engine::LogError("StartPlay: no opponent");
        return;
    }
    m_playField = std::make_unique<PlayField>(*this, m_outlets.presentation, m_playHands.A()->skillColor);
    m_playHands.A()->Initialize(*m_playField);
    m_playHands.B()->Initialize(*m_playField);
    DataSetup::PlayHandActive->SetValue(m_handTurn->dataidx());
    DataSetup::PlayRoundNumber->SetValue(1);
    DataSetup::PlayTurnTime->SetValue(-1);
    DataSetup::PlayTurnWait->SetValue(0);
    // This comes before the board's routine because an opponent that opens installs its random
    // state here.
    m_handTurn->StartPlay();
    m_playField->StartRoutine();
    m_outlets.screen.OnStartPlay();
    // The exchange empties the member first, so a Close or a new arrival during the replay does
    // not alter the list being walked.
    for (const PlayOperate::Wire& data : std::exchange(m_earlyOperations, {})) m_playField->NetOperation(data);
}

void PlaySession::StartTutorial() {
    if (m_playField && m_playHands.A()) m_playField->CreateTutorialPlay(*m_playHands.A());
}

bool PlaySession::inputEnabled() const {
    // Input is open only on the local turn and while moves remain, so it closes as soon as the
    // last move is counted.
    return m_handTurn != nullptr && m_handTurn->isLocal() && m_handTurn->countTurns() > 0;
}

bool PlaySession::isFieldBusy() const { return m_playField && m_playField->IsBusy(); }

void PlaySession::SendPlayOperate(const PlayOperate::Wire& data) {
    if (!m_netConnect) return;
    m_netConnect->SendCommand(NetCommand(NetCommand::CommandCode::Operate, {data.begin(), data.end()}).GetContent());
}

void PlaySession::AdvancePlayerTurn() {
    if (m_handTurn != nullptr) m_handTurn->ChangeTurnCount(-1);
}

void PlaySession::AddPlayerMoves(int amount) {
    if (m_handTurn != nullptr) m_handTurn->ChangeTurnCount(amount);
}

void PlaySession::ProcessPlayerTimeIsUp() {
    if (m_handTurn == nullptr) return;
    // Dropping the remaining moves makes FinalizePlayerMove treat the turn as used up, so it
    // passes or the battle ends.
    m_handTurn->countTurns(0);
    FinalizePlayerMove();
}

bool PlaySession::IsGameOver() const {
    const PlayHand& a = *m_playHands.A();
    const PlayHand& b = *m_playHands.B();
    // A tie does not end the battle: the turn passes, both sides are refilled and another round
    // follows until the scores differ.
    return DataSetup::PlayRoundNumber->GetValueAsInteger() >= PlaySetup::ROUNDS_BASE && a.countTurns() == 0 &&
           b.countTurns() == 0 && Score(a) != Score(b);
}

bool PlaySession::IsPredictableGameWin() const {
    if (m_handTurn == nullptr || !m_handTurn->isLocal()) return false;
    const PlayHand& other = Other(*m_handTurn);
    return DataSetup::PlayRoundNumber->GetValueAsInteger() >= PlaySetup::ROUNDS_BASE && other.countTurns() == 0 &&
           Score(*m_handTurn) > Score(other);
}

void PlaySession::FinalizePlayerMove() {
    if (m_handTurn == nullptr) return;
    if (m_handTurn->countTurns() <= 0) {
        if (IsGameOver()) {
            // Returning at once matters, because Close has set m_handTurn to null.
            DeclareGameOver();
            return;
        }
        m_handTurn = &Other(*m_handTurn);
        DataSetup::PlayHandActive->SetValue(m_handTurn->dataidx());
        int nextRound = -1;
        // When the first side spends its last move, the other still has its own, so the round
        // stays and nextRound is -1. When the second side spends its last, the first is at 0:
        // round 1 becomes 2 and both sides are refilled.
        if (m_handTurn->countTurns() == 0) {
            nextRound = DataSetup::PlayRoundNumber->GetValueAsInteger() + 1;
            DataSetup::PlayRoundNumber->SetValue(nextRound);
            m_playHands.A()->countTurns(PlaySetup::TURN_MOVES);
            m_playHands.B()->countTurns(PlaySetup::TURN_MOVES);
        }
        if (m_playField) m_playField->OnSwitchTurn(m_handTurn->dataidx(), nextRound);
    }
    // Reached both when the same side has moves left and when the turn has just passed.
    m_handTurn->StartMove();
}

void PlaySession::DeclareGameOver() {
    if (!m_playHands.A()) return;
    // Read before Close, which drops the hands. The screen and controller hear of the end after
    // the session has been reset.
    const std::string opponentUserId = m_playHands.B()->serverUserId();
    Close(true);
    m_outlets.ui.ClearTextFlyer();
    m_outlets.screen.OnGameOver();
    m_outlets.controller.OnGameOver(opponentUserId);
}

void PlaySession::AddPlayerScore(int delta, glm::vec3 position) {
    if (m_handTurn == nullptr) return;
    // Points go to the side on turn, so scoring must happen before FinalizePlayerMove passes the
    // turn.
    Score(*m_handTurn, Score(*m_handTurn) + delta);
    m_outlets.ui.EmitTextFlyer(std::to_string(delta), position, m_handTurn->isLocal());
}

void PlaySession::AddPlayerSkill(int amount) {
    if (m_handTurn == nullptr) return;
    const int charge = m_handTurn->countSkill() + amount;
    m_handTurn->countSkill(charge);
    m_outlets.screen.OnSkillCharge(m_handTurn->isLocal(), charge);
    if (charge > SKILL_FULL) {
        m_outlets.presentation.audio().Sound(
            m_handTurn->isLocal() ? AudioID::PLAY_SKILLFULL1 : AudioID::PLAY_SKILLFULL2, true);
    }
}

// --- Skills and gadgets -----------------------------------------------------------------------------------------

void PlaySession::OnGuiAbilityActivate(bool isActivate, bool isHeroic, int index, int& abilityType) {
    // The caller gets -1 when the ability is switched off, when no side is on turn, or when the
    // gadget index is out of range. With a side on turn, the field is given that -1 too.
    abilityType = -1;
    if (m_handTurn == nullptr) return;
    if (isActivate) abilityType = isHeroic ? m_handTurn->skillType : m_handTurn->GetGadgetType(index);
    if (m_playField) m_playField->QueueActivateAbility(abilityType);
}

void PlaySession::OnNetAbilityActivate(bool isActivate, bool isHeroic, int type) {
    if (isHeroic) {
        m_outlets.screen.NetSkillActivate(isActivate);
    } else {
        // The network side names a gadget by type, but the screen needs its slot, so the type is
        // looked up in the hand on turn; -1 means no active gadget.
        m_outlets.screen.NetGadgetActivate(isActivate && m_handTurn != nullptr ? m_handTurn->FindGadgetIndex(type)
                                                                               : -1);
    }
}

void PlaySession::OnAbilityApplied(bool isHeroic, int abilityType, glm::vec3 position) {
    if (m_handTurn == nullptr) return;
    const bool local = m_handTurn->isLocal();
    if (isHeroic) {
        // A skill scores its own value and empties the charge, while a gadget scores nothing here
        // and has its slot marked used.
        AddPlayerScore(m_handTurn->skillValue, position);
        m_handTurn->countSkill(0);
        if (local) DataSetup::PlaySkillApplied->SetValue(DataSetup::PlaySkillApplied->GetValueAsInteger() + 1);
    } else {
        m_handTurn->DisableGadget(abilityType);
        // The callback is optional, and calling an empty std::function would throw.
        if (local && m_outlets.gadgetApplied) m_outlets.gadgetApplied(abilityType);
    }
    m_outlets.screen.OnAbilityApply(isHeroic, local);
}

void PlaySession::OnAbilityFinished(bool isHeroic, bool applied) {
    m_outlets.screen.OnAbilityFinalize(isHeroic, applied, m_handTurn != nullptr && m_handTurn->isLocal());
}

// --- Connection trouble -----------------------------------------------------------------------------------------

void PlaySession::OnApplicationPause(bool isPaused) {
    if (m_playField) m_playField->OnApplicationPause(isPaused);
}

void PlaySession::OnApplicationFocus(bool hasFocus) {
    if (m_playField) m_playField->OnApplicationFocus(hasFocus);
}

void PlaySession::OnFieldPause(bool isPaused) {
    if (m_netConnect) m_netConnect->OnPause(isPaused);
}

void PlaySession::PauseField(bool paused) {
    if (m_playField) m_playField->isPlaying(!paused);
}

void PlaySession::StartReconnectWait(int seconds, PopupID popup) {
    // Both kinds of wait share this timer. PlayContinue and Close stop it; if it runs out,
    // OnTimeOutReconnect decides the battle.
    DataSetup::TimeWaitConnect->Start(seconds);
    m_outlets.ui.ShowPopup(popup);
}

void PlaySession::OnTimeOutReconnect(DataTime& /*timer*/) {
    if (!m_playHands.A()) return;
    const bool opponentLost =
        m_opponentGone || (m_netConnect && m_netConnect->status() == NetConnectStatus::OpponentLost);
    const PlayHand& loser = opponentLost ? *m_playHands.B() : *m_playHands.A();
    const PlayHand& winner = Other(loser);
    // The side that lost its connection must not win or tie. With loser 120 and winner 80 the
    // result is 0 to 80; at 0 to 0 the winner gets 1. A loser already behind keeps its score.
    if (Score(loser) >= Score(winner)) {
        Score(loser, 0);
        Score(winner, std::max(Score(winner), 1));
    }
    DeclareGameOver();
}

void PlaySession::OnPlayFault() {
    // A fault ends the battle without a result: no scores are adjusted and OnGameOver is not
    // called.
    Close(false);
    m_outlets.controller.OnNetworkPlayError();
}

void PlaySession::Close(bool animate) {
    m_closing = true;
    if (m_netConnect) {
        // Closing can report back through OnNetStatusChanged, which may already have moved the
        // connection away. The saved pointer shows whether it is still here and needs parking.
        INetConnect* connect = m_netConnect.get();
        connect->Close();
        if (m_netConnect.get() == connect) m_closedConnects.push_back(std::move(m_netConnect));
    }
    if (m_playField) {
        m_playField->Close(animate);
        // The field is kept, not destroyed, because this call may come from the field itself and
        // an animated closing needs more frames.
        m_closingFields.push_back(std::move(m_playField));
    }
    // The hands survive until the next OnUpdate, since one of them may be in the middle of its own
    // Update.
    if (m_playHands.A()) m_closedHands.push_back(m_playHands.A());
    if (m_playHands.B()) m_closedHands.push_back(m_playHands.B());
    m_playHands = {};
    m_handTurn = nullptr;
    m_earlyOperations.clear();
    m_opponentGone = m_opponentGoneWait = false;
    // Cancelled so that a running deadline does not end a battle started later.
    DataSetup::TimeWaitConnect->Cancel();
    DataSetup::PlayHandActive->SetValue(-1);
    DataSetup::PlayRoundNumber->SetValue(0);
    m_closing = false;
}

}  // namespace sevenfold

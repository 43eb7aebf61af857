#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/net/connectivity_probe.h"
#include "battle/net/net_connect.h"
#include "battle/session/battle_outlets.h"
#include "battle/session/play_hand.h"
#include "battle/session/play_operate.h"
#include "data/pair.h"
#include "ids/battle_mode.h"

namespace sevenfold {

class DataTime;
class PlayField;
class OpponentSource;

/// Runs one battle at a time: builds the two sides, opens a room connection to a real opponent or an emulated one
/// to a bot, and is that connection's handler. It owns the turns and rounds, writes scores, charges, moves and
/// rounds into the battle values, pauses on connection trouble with a reconnect popup and a deadline, and ends the
/// battle. Lives as long as the application; the root pumps it every frame.
class PlaySession : public INetConnectHandler {
public:
    /// Opens a room connection matched on the battle mode, publishing the local properties.
    using RoomConnectFactory = std::function<std::unique_ptr<INetConnect>(
        INetConnectHandler& handler, BattleMode matchId, const std::string& nickName, const NetProps& props)>;

    PlaySession(BattleOutlets outlets, OpponentSource* backend);
    ~PlaySession() override;
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    /// Without a factory, online battles are fought against a bot.
    void SetRoomConnectFactory(RoomConnectFactory factory) { m_roomConnect = std::move(factory); }
    /// How a bot battle checks that the device is online.
    void SetConnectivityProbe(ConnectivityProbe probe) { m_probe = std::move(probe); }

    // --- The root and the controller ------------------------------------------------------------------------
    void OnUpdate();
    /// The battle field's own work, after the frame's regular updates.
    void OnLateUpdate();
    void StartMatching();
    void StartPlay();
    void StartTutorial();
    void OnTimeOutReconnect(DataTime& timer);
    /// The application was paused or resumed: the field drops any gesture, the local turn clock loses the time
    /// away, and the connection is told (a bot battle then counts as offline until its next check).
    void OnApplicationPause(bool isPaused);
    /// Losing the focus drops any gesture on the board.
    void OnApplicationFocus(bool hasFocus);

    // --- The battle screen ----------------------------------------------------------------------------------
    void OnGuiAbilityActivate(bool isActivate, bool isHeroic, int index, int& abilityType);
    bool inputEnabled() const;
    bool isFieldBusy() const;

    // --- The battle field and the sides ---------------------------------------------------------------------
    void SendPlayOperate(const PlayOperate::Wire& data);
    void AdvancePlayerTurn();
    void AddPlayerMoves(int amount);
    void AddPlayerScore(int delta, glm::vec3 position);
    void AddPlayerSkill(int amount);
    void FinalizePlayerMove();
    void ProcessPlayerTimeIsUp();
    void OnNetAbilityActivate(bool isActivate, bool isHeroic, int type);
    void OnAbilityApplied(bool isHeroic, int abilityType, glm::vec3 position);
    void OnAbilityFinished(bool isHeroic, bool applied);
    void OnFieldPause(bool isPaused);
    /// The opponent sent what no honest client sends: the battle ends as a broken connection.
    void OnPlayFault();
    BattleMode battleMode() const;
    const PlayHand* handTurn() const { return m_handTurn; }
    PlayHand* handTurn() { return m_handTurn; }
    PlayField* playField() { return m_playField.get(); }
    const Utils::Pair<std::shared_ptr<PlayHand>>& hands() const { return m_playHands; }
    INetConnect* netConnect() { return m_netConnect.get(); }
    BattlePresentation& presentation() { return m_outlets.presentation; }

    // --- INetConnectHandler ---------------------------------------------------------------------------------
    void SetNetOpponentInfo(const NetProps& props) override;
    void OnNetStatusChanged(NetConnectStatus status, INetConnect& connect) override;
    void OnNetCommand(const NetContent& content) override;

    /// Ends the battle: closes the connection and the field and drops the sides.
    void Close(bool animate);

private:
    void CreateBrainPlay();
    bool IsPredictableGameWin() const;
    bool IsGameOver() const;
    void DeclareGameOver();
    void PauseField(bool paused);
    void StartReconnectWait(int seconds, PopupID popup);
    PlayHand& Other(const PlayHand& hand) const;
    void PumpClosing();

    BattleOutlets m_outlets;
    OpponentSource* m_backend;
    RoomConnectFactory m_roomConnect;
    ConnectivityProbe m_probe = ConnectivityProbe::Default("");
    Utils::Pair<std::shared_ptr<PlayHand>> m_playHands;
    std::unique_ptr<PlayField> m_playField;
    /// Fields and connections that are closing: the field is closed from inside its own update, so it goes only
    /// once it is done.
    std::vector<std::unique_ptr<PlayField>> m_closingFields;
    std::unique_ptr<INetConnect> m_netConnect;
    std::unique_ptr<INetConnect> m_netPending;
    std::vector<std::unique_ptr<INetConnect>> m_closedConnects;
    std::vector<std::shared_ptr<PlayHand>> m_closedHands;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_closing = false;
    PlayHand* m_handTurn = nullptr;
    /// Opponent's operations that came before the field existed.
    std::vector<PlayOperate::Wire> m_earlyOperations;
    /// The opponent closed its connection while the battle went on.
    bool m_opponentGone = false;
    bool m_opponentGoneWait = false;
};

}  // namespace sevenfold

#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "battle/ability/play_ability.h"
#include "battle/board/grid_host.h"
#include "battle/board/grid_items.h"
#include "battle/field/input_control.h"
#include "battle/field/input_handler.h"
#include "battle/field/play_timer.h"
#include "battle/session/play_operate.h"

namespace sevenfold {

class PlayBrain;
class PlayHand;
class PlaySession;
class PlayTutorial;
class BattlePresentation;

/// The battle field: owns the board, its view and input, the queue of player operations, the active skill or
/// gadget and the turn clock, and advances the battle one step per frame after the frame's other updates. It waits
/// while pieces animate, runs the chained steps of a move, applies queued operations (sending the local ones to
/// the opponent first), runs the active ability, counts the turn time and reads the board input.
class PlayField : public GridHost, public IInputHandler {
public:
    PlayField(PlaySession& session, BattlePresentation& presentation, int skillColor);
    ~PlayField() override;

    // --- From the session --------------------------------------------------------------------------------------
    void StartRoutine();
    /// Adds the tutorial's coach for the local side and makes it the board input's handler.
    void CreateTutorialPlay(const PlayHand& hand);
    void OnSwitchTurn(int handIndex, int nextRound);
    void QueueActivateAbility(int type);
    void NetOperation(const PlayOperate::Wire& data);
    /// Queues an operation of the local side as if its input or buttons had made it (replays use this).
    void QueueLocalOperation(const PlayOperate& op) { QueueOperation(op); }
    bool IsBusy() const;
    void Close(bool animate);
    bool closed() const { return m_closed; }
    bool isPlaying() const { return m_isPlaying; }
    void isPlaying(bool value) { m_isPlaying = value; }
    /// The frame's regular update: the tutorial's coach acts here, before the field's own work.
    void OnUpdate();
    /// The field's own work, once a frame after the regular updates.
    void OnLateUpdate();
    void OnApplicationPause(bool isPaused);
    void OnApplicationFocus(bool hasFocus);

    // --- From the bot and the tutorial --------------------------------------------------------------------------
    std::unique_ptr<PlayBrain> CreateBrain();
    bool IsAbilityBusy() const;
    void AbilityHandleClick(int x, int y) { OnInputClick(x, y); }

    // --- GridHost -----------------------------------------------------------------------------------------------
    std::shared_ptr<Item> CreateItemForMode(int x, int y, int color, GridItems::FillMode fillmode) override;
    std::shared_ptr<Item> CreateItemType(int x, int y, int color, ItemType type) override;
    std::shared_ptr<Item> CreateItemConverted(const Item& item) override;
    int GetSkillChargeColor() const override;
    bool IsBattleMode(BattleMode mode) const override;
    int BattleModeColors() const override;
    int BattleModeColorJoin() const override;
    void PlayerChargeMove() override;
    void RechargeTurnTime() override;
    void OnActivateCell(int x, int y, float chain) override;

    // --- IInputHandler ------------------------------------------------------------------------------------------
    bool OnInputActivate(int posX, int posY) override;
    void OnInputCancel(int posX, int posY) override;
    void OnInputClick(int posX, int posY) override;
    void OnInputSwap(int srcX, int srcY, int dstX, int dstY) override;

    GridItems& grid() { return *m_gridItems; }
    const GridItems& grid() const { return *m_gridItems; }
    IFieldView& view() { return *m_fieldView; }
    const PlayAbility* ability() const { return m_ability.get(); }
    InputControl& input() { return *m_inputCtrl; }
    /// The tutorial's coach, in the tutorial battle only.
    const PlayTutorial* tutorial() const { return m_tutorial.get(); }
    PlayTutorial* tutorial() { return m_tutorial.get(); }

private:
    void QueueOperation(PlayOperate op) { m_operations.push_back(op); }
    bool UpdateActiveAbility();
    bool ApplyNextOperation();
    bool IsHonestRemote(const PlayOperate& op) const;
    void ApplyActiveAbility(Point src, Point dst, bool remote);
    bool ValidateTurnTimeIsUp();
    void OnTurnTimeIsUp();
    void DropAbility(bool report);
    void SetPauseTime(float pause);
    void ScoreCollectedItems();
    glm::vec3 CellToWorld(float x, float y) const;
    const PlayHand* handTurn() const;

    // The chained steps of a move.
    void GenerateGrid();
    void ProcessShapes();
    void ShrinkGrid();
    void ReviseJagged();
    void RefillGrid();
    void ValidateMove();
    void FinalizeMove();

    StepRoutine Starting();
    StepRoutine Closing();

    PlaySession& m_session;
    BattlePresentation& m_presentation;
    const BattleMode m_battleMode;
    const int m_colorJoin;
    std::unique_ptr<IFieldView> m_fieldView;
    std::unique_ptr<GridItems> m_gridItems;
    std::unique_ptr<InputControl> m_inputCtrl;
    float m_timePause = 0;
    int m_skillColor = 0;
    bool m_isPlaying = false;
    bool m_closed = false;
    std::function<void()> m_actionNext;
    std::deque<PlayOperate> m_operations;
    ItemList m_Collected;
    std::unique_ptr<PlayAbility> m_ability;
    std::optional<PlayTimer> m_playTimer;
    std::unique_ptr<PlayTutorial> m_tutorial;
    StepRoutine m_routine;
};

}  // namespace sevenfold

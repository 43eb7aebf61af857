#pragma once

#include <optional>
#include <vector>

#include "battle/board/grid_items.h"
#include "battle/board/step_routine.h"
#include "data/point.h"
#include "ids/battle_mode.h"

namespace sevenfold {

class PlayHand;

/// The bot's decision engine: weighs every move, decides between a gadget, the skill and a swap, and picks the
/// target of an ability. It thinks one step per active frame, so no frame evaluates the whole board, and draws only
/// from the local random source: its choices reach the board only through the operations the bot sends.
class PlayBrain {
public:
    enum class TurnType { Swap = 0, Skill = 1, Gadget = 2 };

    struct TurnInfo {
        TurnType type = TurnType::Swap;
        Point src = Point::Undefined;
        Point dst = Point::Undefined;
        int value = 0;
        float delay = 0;
    };

    PlayBrain(GridItems& grid, BattleMode mode);

    void Initialize(const PlayHand& hand, int smart);
    void Start();
    void Stop();
    void Update();
    /// Installs the move search alone, for the tutorial's hints.
    void StartSearch();

    const std::optional<TurnInfo>& GetTurn() const { return m_turnInfo; }
    /// A search, decision or turn routine is still running.
    bool isThinking() const { return static_cast<bool>(m_eAction); }
    const GridItems::MoveVariant& GetBestMove() const { return m_bestMove; }
    bool IsItemColorAt(Point p, int color) const { return m_grid.IsItemColorAt(p.X(), p.Y(), color); }

    StepRoutine FindMoveSwap();

private:
    StepRoutine Decide();
    StepRoutine TurnSwap();
    StepRoutine TurnAbility(TurnType type, int kind);
    int DecideApplyGadget() const;
    int EvaluateApplyGadget(int kind) const;
    /// Whether the ability would act on this cell: the bot never aims where nothing would happen.
    bool IsApplicable(int kind, int x, int y) const;
    float AbilityDelay(bool noTarget) const;

    GridItems& m_grid;
    BattleMode m_battleMode;
    const PlayHand* m_hand = nullptr;
    int m_smart = 0;
    StepRoutine m_eAction;
    StepRoutine m_eNext;
    GridItems::MoveVariant m_bestMove;
    int m_countVariants = 0;
    std::optional<TurnInfo> m_turnInfo;
};

}  // namespace sevenfold

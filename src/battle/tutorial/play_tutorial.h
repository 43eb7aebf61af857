#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/board/grid_items.h"
#include "battle/board/step_routine.h"
#include "battle/bot/play_brain.h"
#include "battle/field/input_handler.h"

namespace sevenfold {

class IFieldView;
class PlayField;
class PlayHand;
class PlaySession;
class IVisualEffect;

/// The coach of the tutorial battle. It fixes the shared generator's seed of some rounds, so that every player
/// meets the same boards; on each of the player's moves it lets a full-strength bot find the best move, says a
/// comment that fits it (`TutorialMessage`, `SenseiScenario`) and shows a hint: an arrow for a swap, a pointer at
/// the skill button and then at the target for a skill. As the board input's handler it lets only the hinted
/// gesture through to the field. Owned by the field, which pumps it before its own work in each frame.
class PlayTutorial final : public IInputHandler {
public:
    /// What a move does, as bit flags; a comment speaks through the highest bit that still has texts.
    enum MoveGrade : int {
        Undefined = 0,
        Collect = 1,
        Rhombus = 16,
        Affinity = 32,
        Blast = 64,
        Combo = 128,
        Charge = 256,
        Extra = 512,
        Skill = 0x100000,
        FirstOwn = 0x1000000,
        FirstFoe = 0x2000000,
    };

    static constexpr int ROUNDS_SEEDED = 5;
    static constexpr std::array<int, ROUNDS_SEEDED> ROUND_SEEDS = {120771, -1, 30693, 10971, 777};

    PlayTutorial();
    ~PlayTutorial() override;
    PlayTutorial(const PlayTutorial&) = delete;
    PlayTutorial& operator=(const PlayTutorial&) = delete;

    /// Takes the battle and the local side; reseeds the shared generator for the start board.
    void Initialize(PlaySession& session, PlayField& field, IFieldView& view, const PlayHand& hand);
    /// Once a frame, before the field's own work.
    void OnUpdate();
    void OnSwitchTurn(int handIndex, int nextRound);
    /// The battle is closing: the hint leaves the screen with the board.
    void Close();

    // --- IInputHandler ------------------------------------------------------------------------------------------
    bool OnInputActivate(int posX, int posY) override;
    void OnInputCancel(int posX, int posY) override;
    void OnInputClick(int posX, int posY) override;
    void OnInputSwap(int srcX, int srcY, int dstX, int dstY) override;

    /// A move without runs (none was found) is `Undefined`. Clears the first-move flag once it has been graded.
    MoveGrade ClassifyMove(const GridItems::MoveVariant& move, PlayBrain::TurnType turnType);
    /// The next comment of the grade's highest bit that still has texts; "" when none has.
    std::string GetCommentFromBundle(int grade);
    /// Reseeds the shared generator with the current round's fixed seed, the first time it is asked in that round.
    void SetNextSeed();

    /// The hinted turn until the player follows it.
    const std::optional<PlayBrain::TurnInfo>& hint() const { return m_turnInfo; }

private:
    using CommentBundle = std::map<int, std::deque<std::string>>;
    static CommentBundle BuildCommentBundle();

    bool MayAct() const;
    bool IsHeroSkillActive() const;
    void StopEffect();
    void DropHint();
    /// Ends the running hint flow, its search and its hint.
    void DropFlow();
    StepRoutine HintFlow();
    void FindHint(GridItems::MoveVariant& bestMove);
    float SayComment(const std::string& text);

    std::array<int, ROUNDS_SEEDED> m_roundSeeds = ROUND_SEEDS;
    PlaySession* m_session = nullptr;
    PlayField* m_field = nullptr;
    IFieldView* m_view = nullptr;
    const PlayHand* m_hand = nullptr;
    std::unique_ptr<PlayBrain> m_brain;
    std::shared_ptr<IVisualEffect> m_effect;
    StepRoutine m_action;
    std::optional<PlayBrain::TurnInfo> m_turnInfo;
    CommentBundle m_commentBundle;
    bool m_firstTurnOwn = true;
    bool m_firstTurnFoe = true;
};

}  // namespace sevenfold

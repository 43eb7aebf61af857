/*
 * Drives the board of a battle as a chain of small steps, at most one per frame, each waiting for
 * the view to finish the animation of the last. A step stores its successor in m_actionNext, and
 * pieces to be scored travel between steps in m_Collected. Local input, abilities and the
 * opponent's messages all become operations in one queue, which is read only when no step or
 * running ability is left. The session is told of points, moves and ended turns, and it decides
 * whose turn comes next.
 */
#include "battle/field/play_field.h"

#include <cstdlib>
#include <set>

#include "battle/bot/play_brain.h"
#include "battle/field/mode_pieces.h"
#include "battle/play_setup.h"
#include "battle/session/battle_outlets.h"
#include "battle/session/battle_values.h"
#include "battle/session/play_hand.h"
#include "battle/session/play_session.h"
#include "battle/tutorial/play_tutorial.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "meta/setup/abilities_setup.h"
#include "meta/setup/battles_setup.h"
#include "meta/values.h"

namespace sevenfold {

namespace {

constexpr float START_DELAY = 0.2f;
constexpr float TIME_IS_UP_PAUSE = 1.2f;
constexpr float ROUND_ANNOUNCE_DELAY = 1.0f;
constexpr float EFFECT_DEPTH = -3.0f;
constexpr int TITAN_EXTRA_COLORS = 4;
constexpr int BOARD_CENTRE = 3;

bool OnBoard(Point p) { return p.X() >= 0 && p.X() < 7 && p.Y() >= 0 && p.Y() < 7; }
bool AreNeighbours(Point a, Point b) { return Point::GridDistance(a.X(), a.Y(), b.X(), b.Y()) == 1; }

std::optional<CellPattern> PatternOf(BattleMode mode) {
    const auto pattern = DataSetup::GetBattleModePattern(mode);
    if (!pattern) return std::nullopt;
    return CellPattern(*pattern);
}

// Reads the clock's absolute time in seconds, so an interval in which no frames ran can still be
// measured.
double RealTime() {
    using namespace std::chrono;
    return duration<double>(engine::Host::current().clock().now().time_since_epoch()).count();
}

}  // namespace

PlayField::PlayField(PlaySession& session, BattlePresentation& presentation, int skillColor)
    : m_session(session),
      m_presentation(presentation),
      m_battleMode(session.battleMode()),
      m_colorJoin(DataSetup::GetBattleModeColorJoin(m_battleMode)),
      m_skillColor(skillColor) {
    // The same pattern shapes both the grid and its view. The view has to exist before the input
    // control, whose pointer is made from it.
    const std::optional<CellPattern> pattern = PatternOf(m_battleMode);
    m_gridItems = std::make_unique<GridItems>(*this, pattern);
    m_gridItems->attackSignals(presentation.attackSignals());
    m_fieldView = presentation.CreateFieldView(pattern);
    m_inputCtrl = std::make_unique<InputControl>(presentation.boardPointer(*m_fieldView), *this);
}

PlayField::~PlayField() = default;

void PlayField::StartRoutine() { m_routine = Starting(); }

StepRoutine PlayField::Starting() {
    co_yield Step{};
    m_fieldView->Activate();
    for (float wait = START_DELAY; wait > 0; wait -= engine::Host::current().clock().delta_time()) co_yield Step{};
    // The timer must exist before OnSwitchTurn, which restarts it with the span of this battle and
    // skips a missing one.
    m_playTimer.emplace(PlaySetup::TIME_TURN);
    const PlayHand* turn = handTurn();
    OnSwitchTurn(turn != nullptr ? turn->dataidx() : -1, 1);
    for (float wait = START_DELAY; wait > 0; wait -= engine::Host::current().clock().delta_time()) co_yield Step{};
    // Until this is set OnLateUpdate runs nothing but the routine, so no input or operation is
    // handled during the opening.
    m_isPlaying = true;
    m_actionNext = [this] { GenerateGrid(); };
}

void PlayField::CreateTutorialPlay(const PlayHand& hand) {
    m_tutorial = std::make_unique<PlayTutorial>();
    // From here the tutorial receives the gestures in place of the field's own OnInput methods.
    m_inputCtrl->SetHandler(*m_tutorial);
    m_tutorial->Initialize(m_session, *this, *m_fieldView, hand);
}

void PlayField::OnUpdate() {
    if (m_tutorial && m_isPlaying) m_tutorial->OnUpdate();
}

const PlayHand* PlayField::handTurn() const { return m_session.handTurn(); }

void PlayField::OnLateUpdate() {
    // The routine advances even when play is off, which lets Starting and Closing run. A finished
    // one is replaced by an empty one so that it is not resumed.
    if (m_routine && !m_routine.Next()) m_routine = {};
    if (!m_isPlaying) return;
    if (m_timePause > 0) {
        m_timePause -= engine::Host::current().clock().delta_time();
        return;
    }
    // An animating view holds back everything below, the turn timer included: the player loses no
    // time to falling pieces or to pauses.
    if (m_fieldView->isBusy()) return;
    if (m_actionNext) {
        // The slot is emptied before the call because the action usually stores its successor
        // there; clearing it afterwards would break the chain.
        const auto action = std::exchange(m_actionNext, nullptr);
        action();
        return;
    }
    // The order matters: a running ability blocks the queue, and a queued operation goes ahead of
    // the timer and of new input.
    if (UpdateActiveAbility()) return;
    if (ApplyNextOperation()) return;
    if (ValidateTurnTimeIsUp()) return;
    if (m_session.inputEnabled()) m_inputCtrl->OnUpdate();
}

// --- Chained steps ----------------------------------------------------------------------------------------------

void PlayField::GenerateGrid() {
    // No successor is set, so once the pieces are in place the field is open to operations and
    // input.
    m_gridItems->Fill(m_gridItems->GenerateStableColors(m_battleMode), GridItems::FillMode::Initial);
}

void PlayField::ProcessShapes() {
    // The heart of the cascade: shapes lead to ShrinkGrid, ReviseJagged and RefillGrid, then back
    // here, until a search finds none and the move can end.
    const bool found = m_gridItems->ProcessShapes(m_Collected, m_colorJoin);
    // The two lambdas have different types, so one is wrapped in std::function to give the
    // conditional a common type.
    m_actionNext = found ? std::function<void()>([this] { ShrinkGrid(); }) : [this] { ValidateMove(); };
}

void PlayField::ShrinkGrid() {
    // Scoring divides by the number of pieces, so an empty collection must not reach it. It also
    // empties the collection, leaving it ready for what ReviseJagged gathers.
    if (!m_Collected.empty()) ScoreCollectedItems();
    m_gridItems->Shrink();
    m_actionNext = [this] { ReviseJagged(); };
}

void PlayField::ReviseJagged() {
    // Pieces set off here are shrunk and scored first, and the check repeats; the refill waits
    // until a pass sets off nothing more.
    const bool fired = m_gridItems->ProcessJagged(m_Collected);
    m_actionNext = fired ? std::function<void()>([this] { ShrinkGrid(); }) : [this] { RefillGrid(); };
}

void PlayField::RefillGrid() {
    m_gridItems->Fill(m_gridItems->GenerateRefillColors(m_battleMode), GridItems::FillMode::Refill);
    m_actionNext = [this] { ProcessShapes(); };
}

void PlayField::ValidateMove() {
    // A board without a move is reshuffled before the turn is handed on. FinalizeMove runs in a
    // later frame, once the view is idle again.
    if (!m_gridItems->IsHaveMove()) {
        m_fieldView->ShowEffect(EffectId::MsgReshuffle, -1);
        m_gridItems->Shuffle();
    }
    m_actionNext = [this] { FinalizeMove(); };
}

void PlayField::FinalizeMove() {
    if (m_ability) {
        // The kind is read before the ability is destroyed, and the session hears of it when
        // m_ability is already empty. The second argument marks a completed ability; DropAbility
        // passes false.
        const bool heroic = m_ability->isHeroic();
        m_ability.reset();
        m_session.OnAbilityFinished(heroic, true);
    }
    m_session.FinalizePlayerMove();
}

// --- Operations -------------------------------------------------------------------------------------------------

void PlayField::QueueActivateAbility(int type) {
    // A negative type withdraws the pending ability instead of choosing one.
    QueueOperation(PlayOperate(PlayOperate::Action::AbilityActive, type));
}

void PlayField::NetOperation(const PlayOperate::Wire& data) { QueueOperation(PlayOperate::Deserialize(data)); }

bool PlayField::IsHonestRemote(const PlayOperate& op) const {
    const PlayHand* hand = handTurn();
    // Remote operations count only during the opponent's turn. They are then judged against this
    // side's own board and hand.
    if (hand == nullptr || hand->isLocal()) return false;
    switch (op.action) {
        case PlayOperate::Action::Swap:
            return AreNeighbours(op.posSrc, op.posDst) &&
                   m_gridItems->IsValidSwap(op.posSrc.X(), op.posSrc.Y(), op.posDst.X(), op.posDst.Y());
        case PlayOperate::Action::Swing: return AreNeighbours(op.posSrc, op.posDst);
        case PlayOperate::Action::AbilityActive: {
            // Withdrawing an ability needs neither a charged skill nor a gadget.
            if (op.binary < 0) return true;
            // Types from SkillBaseIndex upward are skills, which must be the hand's own and fully
            // charged; lower ones are gadgets and must sit in an enabled slot.
            if (op.binary >= static_cast<int>(AbilityType::SkillBaseIndex)) {
                return op.binary == hand->skillType && hand->countSkill() >= PlaySetup::SKILL_READY;
            }
            for (int slot = 0; slot < 2; ++slot) {
                if (hand->GetGadgetType(slot) == op.binary && hand->IsGadgetEnabled(slot)) return true;
            }
            return false;
        }
        case PlayOperate::Action::AbilityApply:
            // SwapAny is the one ability whose two cells are compared here. Whether a target lies
            // on the board is checked in ApplyActiveAbility.
            if (m_ability && m_ability->typeId() == static_cast<int>(AbilityType::SwapAny)) {
                return AreNeighbours(op.posSrc, op.posDst);
            }
            return true;
        case PlayOperate::Action::TimeIsUp: return true;
    }
    return false;
}

bool PlayField::ApplyNextOperation() {
    if (m_operations.empty()) return false;
    // Copied, since popping the queue destroys the front element.
    const PlayOperate op = m_operations.front();
    m_operations.pop_front();
    if (!op.remote) {
        // A local operation is sent as it is applied, so the other side receives operations in the
        // order they took effect here. A remote one is checked at this point and not on arrival,
        // because operations ahead of it may change the board.
        m_session.SendPlayOperate(op.Serialize());
    } else if (!IsHonestRemote(op)) {
        engine::LogError("Refused operation {} of the opponent", static_cast<int>(op.action));
        m_session.OnPlayFault();
        // The refused operation is already off the queue, and returning true ends this frame's
        // work.
        return true;
    }
    bool targeted = false;
    switch (op.action) {
        case PlayOperate::Action::Swap:
            m_gridItems->MarkActiveSwap(op.posSrc, op.posDst);
            m_gridItems->Swap(op.posSrc, op.posDst, true, op.remote);
            m_actionNext = [this] { ProcessShapes(); };
            m_session.AdvancePlayerTurn();
            break;
        // A swing queues no step and does not advance the turn: the pieces move, but no shapes are
        // searched.
        case PlayOperate::Action::Swing: m_gridItems->Swap(op.posSrc, op.posDst, false, op.remote); break;
        case PlayOperate::Action::AbilityActive:
            if (op.binary < 0) {
                if (m_ability) {
                    // Read before the reset, as the session still needs to know which kind was
                    // withdrawn.
                    const bool heroic = m_ability->isHeroic();
                    m_ability.reset();
                    if (op.remote) m_session.OnNetAbilityActivate(false, heroic, op.binary);
                }
            } else if (auto ability = PlayAbility::Create(op.binary)) {
                // The ability needs its grid and view before it becomes the active one, since
                // input and updates reach it through m_ability.
                ability->Bind(*m_gridItems, *m_fieldView);
                m_ability = std::move(ability);
                if (op.remote) m_session.OnNetAbilityActivate(true, m_ability->isHeroic(), op.binary);
            } else {
                engine::LogError("No ability of type {}", op.binary);
            }
            break;
        case PlayOperate::Action::AbilityApply:
            // Decided before the call, because applying can end in the ability being dropped and
            // its type could then no longer be read.
            targeted = m_ability && !DataSetup::IsAbilityNoTarget(m_ability->typeId());
            ApplyActiveAbility(op.posSrc, op.posDst, op.remote);
            break;
        case PlayOperate::Action::TimeIsUp: OnTurnTimeIsUp(); break;
    }
    const bool swap = op.action == PlayOperate::Action::Swap || op.action == PlayOperate::Action::Swing;
    // The session calls above may have closed the field, in which case no pointer is shown.
    // Abilities without a target have no cell to point at.
    if (op.remote && (swap || targeted) && !m_closed) m_fieldView->ShowHandPointer(op.posSrc, op.posDst);
    return true;
}

void PlayField::ApplyActiveAbility(Point src, Point dst, bool remote) {
    if (!m_ability) {
        engine::LogError("ApplyActiveAbility: null");
        return;
    }
    // An ability is applied once: a second request that arrives after it has left Pending is
    // logged and ignored.
    if (m_ability->state() != PlayAbility::State::Pending) {
        engine::LogError("ApplyActiveAbility: invalid state {}", static_cast<int>(m_ability->state()));
        return;
    }
    const int type = m_ability->typeId();
    const bool swapAny = type == static_cast<int>(AbilityType::SwapAny);
    // The destination is tested only for SwapAny, the ability that uses two cells; abilities
    // without a target may carry any point.
    if (remote && !DataSetup::IsAbilityNoTarget(type) && (!OnBoard(src) || (swapAny && !OnBoard(dst)))) {
        engine::LogError("ApplyActiveAbility: target off the board");
        m_session.OnPlayFault();
        return;
    }
    // A refusal by the ability ends here with no report and no pause, so the session does not
    // count it as used.
    if (!m_ability->Apply(src, dst, m_Collected)) return;
    // An ability without a target may come without a cell; its points then rise from the board's centre.
    const Point at = OnBoard(src) ? src : Point{BOARD_CENTRE, BOARD_CENTRE};
    m_session.OnAbilityApplied(m_ability->isHeroic(), type,
                               CellToWorld(static_cast<float>(at.X()), static_cast<float>(at.Y())));
    // Tested again because the session's reaction can close the field, which drops the ability.
    if (m_ability) SetPauseTime(m_ability->pauseApply());
}

bool PlayField::UpdateActiveAbility() {
    // A pending ability still waits for its target, so the queue must stay open for the operation
    // that applies or withdraws it.
    if (!m_ability || m_ability->state() == PlayAbility::State::Pending) return false;
    if (m_ability->state() == PlayAbility::State::InProgress) {
        // The grid gets the frame's time before the ability advances, so the work done in this
        // step sees the current value.
        m_gridItems->frameTime(engine::Host::current().clock().delta_time());
        m_ability->Advance();
        if (m_ability->state() == PlayAbility::State::Completed) {
            // The ability names where it joins the chain: Void goes straight to the move check,
            // Shapes searches the changed board, and Shrink removes what Apply or Advance has
            // collected.
            switch (m_ability->final()) {
                case PlayAbility::Final::Void: m_actionNext = [this] { ValidateMove(); }; break;
                case PlayAbility::Final::Shapes: m_actionNext = [this] { ProcessShapes(); }; break;
                case PlayAbility::Final::Shrink: m_actionNext = [this] { ShrinkGrid(); }; break;
            }
            // Processed keeps the ability alive but no longer advances it. Scoring can still see
            // that an ability caused the cascade, and FinalizeMove removes it at the end.
            m_ability->state(PlayAbility::State::Processed);
        }
    }
    return true;
}

bool PlayField::ValidateTurnTimeIsUp() {
    if (!m_playTimer) return false;
    m_playTimer->Update(engine::Host::current().clock().delta_time());
    if (m_playTimer->secs() > 0) return false;
    const PlayHand* hand = handTurn();
    // Only the side whose turn it is declares the time over; the other waits for that operation to
    // arrive. The queue is read ahead of this check, so the operation is applied before another
    // could be added.
    if (hand != nullptr && hand->isLocal()) QueueOperation(PlayOperate(PlayOperate::Action::TimeIsUp));
    // An expired timer also shuts out input for the frame.
    return true;
}

void PlayField::DropAbility(bool report) {
    if (!m_ability) return;
    // The kind must be saved before the reset. A dropped ability is reported with false, unlike
    // one that ran to its end.
    const bool heroic = m_ability->isHeroic();
    m_ability.reset();
    if (report) m_session.OnAbilityFinished(heroic, false);
}

void PlayField::OnTurnTimeIsUp() {
    DropAbility(true);
    const PlayHand* hand = handTurn();
    m_fieldView->ShowEffect(EffectId::MsgTimeIsUp, hand != nullptr ? hand->dataidx() : -1);
    // The pause is counted down before m_actionNext is looked at, so the message stays for at
    // least 1.2 seconds before the session acts on the lost turn.
    SetPauseTime(TIME_IS_UP_PAUSE);
    m_actionNext = [this] { m_session.ProcessPlayerTimeIsUp(); };
}

// Pauses do not add up, the longer one wins: with 1.2 seconds left, a request for 0.5 changes
// nothing.
void PlayField::SetPauseTime(float pause) { m_timePause = std::max(m_timePause, pause); }

bool PlayField::IsBusy() const {
    // A running ability is not included here; IsAbilityBusy answers for that.
    return !m_isPlaying || m_fieldView->isBusy() || m_actionNext || !m_operations.empty() || m_timePause > 0;
}

// Pending is not busy, as the ability is then waiting for the player or the bot to choose a
// target.
bool PlayField::IsAbilityBusy() const { return m_ability && m_ability->state() != PlayAbility::State::Pending; }

// --- Scoring ----------------------------------------------------------------------------------------------------

glm::vec3 PlayField::CellToWorld(float x, float y) const { return m_fieldView->GridToWorld({x, y, EFFECT_DEPTH}); }

void PlayField::ScoreCollectedItems() {
    const PlayHand* hand = handTurn();
    if (hand == nullptr) {
        // With no hand on turn nobody can earn the points, but the pieces must still go or a later
        // move would score them.
        m_Collected.clear();
        return;
    }
    const int chargeColor = GetSkillChargeColor();
    const int afftyColor = hand->afftyColor;
    const int extraColor = GetPlayModeExtraColor();
    // A cascade started by an ability earns no extra moves. Otherwise a player can regain no more
    // than the gap between countTurns and the full number of moves; at zero or below none are
    // given.
    const int extraLimit = m_ability ? 0 : PlaySetup::TURN_MOVES - hand->countTurns();
    int points = 0;
    int sumX = 0;
    int sumY = 0;
    int extraMoves = 0;
    int charge = 0;
    int affinity = 0;
    int extra = 0;
    std::set<int> comboColors;
    for (const auto& item : m_Collected) {
        points += item->score();
        sumX += item->x;
        sumY += item->y;
        if (item->regular()) {
            constexpr int LONG_RUN_WELDING = 3;
            // A piece with welding 4 or more grants one move. The limit is checked per piece, so
            // several long runs at once cannot exceed it.
            if (extraMoves < extraLimit && item->welding > LONG_RUN_WELDING) {
                ++extraMoves;
                m_fieldView->ShowEffect(EffectId::MsgExtraMove, item->x, item->y, hand->dataidx());
            }
            if (item->color == chargeColor) ++charge;
            if (item->color == afftyColor) ++affinity;
            if (item->color == extraColor) ++extra;
        }
        // A set counts each colour once. Two colours among the swapped pieces mean that both sides
        // of the swap ended up in a shape.
        if (item->swapped && item->shapeFlags > 0) comboColors.insert(item->color);
    }
    // Each piece's own score is already in the sum, so affinity adds the value less one: four
    // pieces at value 3 add 4 * 2 = 8, and value 1 adds nothing.
    points += PlaySetup::EXTRA_COLOR_POINTS * extra + affinity * (hand->afftyValue - 1);
    if (comboColors.size() >= 2) {
        m_fieldView->ShowEffect(EffectId::MsgComboMove, hand->dataidx());
        points += PlaySetup::EXTRA_COMBO_POINTS;
    }
    const auto count = static_cast<float>(m_Collected.size());
    // The points rise from the average cell: pieces at x 2, 3 and 4 in row 5 give (3, 5). Dividing
    // as floats keeps positions between cells.
    const glm::vec3 position = CellToWorld(static_cast<float>(sumX) / count, static_cast<float>(sumY) / count);
    // Emptied before the session is called, so nothing set off by the new score can count these
    // pieces again.
    m_Collected.clear();
    m_session.AddPlayerScore(points, position);
    if (charge > 0) m_session.AddPlayerSkill(charge);
    if (extraMoves > 0) m_session.AddPlayerMoves(extraMoves);
}

// --- Pieces -----------------------------------------------------------------------------------------------------

std::shared_ptr<Item> PlayField::CreateItemForMode(int x, int y, int color, GridItems::FillMode fillmode) {
    std::shared_ptr<Item> item =
        CreateModeItem(*m_gridItems, m_battleMode, m_colorJoin, x, y, color, fillmode, m_skillColor);
    // The view is built from the finished piece, because its look depends on the class chosen
    // above.
    item->SetView(m_fieldView->CreateItemView(*item));
    return item;
}

std::shared_ptr<Item> PlayField::CreateItemType(int x, int y, int color, ItemType type) {
    std::shared_ptr<Item> item = Item::CreateInstance(x, y, color, type, m_skillColor);
    item->SetView(m_fieldView->CreateItemView(*item));
    return item;
}

std::shared_ptr<Item> PlayField::CreateItemConverted(const Item& item) {
    // MaxValue means that the piece turns into nothing, and the caller gets null.
    if (item.convertTo() == ItemType::MaxValue) return nullptr;
    return CreateItemType(item.x, item.y, item.color, item.convertTo());
}

int PlayField::GetSkillChargeColor() const {
    // While a heroic ability is active its own cascade must not charge the skill again; -1 stands
    // for no charging colour.
    if (m_ability && m_ability->isHeroic()) return -1;
    const PlayHand* hand = handTurn();
    return hand != nullptr ? hand->skillColor : -1;
}

bool PlayField::IsBattleMode(BattleMode mode) const { return mode == m_battleMode; }
int PlayField::BattleModeColors() const { return DataSetup::GetBattleModeColors(m_battleMode); }
int PlayField::BattleModeColorJoin() const { return m_colorJoin; }
void PlayField::PlayerChargeMove() { m_session.AddPlayerMoves(1); }

void PlayField::RechargeTurnTime() {
    if (m_playTimer) m_playTimer->Hold(PlaySetup::TIME_EXTRA);
}

void PlayField::OnActivateCell(int x, int y, float chain) { m_fieldView->ActivateCell(x, y, chain); }

// The brain keeps a reference to this grid, so it must not outlive the field.
std::unique_ptr<PlayBrain> PlayField::CreateBrain() { return std::make_unique<PlayBrain>(*m_gridItems, m_battleMode); }

// --- Turns ------------------------------------------------------------------------------------------------------

void PlayField::OnSwitchTurn(int handIndex, int nextRound) {
    // Called by Starting for the first turn; nextRound is negative when the turn opens no new
    // round.
    m_fieldView->SetCellsColor(handIndex);
    const bool tutorial = IsTutorialBattle();
    m_fieldView->ShowEffect(tutorial ? EffectId::MsgNextTurnLong : EffectId::MsgNextTurn, handIndex);
    if (nextRound >= 0) {
        // Rounds are numbered from 1 and the announcements from 0, so round 1 shows and plays
        // variant 0.
        m_fieldView->ShowEffect(EffectId::MsgStartRound, nextRound - 1);
        m_presentation.audio().Variant(AudioID::ANNOUNCE_ROUND, nextRound - 1, ROUND_ANNOUNCE_DELAY);
    }
    int span = PlaySetup::TIME_TURN;
    if (tutorial) {
        // -1 leaves the tutorial without a bonus colour.
        DataSetup::PlayExtraColor->SetValue(-1);
        if (m_tutorial) m_tutorial->OnSwitchTurn(handIndex, nextRound);
        span = PlaySetup::TIME_GUIDE;
    } else if (PlayKind() > PLAY_KIND_ONLINE) {
        // This colour comes from the host's random source and not from PlayRandom, so the sequence
        // that creates pieces is left undisturbed.
        DataSetup::PlayExtraColor->SetValue(engine::Host::current().random().Range(0, TITAN_EXTRA_COLORS));
        span = handIndex == 0 ? PlaySetup::TIME_LONG : PlaySetup::TIME_FAST;
    }
    // Written only on a change, which spares the value's readers a needless update.
    if (DataSetup::PlayTurnSpan->GetValueAsInteger() != span) DataSetup::PlayTurnSpan->SetValue(span);
    if (m_playTimer) m_playTimer->Start(span);
}

// --- Input ------------------------------------------------------------------------------------------------------

bool PlayField::OnInputActivate(int /*posX*/, int /*posY*/) { return true; }

void PlayField::OnInputCancel(int posX, int posY) { engine::LogInfo("OnCancel {} {}", posX, posY); }

void PlayField::OnInputClick(int posX, int posY) {
    // The ability judges the cell itself. Without an active ability a click does nothing.
    if (m_ability && m_ability->OnInputClick(posX, posY)) {
        QueueOperation(PlayOperate(PlayOperate::Action::AbilityApply, Point{posX, posY}));
    }
}

void PlayField::OnInputSwap(int srcX, int srcY, int dstX, int dstY) {
    const Point src{srcX, srcY};
    const Point dst{dstX, dstY};
    if (m_ability) {
        if (m_ability->OnInputSwap(srcX, srcY, dstX, dstY)) {
            QueueOperation(PlayOperate(PlayOperate::Action::AbilityApply, src, dst));
        }
        // While an ability is active a drag belongs to it: even one it declines does not turn into
        // a normal move.
        return;
    }
    const bool valid = m_gridItems->IsValidSwap(srcX, srcY, dstX, dstY);
    // An invalid swap is still queued, as a swing, so both sides see the pieces move.
    QueueOperation(PlayOperate(valid ? PlayOperate::Action::Swap : PlayOperate::Action::Swing, src, dst));
}

// --- Pause and closing ------------------------------------------------------------------------------------------

void PlayField::OnApplicationPause(bool isPaused) {
    // The gesture is dropped on resuming too, since the release may have happened while the
    // application was away.
    m_inputCtrl->Reset();
    const PlayHand* hand = handTurn();
    // Only the local player's turn is timed across the pause; the absolute time lets the timer
    // measure the gap that frame deltas miss.
    if (hand != nullptr && hand->isLocal() && m_playTimer) m_playTimer->OnPause(isPaused, RealTime());
    m_session.OnFieldPause(isPaused);
}

void PlayField::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) m_inputCtrl->Reset();
}

void PlayField::Close(bool animate) {
    // Play stops first, then pending steps and operations go, so nothing queued earlier can act on
    // a board being taken down.
    m_isPlaying = false;
    m_playTimer.reset();
    m_actionNext = nullptr;
    m_operations.clear();
    DropAbility(true);
    if (m_tutorial) m_tutorial->Close();
    if (animate) {
        m_routine = Closing();
    } else {
        m_routine = {};
        // Without the animation the field counts as closed at once; otherwise Closing sets the
        // flag after the pieces are gone and the view has shut.
        m_closed = true;
    }
}

StepRoutine PlayField::Closing() {
    // The view is closed only after the pieces have finished disappearing, as it is what animates
    // them.
    m_gridItems->DestroyItems();
    while (m_fieldView->isBusy()) co_yield Step{};
    m_fieldView->Close();
    m_closed = true;
}

}  // namespace sevenfold

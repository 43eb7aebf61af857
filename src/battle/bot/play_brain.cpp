/*
 * Chooses the bot's next turn in small steps, so that the search is spread over many frames. The
 * first routine weighs the possible swaps and remembers the best one; the next decides between a
 * gadget, the skill and that swap; the last fills in the turn with its target and delay. Each
 * routine names its successor in m_eNext, and Update moves it into place when the current one
 * ends. Initialize must come before the first search, because the routines read the hand through a
 * stored pointer.
 */
#include "battle/bot/play_brain.h"

#include <algorithm>

#include "battle/ability/ability_probe.h"
#include "battle/ability/play_ability.h"
#include "battle/play_setup.h"
#include "battle/session/battle_values.h"
#include "battle/session/play_hand.h"
#include "engine/core/host.h"
#include "meta/setup/abilities_setup.h"
#include "meta/values.h"

namespace sevenfold {

namespace {

constexpr int TUTORIAL_VARIANTS = 5;
constexpr float SWAP_DELAY_TOTAL = 10.0f;
constexpr float ABILITY_DELAY_STEP = 0.25f;
constexpr float ABILITY_DELAY_MIN = 0.5f;
constexpr float ABILITY_DELAY_MAX = 1.5f;
constexpr int TURN_TIME_HURRY = 3;
constexpr int TURN_TIME_EXTRA = 4;
constexpr int BEHIND_MARGIN = 50;
constexpr int LATE_ROUND = 3;
constexpr int BIG_KIND = 8;
constexpr int LONG_RUN = 4;

engine::Random& LocalRandom() { return engine::Host::current().random(); }
int TurnTimeLeft() { return DataSetup::PlayTurnTime->GetValueAsInteger(); }

}  // namespace

PlayBrain::PlayBrain(GridItems& grid, BattleMode mode) : m_grid(grid), m_battleMode(mode) {}

// Keeps only a pointer, so the hand must outlive the searches. The given strength counts only in
// online play; other kinds use 100.
void PlayBrain::Initialize(const PlayHand& hand, int smart) {
    m_hand = &hand;
    m_smart = PlayKind() == PLAY_KIND_ONLINE ? smart : 100;
}

// Destroys the running routine, so it must be called from outside, between steps, and never from
// within a routine.
void PlayBrain::Stop() {
    m_turnInfo.reset();
    m_countVariants = 0;
    m_bestMove = {};
    m_eAction = {};
    m_eNext = {};
}

void PlayBrain::Start() {
    Stop();
    m_eAction = FindMoveSwap();
}

void PlayBrain::StartSearch() { Start(); }

// One step per call. A routine can't assign m_eAction itself, as that would destroy the coroutine
// while it runs; it leaves the successor in m_eNext, and the switch happens here once it has
// ended. With no successor the engine falls idle.
void PlayBrain::Update() {
    if (!m_eAction) return;
    if (!m_eAction.Next()) m_eAction = std::move(m_eNext);
}

StepRoutine PlayBrain::FindMoveSwap() {
    co_yield Step{};
    std::vector<GridItems::MoveVariant> best;
    int bestWeight = -1;
    int count = 0;
    const int extraColor = GetPlayModeExtraColor();
    Routine<GridItems::MoveVariant> moves = m_grid.EnumMoveVariants();
    while (moves.Next()) {
        ++count;
        // Each move costs two steps, one before and one after it is weighed. The reference below
        // stays valid across the second, because the value is replaced only by the next
        // moves.Next().
        co_yield Step{};
        const GridItems::MoveVariant& move = *moves.value();
        const int weight = GridItems::EvaluateMoveVariant(move, m_hand->skillColor, m_hand->countSkill(),
                                                          m_hand->afftyColor, m_smart, extraColor);
        // Equal weights are collected and a higher one starts the list afresh: weights 3, 5, 5, 2
        // leave the two fives, while count is 4.
        if (weight >= bestWeight) {
            if (weight > bestWeight) {
                best.clear();
                bestWeight = weight;
            }
            best.push_back(move);
        }
        co_yield Step{};
    }
    // Without a candidate there is no successor, so the search ends without a turn.
    if (best.empty()) co_return;
    // The tutorial avoids chance: it takes the last of the equals, and the fixed count makes the
    // swap delay 10 / 5 = 2.
    if (IsTutorialBattle()) {
        m_bestMove = best.back();
        m_countVariants = TUTORIAL_VARIANTS;
    } else {
        m_bestMove = best[static_cast<size_t>(LocalRandom().Range(0, static_cast<int>(best.size())))];
        m_countVariants = count;
    }
    m_eNext = Decide();
}

// A full skill takes precedence, because DecideApplyGadget refuses any gadget once it is ready;
// the swap is what remains.
StepRoutine PlayBrain::Decide() {
    co_yield Step{};
    const int gadget = DecideApplyGadget();
    if (gadget >= 0) {
        m_eNext = TurnAbility(TurnType::Gadget, gadget);
    } else if (m_hand->countSkill() < PlaySetup::SKILL_READY) {
        m_eNext = TurnSwap();
    } else {
        m_eNext = TurnAbility(TurnType::Skill, m_hand->skillType);
    }
}

// The fewer moves there were, the longer the bot seems to think: one move waits 10, twenty wait
// 0.5.
StepRoutine PlayBrain::TurnSwap() {
    co_yield Step{};
    m_turnInfo = TurnInfo{.type = TurnType::Swap,
                          .src = {m_bestMove.aX, m_bestMove.aY},
                          .dst = {m_bestMove.bX, m_bestMove.bY},
                          .delay = SWAP_DELAY_TOTAL / static_cast<float>(std::max(m_countVariants, 1))};
}

// Unlike the swap's delay, this grows with the number of moves: 1 gives 0.5, 4 give 1.0, and 6 or
// more give 1.5. It is 0 when time is short or there is nothing to aim at.
float PlayBrain::AbilityDelay(bool noTarget) const {
    if (TurnTimeLeft() < TURN_TIME_HURRY || noTarget) return 0;
    return std::clamp(ABILITY_DELAY_STEP * static_cast<float>(m_countVariants), ABILITY_DELAY_MIN, ABILITY_DELAY_MAX);
}

bool PlayBrain::IsApplicable(int kind, int x, int y) const {
    return IsAbilityApplicable(m_grid, kind, Point{x, y}, Point::Undefined);
}

StepRoutine PlayBrain::TurnAbility(TurnType type, int kind) {
    co_yield Step{};
    const bool noTarget = DataSetup::IsAbilityNoTarget(kind);
    auto search = m_grid.FindBestAbilityVariant(kind, m_hand->afftyColor, m_battleMode, noTarget,
                                                PlayAbility::IsRestrictColor(kind), IsTutorialBattle(),
                                                [this, kind](int x, int y) { return IsApplicable(kind, x, y); });
    std::optional<GridItems::AbilityVariant> found;
    // The search may yield empty results while still looking; each costs a step, and the first
    // filled one ends it.
    while (search.Next()) {
        if (*search.value()) {
            found = *search.value();
            break;
        }
        co_yield Step{};
    }
    if (!found) {
        // Nothing worth aiming at: the bot swaps instead.
        m_eNext = TurnSwap();
        co_return;
    }
    co_yield Step{};
    // Only a gadget can skip the delay for want of a target; a skill keeps it unless time is
    // short.
    const float delay = type == TurnType::Gadget ? AbilityDelay(noTarget) : AbilityDelay(false);
    m_turnInfo = TurnInfo{.type = type, .src = {found->pX, found->pY}, .value = kind, .delay = delay};
}

// Returns the gadget's kind, not its slot, or -1 for none. A weight of 0 means no, and on a tie
// the earlier slot wins.
int PlayBrain::DecideApplyGadget() const {
    if (PlayKind() > PLAY_KIND_ONLINE || m_hand->countSkill() >= PlaySetup::SKILL_READY) return -1;
    int chosen = -1;
    int bestWeight = 0;
    for (int slot = 0; slot < 2; ++slot) {
        if (!m_hand->IsGadgetEnabled(slot)) continue;
        const int kind = m_hand->GetGadgetType(slot);
        const int weight = EvaluateApplyGadget(kind);
        if (weight > bestWeight) {
            bestWeight = weight;
            chosen = kind;
        }
    }
    return chosen;
}

// Combines the state of the battle into an upper bound a and a lower influence f, then draws a
// random weight from them. Conditions that make a gadget pointless return 0 at once.
int PlayBrain::EvaluateApplyGadget(int kind) const {
    bool big = false;
    bool lengthy = false;
    for (const Matcher::SwapTraits& run : m_bestMove.Traits) {
        big = big || static_cast<int>(run.maxtype) >= BIG_KIND;
        lengthy = lengthy || run.length >= LONG_RUN;
    }
    const int own = DataSetup::PlayHandScore->GetValueAsInteger(m_hand->dataidx());
    const int foe = DataSetup::PlayHandScore->GetValueAsInteger(1 - m_hand->dataidx());
    // Counts as behind unless the lead is at least 50: 120 against 80 still gives 1.
    const int behind = own - foe < BEHIND_MARGIN ? 1 : 0;
    const int late = DataSetup::PlayRoundNumber->GetValueAsInteger() > LATE_ROUND ? 1 : 0;
    const int bigN = big ? 1 : 0;
    const int longN = lengthy ? 1 : 0;
    int a = 0;
    int f = 0;
    switch (static_cast<AbilityType>(kind)) {
        case AbilityType::DestroyItem:
            if (big || lengthy ||
                !m_grid.IsOneOfItemTypeExist(
                    {ItemType::RocketV, ItemType::RocketH, ItemType::Bomb, ItemType::Lighting})) {
                return 0;
            }
            a = behind + 2 * late;
            f = late;
            break;
        case AbilityType::ExtraTime:
            if (TurnTimeLeft() > TURN_TIME_EXTRA) return 0;
            a = bigN + longN + behind + (m_hand->countSkill() >= PlaySetup::SKILL_READY ? 1 : 0) + m_hand->countTurns();
            f = late + behind;
            break;
        case AbilityType::Shuffle:
            // Worth it only when a single move was found and enough time is left to use the new
            // board.
            if (m_countVariants != 1 || TurnTimeLeft() < TURN_TIME_EXTRA) return 0;
            a = behind + late - bigN - longN;
            f = late;
            break;
        default: return 0;
    }
    if (a <= 0) return 0;
    // Both draws exclude their upper bound, so the weight is at most a - 1 and a = 1 always gives
    // 0. With a = 4 and f = 2, i is 0 or 1 and the result lies between i and 3; a larger f makes
    // low weights rarer.
    const int low = std::min(a, f);
    const int i = low <= 0 ? 0 : LocalRandom().Range(0, low);
    return LocalRandom().Range(i, a);
}

}  // namespace sevenfold

/*
 * Coaches the local player's turns with a coroutine, HintFlow, that OnUpdate resumes once a frame
 * while MayAct holds. The flow searches for a move, says a comment, shows an effect and then idles
 * for as long as m_turnInfo is set. That optional is the state shared with the input handlers:
 * they pass on only a gesture that fits it, and they clear it through DropHint, which also lets
 * the idle flow finish. Initialize has to come first, because the search and the forwarding of
 * input use the pointers it stores.
 */
#include "battle/tutorial/play_tutorial.h"

#include "engine/core/log.h"

#include "battle/board/field_view.h"
#include "battle/field/play_field.h"
#include "battle/session/battle_outlets.h"
#include "battle/session/play_hand.h"
#include "battle/session/play_session.h"
#include "engine/core/host.h"
#include "meta/values.h"

namespace sevenfold {

namespace {

constexpr int SMART_FULL = 100;
/// The brain's search takes two steps a move; a board has far fewer moves than this.
constexpr int SEARCH_STEPS_MAX = 10000;
// The WAIT values are seconds, and HintFlow counts them down only in frames in which it is
// resumed, so a busy field or disabled input stretches them.
constexpr float WAIT_SEARCHED = 1.0f;
constexpr float WAIT_SILENT = 1.0f;
constexpr float WAIT_SPOKEN = 2.0f;
constexpr float WAIT_SKILL_PRESSED = 1.0f;
constexpr float SOUND_DELAY_HINT = 0.5f;
constexpr float SOUND_DELAY_FOE = 0.2f;
constexpr int SCENARIO_SILENT = 1;
constexpr int SCENARIO_FOE_LATER = 0;

float DeltaTime() { return engine::Host::current().clock().delta_time(); }

// Writes only on a change, so repeated silent comments do not set the same value again.
void SetScenario(int value) {
    if (DataSetup::SenseiScenario->GetValueAsInteger() != value) DataSetup::SenseiScenario->SetValue(value);
}

// Counts up, so two spoken comments in a row leave two different values, for example 1, then 2,
// then 3.
void StepScenario() { DataSetup::SenseiScenario->SetValue(DataSetup::SenseiScenario->GetValueAsInteger() + 1); }

}  // namespace

PlayTutorial::PlayTutorial() = default;
PlayTutorial::~PlayTutorial() = default;

// Keeps plain pointers to the session, field, view and hand, so these must outlive the tutorial's
// use of them. The brain is created by the field and searches on behalf of the given hand.
void PlayTutorial::Initialize(PlaySession& session, PlayField& field, IFieldView& view, const PlayHand& hand) {
    m_session = &session;
    m_field = &field;
    m_view = &view;
    m_hand = &hand;
    m_brain = field.CreateBrain();
    m_brain->Initialize(hand, SMART_FULL);
    m_commentBundle = BuildCommentBundle();
    SetNextSeed();
    m_firstTurnOwn = true;
    m_firstTurnFoe = true;
    DataSetup::TutorialMessage->SetValue(std::string_view{});
    DataSetup::SenseiScenario->SetValue(1);
}

// --- The hint flow ----------------------------------------------------------------------------------------------

bool PlayTutorial::MayAct() const {
    // The pointers are null until Initialize, so this test has to precede the calls through them.
    if (m_session == nullptr || m_field == nullptr) return false;
    const PlayHand* turn = m_session->handTurn();
    return !m_field->IsBusy() && !m_field->IsAbilityBusy() && m_session->inputEnabled() &&
           DataSetup::PlayTurnTime->GetValueAsInteger() > 0 && turn != nullptr && turn->isLocal();
}

// A frame either creates the flow or resumes it. When Next reports the end, the handle is emptied,
// and the next frame in which the player may act begins a new hint.
void PlayTutorial::OnUpdate() {
    if (!MayAct()) return;
    if (!m_action) {
        m_action = HintFlow();
        return;
    }
    if (!m_action.Next()) m_action = {};
}

bool PlayTutorial::IsHeroSkillActive() const {
    const PlayAbility* ability = m_field != nullptr ? m_field->ability() : nullptr;
    return ability != nullptr && ability->isHeroic();
}

void PlayTutorial::StopEffect() {
    if (m_effect) m_effect->Stop();
    m_effect.reset();
}

void PlayTutorial::DropHint() {
    StopEffect();
    m_turnInfo.reset();
}

// Runs the whole search inside one call instead of over several frames. It ends on a found turn,
// on a brain that stops thinking or at the step limit. If no turn was found, m_turnInfo stays
// empty and no effect is shown.
void PlayTutorial::FindHint(GridItems::MoveVariant& bestMove) {
    m_brain->StartSearch();
    for (int step = 0; step < SEARCH_STEPS_MAX && !m_brain->GetTurn() && m_brain->isThinking(); ++step) {
        m_brain->Update();
    }
    m_turnInfo = m_brain->GetTurn();
    bestMove = m_brain->GetBestMove();
    m_brain->Stop();
}

// Returns how many seconds the caller should wait before it shows the effect: 2 after a spoken
// comment, 1 after an empty one, which also plays no sound.
float PlayTutorial::SayComment(const std::string& text) {
    if (DataSetup::TutorialMessage->GetValueAsString() != text) DataSetup::TutorialMessage->SetValue(text);
    if (text.empty()) {
        SetScenario(SCENARIO_SILENT);
        return WAIT_SILENT;
    }
    StepScenario();
    m_session->presentation().audio().SoundDelayed(AudioID::SENSEI_MESSAGE, SOUND_DELAY_HINT);
    return WAIT_SPOKEN;
}

StepRoutine PlayTutorial::HintFlow() {
    SetNextSeed();
    co_yield Step{};

    // Removes what an earlier hint left, so input is refused until FindHint sets a new turn.
    DropHint();
    GridItems::MoveVariant bestMove;
    FindHint(bestMove);
    for (float left = WAIT_SEARCHED; left > 0; left -= DeltaTime()) co_yield Step{};

    // Gadget stands in when no turn was found; the swap and skill branches both test m_turnInfo as
    // well, so the flow then says its comment and ends.
    const PlayBrain::TurnType type = m_turnInfo ? m_turnInfo->type : PlayBrain::TurnType::Gadget;
    const float wait = SayComment(GetCommentFromBundle(ClassifyMove(bestMove, type)));
    if (m_turnInfo && type == PlayBrain::TurnType::Swap) {
        for (float left = wait; left > 0; left -= DeltaTime()) co_yield Step{};
        // Tested again because input is accepted as soon as FindHint has set the turn: a player
        // who swaps during the wait has already cleared it.
        if (m_turnInfo) {
            // Only these copies are reversed. With src 2,3 and dst 3,3, if the piece at 3,3 has
            // the run's colour, the arrow goes from 3,3 to 2,3 while m_turnInfo keeps its order.
            Point from = m_turnInfo->src;
            Point to = m_turnInfo->dst;
            // The arrow starts at the piece of the run's colour, which the player is meant to move.
            if (!bestMove.Traits.empty() && m_brain->IsItemColorAt(to, bestMove.Traits.front().color)) {
                Point::Swap(from, to);
            }
            m_effect = m_view->ShowEffect(EffectId::TutorialSwap, from, to);
            engine::LogInfo("Tutorial hint: swap {},{} with {},{}", from.X(), from.Y(), to.X(), to.Y());
        }
    } else if (m_turnInfo && type == PlayBrain::TurnType::Skill) {
        for (float left = wait; left > 0; left -= DeltaTime()) co_yield Step{};
        // The producer aims this pointer at the skill button, wherever it is started.
        m_effect = m_view->ShowEffect(EffectId::TutorialSkill, -1);
        while (m_turnInfo && !IsHeroSkillActive()) co_yield Step{};
        // The button pointer must go before the target pointer appears, as m_effect holds a single
        // effect. The loop above also ends when the hint is dropped, hence the next test of
        // m_turnInfo.
        StopEffect();
        for (float left = WAIT_SKILL_PRESSED; left > 0; left -= DeltaTime()) co_yield Step{};
        if (m_turnInfo) {
            m_effect = m_view->ShowEffect(EffectId::TutorialPress, m_turnInfo->src.X(), m_turnInfo->src.Y(), -1);
        }
    }
    while (m_turnInfo) co_yield Step{};
}

// --- Turns ------------------------------------------------------------------------------------------------------

void PlayTutorial::OnSwitchTurn(int handIndex, int /*nextRound*/) {
    // Index 0 needs nothing here, because OnUpdate starts that side's flow by itself once MayAct
    // allows it.
    if (handIndex != 1) return;
    DropFlow();
    // The exchange clears the flag as it reads it, so the explanation is given on the first such
    // turn and later ones blank the message.
    if (std::exchange(m_firstTurnFoe, false)) {
        DataSetup::TutorialMessage->SetValue(GetCommentFromBundle(FirstFoe));
        StepScenario();
        if (m_session != nullptr) {
            m_session->presentation().audio().SoundDelayed(AudioID::SENSEI_MESSAGE, SOUND_DELAY_FOE);
        }
    } else {
        DataSetup::TutorialMessage->SetValue(std::string_view{});
        DataSetup::SenseiScenario->SetValue(SCENARIO_FOE_LATER);
    }
}

// Emptying m_action abandons the coroutine wherever it was waiting, so it cannot show an effect
// later. The brain is tested because it is null before Initialize.
void PlayTutorial::DropFlow() {
    if (m_brain) m_brain->Stop();
    m_action = {};
    DropHint();
}

void PlayTutorial::Close() { DropFlow(); }

// --- Input ------------------------------------------------------------------------------------------------------

bool PlayTutorial::OnInputActivate(int posX, int posY) {
    if (!m_turnInfo) return false;
    // While a skill is hinted, the board refuses presses until the heroic ability is active; the
    // player has to use the skill button first.
    if (m_turnInfo->type == PlayBrain::TurnType::Skill && !IsHeroSkillActive()) return false;
    return m_turnInfo->src.IsEquals(posX, posY) || m_turnInfo->dst.IsEquals(posX, posY);
}

void PlayTutorial::OnInputCancel(int /*posX*/, int /*posY*/) {}

// Takes a click only on the skill's target cell, src, and only with the heroic ability active. The
// hint is dropped before the field handles the click, so a second click finds no turn and is
// ignored.
void PlayTutorial::OnInputClick(int posX, int posY) {
    if (!m_turnInfo || m_turnInfo->type != PlayBrain::TurnType::Skill || !IsHeroSkillActive()) return;
    if (!m_turnInfo->src.IsEquals(posX, posY)) return;
    DropHint();
    m_field->AbilityHandleClick(posX, posY);
}

void PlayTutorial::OnInputSwap(int srcX, int srcY, int dstX, int dstY) {
    if (!m_turnInfo || m_turnInfo->type != PlayBrain::TurnType::Swap) return;
    const Point src = m_turnInfo->src;
    const Point dst = m_turnInfo->dst;
    // The direction of the gesture does not matter: for a hint of 2,3 with 3,3, a swipe from 3,3
    // to 2,3 is accepted too.
    const bool hinted = (src.IsEquals(srcX, srcY) && dst.IsEquals(dstX, dstY)) ||
                        (src.IsEquals(dstX, dstY) && dst.IsEquals(srcX, srcY));
    if (!hinted) return;
    engine::LogInfo("Tutorial move taken: {},{} with {},{}", srcX, srcY, dstX, dstY);
    DropHint();
    m_field->OnInputSwap(srcX, srcY, dstX, dstY);
}

}  // namespace sevenfold

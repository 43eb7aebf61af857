/*
 * Sets up the stored data of a new player, starts a tutorial session on it and plays it frame by
 * frame. Following a hint queues a gesture on the pointer or presses the skill button, and the
 * session acts on queued gestures during later frames. A new hint is taken only when the board is
 * at rest and the pointer has no events left, so one hint is not followed twice while its gesture
 * waits. The final scores are read back from the shared stored values, not from the session.
 */
#include "battle/replay/tutorial_runner.h"

#include <fmt/core.h>

#include "battle/field/play_field.h"
#include "battle/session/battle_values.h"
#include "battle/tutorial/play_tutorial.h"
#include "data/values/data_time.h"
#include "engine/core/host.h"
#include "meta/heroes.h"
#include "meta/initialize.h"
#include "meta/titans.h"
#include "meta/values.h"

namespace sevenfold {

namespace {
/// Half an hour of game time: a tutorial followed hint by hint takes a few minutes.
constexpr int FRAMES_MAX = 60 * 60 * 30;
constexpr int NEW_PLAYER_HERO = 0;
}  // namespace

std::string TutorialOutcome::Over() const { return fmt::format("over {} {}", own, rival); }

TutorialRunner::TutorialRunner(FieldViews fieldViews) {
    // The lists that mirror the tables, as the game fills them at start; once a process.
    static const bool initialized = (DataSetup::Initialize(), true);
    (void)initialized;
    // A new player: the first hero at its first level and no points yet, so the tutorial is due; its entry
    // prepares the opponent.
    DataSetup::ActiveHeroIdx->SetValue(NEW_PLAYER_HERO);
    DataSetup::HeroLevels->SetValue(1, NEW_PLAYER_HERO);
    DataSetup::ValidateHeroLevel(NEW_PLAYER_HERO, false);
    DataSetup::TotalPoints->SetValue(0);
    DataSetup::TutorialPlayMode->SetValue(1);
    DataSetup::TitanPlayActive->SetValue(PLAY_KIND_TUTORIAL);
    DataSetup::TitanLocation->SetValue(0);
    DataSetup::OnTitanTutorialEnter();
    // The outcome is read from these two values, so scores left by an earlier battle must be
    // cleared.
    DataSetup::PlayHandScore->SetValue(0, 0);
    DataSetup::PlayHandScore->SetValue(0, 1);

    // The pointer and the views have to be in place before the outlets are handed to the session.
    m_outlets.pointer = &m_pointer;
    m_outlets.fieldViews = std::move(fieldViews);
    m_session = std::make_unique<PlaySession>(m_outlets.outlets(), nullptr);
    m_session->SetConnectivityProbe(ConnectivityProbe::AlwaysOnline());
    m_session->StartMatching();
    // Leaving here keeps `m_started` false, which `PlayToEnd` reports as a tutorial that did not
    // start.
    if (m_outlets.playErrors > 0 || m_session->handTurn() == nullptr) return;
    m_session->StartPlay();
    m_session->StartTutorial();
    m_started = field() != nullptr && field()->tutorial() != nullptr;
}

// Members go in reverse order of declaration, so the session is destroyed before the outlets and
// the pointer.
TutorialRunner::~TutorialRunner() = default;

PlayTutorial* TutorialRunner::tutorial() {
    PlayField* playField = field();
    return playField != nullptr ? playField->tutorial() : nullptr;
}

// Time moves first, so both updates see the new frame's time; `onFrame` comes last and sees the
// finished frame.
void TutorialRunner::Frame() {
    engine::Host::current().clock().Tick(FRAME_TIME);
    DataTime::AdvanceTimes();
    m_session->OnUpdate();
    m_session->OnLateUpdate();
    if (onFrame) onFrame();
}

bool TutorialRunner::AtRest() {
    PlayField* playField = field();
    return playField != nullptr && !playField->IsBusy() && !playField->IsAbilityBusy() && m_session->inputEnabled() &&
           m_pointer.idle();
}

bool TutorialRunner::RunToHint() {
    for (int frame = 0; frame < FRAMES_MAX && !over(); ++frame) {
        // Tested before the frame runs, so a hint that is already up returns at once and no time
        // passes.
        if (AtRest() && tutorial() != nullptr && tutorial()->hint()) return true;
        Frame();
    }
    return false;
}

bool TutorialRunner::FollowHint() {
    if (!AtRest() || tutorial() == nullptr || !tutorial()->hint()) return false;
    const PlayBrain::TurnInfo hint = *tutorial()->hint();
    switch (hint.type) {
        case PlayBrain::TurnType::Swap: m_pointer.Swap(hint.src, hint.dst); break;
        case PlayBrain::TurnType::Skill: {
            const PlayAbility* ability = field()->ability();
            // A skill takes two hints: the first presses the button, and once the heroic ability
            // is active the next clicks its target. Each adds one to `m_followed`.
            if (ability != nullptr && ability->isHeroic()) {
                m_pointer.Click(hint.src);
            } else {
                // The battle screen's skill button.
                int type = -1;
                m_session->OnGuiAbilityActivate(true, true, 0, type);
            }
            break;
        }
        // Gadget hints are not played: nothing is sent and the count stays as it is.
        case PlayBrain::TurnType::Gadget: return false;
    }
    ++m_followed;
    return true;
}

TutorialOutcome TutorialRunner::PlayToEnd() {
    TutorialOutcome outcome;
    if (!m_started) {
        outcome.fault = "the tutorial did not start";
        return outcome;
    }
    int frame = 0;
    for (; frame < FRAMES_MAX && !over(); ++frame) {
        if (m_outlets.playErrors > 0) break;
        // The result is ignored because false only means there is nothing to do on this frame.
        FollowHint();
        Frame();
    }
    outcome.over = over();
    outcome.followed = m_followed;
    // Filled in even when the battle failed, so the outcome shows the scores at the point where it
    // stopped.
    outcome.own = DataSetup::PlayHandScore->GetValueAsInteger(0);
    outcome.rival = DataSetup::PlayHandScore->GetValueAsInteger(1);
    if (m_outlets.playErrors > 0) {
        outcome.fault = "the battle could not go on";
    } else if (!outcome.over) {
        // Reached only when the loop ran out, so `frame` equals `FRAMES_MAX`, 108000.
        outcome.fault = fmt::format("the battle did not end in {} frames", frame);
    }
    return outcome;
}

}  // namespace sevenfold

/*
 * Implements the hooks that the animator calls when a state is entered, updated and left. Handlers
 * and objects come in through Initialize, and results go out through those handlers, animator
 * parameters, object visibility or a voice. Two clocks are in use: normalised time, where 1 is one
 * pass of the motion, and seconds summed from frame times. Flags that limit an action to once per
 * entry are reset on entry, while the previous draws and the time of the last voice outlive it.
 */
#include "presentation/characters/state_behaviours.h"

#include <cmath>
#include <cstdlib>

#include "engine/animation/animation.h"
#include "engine/core/host.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "presentation/audio/audio_driver.h"

namespace sevenfold {

namespace {

constexpr float RANDOM_MIDDLE = 0.5F;
// Without the full range, a draw is kept only this far from the middle and from the previous draw.
constexpr float RANDOM_EDGE = 0.35F;
// Both accepted ends are no wider than this, so two draws from the same end are never far enough
// apart and accepted values alternate between the ends.
constexpr float RANDOM_APART = 0.15F;
constexpr int INTENSIVE_TRIES = 3;
constexpr float IDLE_PULSE = 1;

// Does nothing when the object was never given or is already gone, so callers need no check.
void Show(const engine::Weak<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A missing object does not count as hidden.
bool Hidden(const engine::Weak<engine::Object>& object) { return object && !object->active_self(); }

/// Whether the state has just begun a loop that this behaviour has not yet drawn for.
bool NewLoop(engine::Animator& animator, const engine::StateInfo& state, int layer, int& loop_index) {
    // The whole part of the normalised time counts finished passes: 2.4 lies in loop 2.
    const int loop = int(std::floor(state.normalized_time));
    // During a transition `loop_index` stays as it is, so a loop that begins in a blend is
    // reported on the first update after it. Several loops passed in the meantime count as one.
    if (loop <= loop_index || animator.IsInTransition(layer)) return false;
    loop_index = loop;
    return true;
}

float Frame() { return engine::Host::current().clock().delta_time(); }

}  // namespace

// These ids must be hashed from the names that MakeCharacter registers; both TimeIdle ids stand
// for the same parameter.
const int BehaviorRandom::Id_Random = engine::Animator::StringToHash("Random");
const int BehaviorVariation::Id_Variation = engine::Animator::StringToHash("Variation");
const int BehaviorTimeIdle::Id_TimeIdle = engine::Animator::StringToHash("TimeIdle");
const int BehaviorResetIdle::Id_TimeIdle = engine::Animator::StringToHash("TimeIdle");
const int BehaviorWakeUp::Id_WakeUp = engine::Animator::StringToHash("WakeUp");

void BehaviorAction::Initialize(std::function<void()> handler, engine::Object* object) {
    m_handler = std::move(handler);
    m_object = object;
    m_fired = false;
}

void BehaviorAction::OnStateEnter(engine::Animator&, const engine::StateInfo&, int) {
    m_fired = false;
    Show(m_object, true);
}

void BehaviorAction::OnStateUpdate(engine::Animator&, const engine::StateInfo& state, int) {
    if (m_fired || state.normalized_time < timeFire) return;
    // Set before the call, so the handler cannot be called twice even if it leads back here.
    m_fired = true;
    if (m_handler) m_handler();
    Show(m_object, false);
}

// A state left before `timeFire` ends without calling the handler; the object is hidden either
// way.
void BehaviorAction::OnStateExit(engine::Animator&, const engine::StateInfo&, int) {
    m_fired = false;
    Show(m_object, false);
}

void BehaviorNotify::Initialize(std::function<void(int)> handler) {
    m_notifyHandler = std::move(handler);
    m_fired = false;
    m_time = 0;
}

void BehaviorNotify::Report(int id) const {
    if (m_notifyHandler) m_notifyHandler(id);
}

void BehaviorNotify::OnStateEnter(engine::Animator&, const engine::StateInfo&, int) {
    // Clears a cue left from before, so that the listener sees a fresh change when the new one
    // comes.
    Report(0);
    m_fired = false;
    m_time = 0;
}

void BehaviorNotify::OnStateUpdate(engine::Animator& animator, const engine::StateInfo&, int layer) {
    // The delay starts after the blend in and stands still during a blend out, so a cue not yet
    // due by then is dropped.
    if (m_fired || animator.IsInTransition(layer)) return;
    m_time += Frame();
    if (m_time >= m_delay) {
        Report(m_notifyId);
        m_fired = true;
    }
}

void BehaviorNotify::OnStateExit(engine::Animator&, const engine::StateInfo&, int) {
    Report(0);
    m_fired = false;
    m_time = 0;
}

void BehaviorAudio::OnStateEnter(engine::Animator&, const engine::StateInfo&, int) {
    m_fired = false;
    m_time = 0;
}

void BehaviorAudio::OnStateUpdate(engine::Animator&, const engine::StateInfo&, int) {
    if (m_fired) return;
    m_time += Frame();
    if (m_time < m_delay) return;
    const double now = engine::Host::current().clock().time();
    // Returns without setting `m_fired`, so a voice held back is tried again every frame and plays
    // late if the state lasts long enough.
    if (m_rarely && now - m_last < RARELY_SECONDS) return;
    AudioDriver::Voice(m_clip, m_single);
    m_fired = true;
    m_last = now;
}

void BehaviorAudio::OnStateExit(engine::Animator&, const engine::StateInfo&, int) {
    m_fired = false;
    m_time = 0;
}

void BehaviorEffect::Initialize(engine::Object* object) { m_object = object; }

void BehaviorEffect::OnStateEnter(engine::Animator&, const engine::StateInfo&, int) { Show(m_object, false); }

void BehaviorEffect::OnStateUpdate(engine::Animator&, const engine::StateInfo& state, int) {
    // Testing for hidden first keeps SetActive from being called on every later frame.
    if (Hidden(m_object) && state.normalized_time >= delayShow) Show(m_object, true);
}

void BehaviorEffect::OnStateExit(engine::Animator&, const engine::StateInfo&, int) { Show(m_object, false); }

void BehaviorSubject::Initialize(engine::Object* object) { m_subject = object; }

// Default matches neither test and leaves the subject as it is.
void BehaviorSubject::Apply(SubjectState state) const {
    if (state == SubjectState::Show) Show(m_subject, true);
    if (state == SubjectState::Hide) Show(m_subject, false);
}

void BehaviorSubject::OnStateEnter(engine::Animator&, const engine::StateInfo&, int) { Apply(stateOnEnter); }

void BehaviorSubject::OnStateUpdate(engine::Animator&, const engine::StateInfo& state, int) {
    // A `delayShow` of 0 turns the delayed showing off, leaving visibility to the entry and exit
    // settings.
    if (delayShow > std::numeric_limits<float>::epsilon() && Hidden(m_subject) && state.normalized_time > delayShow) {
        Show(m_subject, true);
    }
}

void BehaviorSubject::OnStateExit(engine::Animator&, const engine::StateInfo&, int) { Apply(stateOnExit); }

void BehaviorSwitch::Initialize(engine::Object* object) {
    m_switch = object;
    // `manageEffect` must be set before this runs, as the animation is looked up only here. The
    // plain pointer belongs to the object, which is why entry and exit test `m_switch` before
    // using it.
    m_effect = manageEffect && object != nullptr ? object->GetComponent<engine::Animation>() : nullptr;
}

void BehaviorSwitch::OnStateEnter(engine::Animator&, const engine::StateInfo&, int) {
    if (!m_switch || !switchOnEnter) return;
    Show(m_switch, true);
    if (m_effect != nullptr) m_effect->Play();
}

void BehaviorSwitch::OnStateExit(engine::Animator&, const engine::StateInfo&, int) {
    if (!m_switch || !switchOnExit) return;
    // With a managed effect the object stays active and only its animation stops.
    if (!manageEffect) Show(m_switch, false);
    if (m_effect != nullptr) m_effect->Stop();
}

void BehaviorRandom::OnStateEnter(engine::Animator& animator, const engine::StateInfo&, int) {
    // Loop 0 counts as already drawn for, so the first draw comes when the second pass begins.
    m_loopIdx = 0;
    animator.SetFloat(Id_Random, RANDOM_MIDDLE);
}

void BehaviorRandom::OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state, int layer) {
    if (!NewLoop(animator, state, layer, m_loopIdx)) return;
    // With `loopCycles` at 2, draws fall on loops 2, 4 and 6; the lower bound of 1 prevents a
    // remainder by zero.
    if (m_loopIdx % std::max(1, loopCycles) != 0) return;
    const float v = engine::Host::current().random().Value();
    // After 0.05, a draw of 0.1 is refused and 0.9 is taken. A refused draw leaves the old value
    // standing until the next loop that draws.
    if (fullRange || (std::abs(v - RANDOM_MIDDLE) > RANDOM_EDGE && std::abs(v - m_prior) > RANDOM_APART)) {
        animator.SetFloat(Id_Random, v);
        m_prior = v;
    }
}

void BehaviorRandom::OnStateExit(engine::Animator& animator, const engine::StateInfo&, int) {
    animator.SetFloat(Id_Random, RANDOM_MIDDLE);
}

// Retries to avoid the previous variation, but gives up after three draws, so the result may still
// equal `m_prior` and the caller has to check.
int BehaviorVariation::GenerateIntensive() const {
    int k = 0;
    for (int i = 0; i < INTENSIVE_TRIES; ++i) {
        k = engine::Host::current().random().Range(1, variations + 1);
        if (k != m_prior) return k;
    }
    return k;
}

void BehaviorVariation::OnStateEnter(engine::Animator& animator, const engine::StateInfo&, int) {
    // Starting at -1 makes loop 0 count as new, which brings a draw as soon as the blend into the
    // state is over.
    m_loopIdx = forceEntry ? -1 : 0;
    animator.SetInteger(Id_Variation, 0);
}

void BehaviorVariation::OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state, int layer) {
    if (!NewLoop(animator, state, layer, m_loopIdx)) return;
    if (m_loopIdx % std::max(1, loopCycles) != 0) return;
    const int k = intensive ? GenerateIntensive() : engine::Host::current().random().Range(0, variations + 1);
    if (k <= 0 || k == m_prior) {
        animator.SetInteger(Id_Variation, 0);
    } else {
        animator.SetInteger(Id_Variation, k);
        m_prior = k;
    }
}

void BehaviorVariation::OnStateExit(engine::Animator& animator, const engine::StateInfo&, int) {
    animator.SetInteger(Id_Variation, 0);
}

// Drops only the unfinished pulse. "TimeIdle" itself is kept, so idle time adds up over several
// visits until BehaviorResetIdle clears it.
void BehaviorTimeIdle::OnStateEnter(engine::Animator&, const engine::StateInfo&, int) { m_timePulse = 0; }

void BehaviorTimeIdle::OnStateUpdate(engine::Animator& animator, const engine::StateInfo&, int layer) {
    if (animator.IsInTransition(layer)) return;
    m_timePulse += Frame();
    if (m_timePulse > IDLE_PULSE) {
        // Adds the time really gathered, for example 1.01 s, so the overshoot of a pulse is not
        // lost.
        animator.SetFloat(Id_TimeIdle, animator.GetFloat(Id_TimeIdle) + m_timePulse);
        m_timePulse = 0;
    }
}

void BehaviorResetIdle::OnStateEnter(engine::Animator& animator, const engine::StateInfo&, int) {
    animator.SetFloat(Id_TimeIdle, 0);
}

void BehaviorWakeUp::OnStateEnter(engine::Animator&, const engine::StateInfo&, int) { m_waked = false; }

void BehaviorWakeUp::OnStateUpdate(engine::Animator& animator, const engine::StateInfo&, int) {
    if (m_waked || !animator.scene().pointer().released()) return;
    animator.SetTrigger(Id_WakeUp);
    // Later releases during the same stay, such as while the character is already blending out of
    // sleep, do not set the trigger again.
    m_waked = true;
}

}  // namespace sevenfold

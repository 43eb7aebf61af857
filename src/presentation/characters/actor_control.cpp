/*
 * Turns calls from the game into animator parameters, and animator behaviours back into calls.
 * Initialize fetches the animator and hands its behaviours callbacks that end in OnStateNotify and
 * ActionEvent, so no parameter is set before it has run. ActionEvent raises the shared impact flag
 * and emits a burst at each live anchor, reusing idle bursts from a per-actor cache. The static
 * fields are common to all actors, so they describe one attack at a time.
 */
#include "presentation/characters/actor_control.h"

#include "engine/animation/state_machine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "presentation/audio/audio_driver.h"
#include "presentation/characters/hit_burst.h"
#include "presentation/characters/state_behaviours.h"

namespace sevenfold {

using engine::Animator;

const int ActorControl::Id_Scenario = Animator::StringToHash("Scenario");
const int ActorControl::Id_ChangeScenario = Animator::StringToHash("ChangeScenario");
const int ActorControl::Id_StartAttack = Animator::StringToHash("StartAttack");
const int ActorControl::Id_TimeIdle = Animator::StringToHash("TimeIdle");
const int ActorControl::Id_ChargeSkill = Animator::StringToHash("ChargeSkill");
const int ActorControl::Id_CounterSkill = Animator::StringToHash("CounterSkill");

engine::Weak<engine::Object> ActorControl::actionAnchor;
bool ActorControl::actionEvent = false;
int ActorControl::actionNotify = 0;

void ActorControl::Initialize() {
    m_animator = GetComponent<Animator>();
    if (m_animator != nullptr) {
        m_animator->keep_state_on_disable = true;
        for (BehaviorNotify* notify : m_animator->GetBehaviours<BehaviorNotify>()) {
            // The callback holds a bare this, so the actor has to outlive any notification from
            // the animator.
            notify->Initialize([this](int id) { OnStateNotify(id); });
        }
        for (BehaviorAction* action : m_animator->GetBehaviours<BehaviorAction>()) {
            // Unlike the blocks below, this runs even without a switch object, so the behaviour
            // may be handed null.
            action->Initialize([this] { ActionEvent(); }, m_objectSwitch.get());
        }
        if (m_objectSwitch) {
            // Hidden first, so the object starts out of sight until something shows it.
            m_objectSwitch->SetActive(false);
            for (BehaviorSwitch* s : m_animator->GetBehaviours<BehaviorSwitch>()) s->Initialize(m_objectSwitch.get());
        }
        if (m_objectHandle) {
            m_objectHandle->SetActive(false);
            for (BehaviorSubject* s : m_animator->GetBehaviours<BehaviorSubject>()) s->Initialize(m_objectHandle.get());
        }
        if (m_objectEffect) {
            m_objectEffect->SetActive(false);
            for (BehaviorEffect* e : m_animator->GetBehaviours<BehaviorEffect>()) e->Initialize(m_objectEffect.get());
        }
    }
    m_effectCache.clear();
    m_cacheMade = true;
    m_scenario = 0;
}

void ActorControl::OnEnable() {
    // Catches up on a scenario chosen while the animator was inactive: SetScenario(3) on a hidden
    // actor only stores 3, and this call then passes it on.
    ValidateScenario();
    if (m_animator != nullptr) m_animator->SetFloat(Id_TimeIdle, 0);
}

void ActorControl::OnDisable() {
    if (m_animator != nullptr) m_animator->SetFloat(Id_TimeIdle, 0);
}

void ActorControl::ValidateScenario() {
    if (m_animator == nullptr || !m_animator->is_active_and_enabled()) return;
    // The trigger fires only on a real change, so asking for the current scenario again does not
    // restart its transition.
    if (m_animator->GetInteger(Id_Scenario) != m_scenario) {
        m_animator->SetInteger(Id_Scenario, m_scenario);
        m_animator->SetTrigger(Id_ChangeScenario);
    }
}

void ActorControl::SetScenario(int scenario) {
    m_scenario = scenario;
    ValidateScenario();
    if (m_animator != nullptr) {
        m_animator->SetFloat(Id_TimeIdle, 0);
        m_animator->SetInteger(Id_CounterSkill, 0);
    }
}

void ActorControl::StartAttack() {
    // Cleared before the trigger is set, so that code polling IsActionEvent does not take the
    // previous attack's impact for this one.
    actionEvent = false;
    actionAnchor = m_emitAnchors.empty() ? engine::Weak<engine::Object>() : m_emitAnchors.front();
    if (m_animator != nullptr) {
        m_animator->SetTrigger(Id_StartAttack);
        m_animator->SetInteger(Id_CounterSkill, 0);
    }
}

void ActorControl::ChargeSkill(int value) {
    if (m_animator == nullptr) return;
    // The value is set before the trigger, so it is in place when the machine reacts.
    m_animator->SetInteger(Id_CounterSkill, value);
    m_animator->SetTrigger(Id_ChargeSkill);
}

void ActorControl::OnStateNotify(int id) { actionNotify = id; }

void ActorControl::ActionEvent() {
    actionEvent = true;
    for (const auto& anchor : m_emitAnchors) {
        if (anchor) EmitEffect(anchor->transform().position());
    }
}

HitBurst* ActorControl::FindCachedEffect() {
    if (!m_cacheMade) {
        m_cacheMade = true;
        return nullptr;
    }
    // Entries whose burst has gone test false and are passed over. Null means that the caller has
    // to make a new copy.
    for (const auto& effect : m_effectCache) {
        if (effect && !effect->isPlaying()) return effect.get();
    }
    return nullptr;
}

void ActorControl::EmitEffect(glm::vec3 position) {
    if (!attackParticle) return;
    HitBurst* effect = FindCachedEffect();
    if (effect == nullptr) {
        engine::Object& copy = scene().Instantiate(*attackParticle, &object());
        effect = copy.GetComponent<HitBurst>();
        if (effect == nullptr) effect = &copy.AddComponent<HitBurst>();
        // The cache grows only when no burst is idle, so its size follows the largest number of
        // overlapping hits: three at once leave three entries for later attacks.
        m_effectCache.emplace_back(effect);
    }
    if (!effect->object().active_self()) effect->object().SetActive(true);
    effect->Play(position);
    if (m_effectSound) AudioDriver::Voice(m_effectSound, false);
}

// Without a live anchor this gives the origin, which a real anchor could also return;
// GetActionAnchor tells the two apart by returning null.
glm::vec3 ActorControl::GetActionPos() { return actionAnchor ? actionAnchor->transform().position() : glm::vec3(0); }

engine::Transform* ActorControl::GetActionAnchor() { return actionAnchor ? &actionAnchor->transform() : nullptr; }

}  // namespace sevenfold

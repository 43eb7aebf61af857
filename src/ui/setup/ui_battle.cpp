/*
 * Turns button presses and session callbacks into two kinds of change: gadget states in the shared
 * data lists, and a single scene routine that moves the hero holders and the background. A local
 * press first passes IsEnablePressAbility, then changes the view, and only then reaches the
 * session, whose ability type picks the prompt. Close-up and restore share the lock, the saved
 * rest positions and m_sceneRoutine, so the running routine is stopped before another starts. The
 * heroes and close-up parts have to be set beforehand, since without them no scene starts.
 */
#include "ui/setup/ui_battle.h"

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/session/play_session.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/weak.h"
#include "meta/setup/abilities_setup.h"
#include "meta/values.h"
#include "presentation/characters/actor_control.h"
#include "ui/characters/ui_character.h"
#include "ui/setup/ui_setup.h"

namespace sevenfold {
namespace {

constexpr int LOCAL = 0;
constexpr int RIVAL = 1;
constexpr int NO_SLOT = -1;

// Reads the whole scale and replaces y alone, so x and z keep their current values.
void SetVerticalScale(engine::Transform& transform, float scaleY) {
    glm::vec3 scale = transform.local_scale();
    scale.y = scaleY;
    transform.local_scale(scale);
}

}  // namespace

void UIBattle::Initialize(UIScreen& /*screen*/) {
    // The Set...On... methods append to these lists, so they belong after this call; groups set
    // earlier would be emptied here.
    m_hideOnAttack.clear();
    m_showOnAttack.clear();
    m_hideOnEnding.clear();
    // The events outlive this screen (another game may follow in the same process): a gone screen answers no more.
    UISetup::SkillPressed.AddHandler([screen = engine::Weak<UIBattle>(*this)](int active) {
        if (UIBattle* battle = screen.get()) battle->OnSkillPressed(active);
    });
    UISetup::GadgetPressed.AddHandler([screen = engine::Weak<UIBattle>(*this)](int slot) {
        if (UIBattle* battle = screen.get()) battle->OnGadgetPressed(slot);
    });
}

// Appends without clearing, so a second call for the same group adds to it. A missing path is
// logged and skipped, which can leave the list shorter than the paths. The pointers are not owned:
// the objects found must live as long as the list is used.
void UIBattle::FindElements(std::initializer_list<std::string_view> paths, std::vector<engine::Transform*>& list) {
    for (const std::string_view path : paths) {
        if (engine::Object* found = object().Find(path)) {
            list.push_back(&found->transform());
        } else {
            engine::LogError("Invalid path: {}", path);
        }
    }
}

UIBattle& UIBattle::SetHideOnAttack(std::initializer_list<std::string_view> paths) {
    FindElements(paths, m_hideOnAttack);
    return *this;
}

UIBattle& UIBattle::SetShowOnAttack(std::initializer_list<std::string_view> paths) {
    FindElements(paths, m_showOnAttack);
    return *this;
}

UIBattle& UIBattle::SetHideOnEnding(std::initializer_list<std::string_view> paths) {
    FindElements(paths, m_hideOnEnding);
    return *this;
}

void UIBattle::SetUICharacters(UICharacter& charOwned, UICharacter& charRival) {
    // The order matters: the owned hero lands at LOCAL (0) and the rival at RIVAL (1), the indices
    // used for heroes, holders and rest positions alike.
    m_Heroes = {&charOwned, &charRival};
    for (size_t i = 0; i < m_Heroes.size(); ++i) {
        engine::Object* root = m_Heroes[i]->root();
        // A hero without a root is moved by the transform of its own object instead.
        m_heroHolders[i] = root ? &root->transform() : &m_Heroes[i]->object().transform();
    }
}

// The last two paths are searched below the holder, not below the screen. Without a back image
// neither close-up nor restore will start; without an attack point only the close-up is ruled out.
void UIBattle::SetCloseupComponents(std::string_view pathHolder, std::string_view pathBackimg,
                                    std::string_view pathAttackPoint) {
    engine::Object* holder = object().Find(pathHolder);
    if (!holder) {
        engine::LogError("Invalid path: {}", pathHolder);
        return;
    }
    if (engine::Object* back = holder->Find(pathBackimg)) {
        m_backImage = back->GetComponent<engine::RectTransform>();
    } else {
        engine::LogError("Invalid path: {}", pathBackimg);
    }
    if (engine::Object* point = holder->Find(pathAttackPoint)) {
        m_pointAttack = &point->transform();
    } else {
        engine::LogError("Invalid path: {}", pathAttackPoint);
    }
}

bool UIBattle::IsEnablePressAbility() const {
    // The session pointer is tested before it is used, so presses are ignored until SetPlaySession
    // has run.
    return !m_lockTransition && m_playSession && m_playSession->inputEnabled() && !m_playSession->isFieldBusy() &&
           DataSetup::PlayTurnTime->GetValueAsInteger() > 0;
}

bool UIBattle::UpdateGadgetsStates(DataList& states, int slot) {
    // Read without an index, the list gives the count that bounds the slots here and in the loops
    // below.
    if (slot < 0 || slot >= states.GetValueAsInteger() || states.GetValueAsInteger(slot) <= GADGET_NONE) return false;
    // The pressed slot is left out, because its old state still decides the flip below. With
    // states {1, 2, 1} and slot 0, the loop gives {1, 1, 1} and the flip {2, 1, 1}; pressing slot
    // 0 again returns to {1, 1, 1}.
    for (int i = 0; i < states.GetValueAsInteger(); ++i) {
        if (i != slot && states.GetValueAsInteger(i) == GADGET_CHOSEN) states.SetValue(GADGET_READY, i);
    }
    states.SetValue(states.GetValueAsInteger(slot) == GADGET_CHOSEN ? GADGET_READY : GADGET_CHOSEN, slot);
    return true;
}

// Covers both sides and writes only to chosen slots; setting every slot to ready would turn an
// empty one (0) into a usable gadget.
void UIBattle::DeactivateGadgets() {
    for (DataList* states : {DataSetup::OwnGadgetStates.get(), DataSetup::FoeGadgetStates.get()}) {
        for (int i = 0; i < states->GetValueAsInteger(); ++i) {
            if (states->GetValueAsInteger(i) == GADGET_CHOSEN) states->SetValue(GADGET_READY, i);
        }
    }
}

// Callers start from -1, so that is the type looked up when the session leaves it untouched.
void UIBattle::SetPrompt(int abilityType) {
    DataSetup::AbilityPrompt->SetValue(DataSetup::GetAbilityPrompt(abilityType));
}

void UIBattle::OnSkillPressed(int active) {
    if (!IsEnablePressAbility()) return;
    DeactivateGadgets();
    StopScene();
    // Only 1 chooses the skill; any other value cancels it and plays the way back without the
    // applied pause.
    const bool choose = active == 1;
    if (choose) {
        StartCloseup(LOCAL);
    } else {
        StartRestore(false);
    }
    int abilityType = -1;
    m_playSession->OnGuiAbilityActivate(choose, true, 0, abilityType);
    SetPrompt(abilityType);
}

void UIBattle::OnGadgetPressed(int slot) {
    // The toggle is part of the condition: it runs only when a press is allowed, and a refused
    // slot returns before the session is told anything.
    if (!IsEnablePressAbility() || !UpdateGadgetsStates(*DataSetup::OwnGadgetStates, slot)) return;
    int abilityType = -1;
    // Read after the flip, so a press on a slot that was already chosen yields false and reaches
    // the session as a cancellation.
    const bool chosen = DataSetup::OwnGadgetStates->GetValueAsInteger(slot) == GADGET_CHOSEN;
    m_playSession->OnGuiAbilityActivate(chosen, false, slot, abilityType);
    SetPrompt(abilityType);
}

// Unlike a local press this does not check the lock, so it can cut into a running transition; the
// next scene then starts from wherever the holders stand.
void UIBattle::NetSkillActivate(bool isActive) {
    DeactivateGadgets();
    StopScene();
    if (isActive) {
        StartCloseup(RIVAL);
    } else {
        StartRestore(false);
    }
}

void UIBattle::NetGadgetActivate(int index) {
    DataList& states = *DataSetup::FoeGadgetStates;
    // An index that the toggle refuses, such as -1, drops the rival's chosen gadget instead.
    // Repeating a valid index also drops it, since the call flips the state.
    if (UpdateGadgetsStates(states, index)) return;
    for (int i = 0; i < states.GetValueAsInteger(); ++i) {
        if (states.GetValueAsInteger(i) == GADGET_CHOSEN) states.SetValue(GADGET_READY, i);
    }
}

void UIBattle::OnAbilityApply(bool isHeroic, bool isLocal) {
    if (!isHeroic) return;
    SetGroupVisible(m_showOnAttack, false);
    if (ActorControl* actor = Actor(isLocal ? LOCAL : RIVAL)) actor->StartAttack();
}

void UIBattle::OnAbilityFinalize(bool isHeroic, bool applied, bool /*isLocal*/) {
    if (!isHeroic) {
        DeactivateGadgets();
        return;
    }
    // A close-up may still be running; left alive, it would write to the same transforms as the
    // restore on every frame.
    StopScene();
    StartRestore(applied);
}

void UIBattle::OnSkillCharge(bool isLocal, int charge) {
    if (ActorControl* actor = Actor(isLocal ? LOCAL : RIVAL)) actor->ChargeSkill(charge);
}

void UIBattle::OnStartPlay() {
    ResetScene();
    SetGroupVisible(m_showOnAttack, false);
    // Brings back what OnGameOver hid at the end of an earlier battle.
    SetGroupVisible(m_hideOnEnding, true);
}

void UIBattle::OnGameOver() {
    ResetScene();
    SetGroupVisible(m_hideOnEnding, false);
    // A tie is the local player's defeat, as the settlement counts it.
    const bool won =
        DataSetup::PlayHandScore->GetValueAsInteger(LOCAL) > DataSetup::PlayHandScore->GetValueAsInteger(RIVAL);
    // At 7 to 7 the comparison is false, so the own hero gets 6 and the rival 5.
    DataSetup::OwnHeroScenario->SetValue(won ? SCENARIO_VICTORY : SCENARIO_DEFEAT);
    DataSetup::FoeHeroScenario->SetValue(won ? SCENARIO_DEFEAT : SCENARIO_VICTORY);
}

// Gives null while the hero, its character or the character's object is missing, so callers test
// the result.
ActorControl* UIBattle::Actor(int side) const {
    const UICharacter* hero = m_Heroes[size_t(side)];
    if (!hero || !hero->character() || !hero->character()->object) return nullptr;
    return hero->character()->object->GetComponentInChildren<ActorControl>(true);
}

void UIBattle::StopScene() { StopRoutine(m_sceneRoutine); }

void UIBattle::StartCloseup(int charIdx) {
    // CloseupScene uses these pointers unchecked, so this is the guard for them. Testing one
    // holder covers both, as SetUICharacters fills them together.
    if (!m_backImage || !m_pointAttack || !m_heroHolders[0] || !is_active_and_enabled()) return;
    m_sceneRoutine = StartRoutine(CloseupScene(charIdx));
}

void UIBattle::StartRestore(bool applied) {
    if (!m_backImage || !m_heroHolders[0] || !is_active_and_enabled()) return;
    m_sceneRoutine = StartRoutine(RestoreScene(applied));
}

// Puts the scene back at once, without the animation of RestoreScene.
void UIBattle::ResetScene() {
    StopScene();
    // A stopped routine never reaches its own unlock, and a lock left on would refuse every later
    // press.
    m_lockTransition = false;
    if (m_backImage) {
        m_backImage->anchored_position({0, 0});
        m_backImage->object().transform().local_scale(glm::vec3(1));
    }
    for (size_t i = 0; i < m_heroHolders.size(); ++i) {
        if (!m_heroHolders[i]) continue;
        // While the scene is at rest the saved positions may never have been filled, and writing
        // them would send the holders to zero.
        if (!m_sceneAtRest) m_heroHolders[i]->local_position(m_heroRestPosition[i]);
        m_heroHolders[i]->local_scale(glm::vec3(1));
    }
    m_sceneAtRest = true;
    SetGroupHeight(m_hideOnAttack, 1);
}

engine::Routine UIBattle::CloseupScene(int charIdx) {
    m_lockTransition = true;
    engine::Transform& back = m_backImage->object().transform();
    // The background returns to its base pose before it is measured; otherwise the zoom left by an
    // interrupted scene would enlarge the shift.
    m_backImage->anchored_position({0, 0});
    back.local_scale(glm::vec3(1));

    glm::vec3 corners[4];
    m_backImage->WorldCorners(corners);
    const float width = std::abs(corners[2].x - corners[0].x);
    const float height = std::abs(corners[2].y - corners[0].y);
    // The scene leans towards the attacker: right for the local hero, left for the rival.
    const glm::vec2 shift{(charIdx == LOCAL ? 0.5f : -0.5f) * width, -BACK_DROP * height};
    const glm::vec3 backStart = back.position();

    // Saved only from rest: a close-up that interrupts another scene finds the holders displaced,
    // and saving that would make the displaced spot their new rest position.
    if (m_sceneAtRest) {
        for (size_t i = 0; i < m_heroHolders.size(); ++i) m_heroRestPosition[i] = m_heroHolders[i]->local_position();
        m_sceneAtRest = false;
    }
    engine::Transform& attacker = *m_heroHolders[size_t(charIdx)];
    engine::Transform& other = *m_heroHolders[size_t(1 - charIdx)];
    const glm::vec3 attackerStart = attacker.position();
    const glm::vec3 otherStart = other.position();
    const glm::vec3 point = m_pointAttack->position();
    // With the attacker at x = -4, the point at 1 and the other hero at 4, the attacker moves by 4
    // to 0, stopping short of the point, while the other is pushed 2.4 away to 6.4.
    const glm::vec3 attackerOffset = ATTACK_REACH * (point - attackerStart);
    const glm::vec3 otherOffset = ATTACK_REACH * (otherStart - point);

    for (float elapsed = 0;; elapsed += engine::Host::current().clock().delta_time()) {
        // The clamp makes the last pass land exactly on 1, and the exit test comes after drawing.
        // With frames of 0.1 s, k runs 0, 0.4, 0.8, 1.
        const float k = std::min(elapsed / TRANSITION_TIME, 1.0f);
        back.local_scale(glm::vec3(1 + BACK_ZOOM * k, 1 + BACK_ZOOM * k, 1));
        back.position(backStart + glm::vec3(BACK_ZOOM * k * shift, 0));
        attacker.position(attackerStart + k * attackerOffset);
        attacker.local_scale(glm::vec3(1 + HERO_ZOOM * k));
        other.position(otherStart + k * otherOffset);
        other.local_scale(glm::vec3(1 - HERO_ZOOM * k));
        SetGroupHeight(m_hideOnAttack, 1 - k);
        if (k >= 1) break;
        co_await engine::NextFrame();
    }
    SetGroupVisible(m_hideOnAttack, false);
    // These elements appear for the local hero's close-up only; for the rival's they are hidden.
    SetGroupVisible(m_showOnAttack, charIdx == LOCAL);
    m_lockTransition = false;
}

engine::Routine UIBattle::RestoreScene(bool applied) {
    // Locked before the pause, so presses are refused during the wait as well.
    m_lockTransition = true;
    // An applied skill keeps the close-up a moment, so the hit lands before the scene pulls back.
    if (applied) co_await engine::Seconds(APPLIED_PAUSE);
    engine::Transform& back = m_backImage->object().transform();
    // Start values are read after the pause from the current pose, so a close-up cut off halfway
    // is pulled back from there without a jump of the holders.
    std::array<glm::vec3, 2> heroPos{};
    std::array<glm::vec3, 2> heroScale{};
    for (size_t i = 0; i < m_heroHolders.size(); ++i) {
        heroPos[i] = m_heroHolders[i]->local_position();
        heroScale[i] = m_heroHolders[i]->local_scale();
    }
    const glm::vec2 backPos = m_backImage->anchored_position();
    const glm::vec3 backScale = back.local_scale();
    SetGroupVisible(m_showOnAttack, false);
    // Activated before the loop, whose first pass flattens the group to height 0 before it grows
    // back.
    SetGroupVisible(m_hideOnAttack, true);

    for (float elapsed = 0;; elapsed += engine::Host::current().clock().delta_time()) {
        const float k = std::min(elapsed / TRANSITION_TIME, 1.0f);
        for (size_t i = 0; i < m_heroHolders.size(); ++i) {
            m_heroHolders[i]->local_position(glm::mix(heroPos[i], m_heroRestPosition[i], k));
            m_heroHolders[i]->local_scale(glm::mix(heroScale[i], glm::vec3(1), k));
        }
        m_backImage->anchored_position(glm::mix(backPos, glm::vec2(0), k));
        back.local_scale(glm::mix(backScale, glm::vec3(1), k));
        SetGroupHeight(m_hideOnAttack, k);
        if (k >= 1) break;
        co_await engine::NextFrame();
    }
    // Set only once the holders have arrived. A restore stopped earlier leaves this false, so the
    // saved positions stay in force for the next scene or reset.
    m_sceneAtRest = true;
    m_lockTransition = false;
}

void UIBattle::SetGroupVisible(const std::vector<engine::Transform*>& group, bool visible) {
    for (engine::Transform* transform : group) transform->object().SetActive(visible);
}

void UIBattle::SetGroupHeight(const std::vector<engine::Transform*>& group, float scaleY) {
    for (engine::Transform* transform : group) SetVerticalScale(*transform, scaleY);
}

}  // namespace sevenfold

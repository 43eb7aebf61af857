/*
 * Turns a model into a playable character: poses are derived from the model, motions are key lists
 * over those poses, and a state machine picks the motion to show. Scenario changes and attacks
 * enter from any state, while one-off motions run to their end and then return to the state of the
 * current scenario. Plain integer indices tie poses, motions and states together, so the order of
 * the enums and of the lists must agree. Behaviours attached to the states carry the timing of
 * blow, cues, voice and sleep, and the ActorControl is initialised after all of them.
 */
#include "presentation/characters/character_template.h"

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <memory>

#include "engine/animation/state_machine.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/transform.h"
#include "presentation/characters/actor_control.h"
#include "presentation/characters/character_body.h"
#include "presentation/characters/hit_burst.h"
#include "presentation/characters/state_behaviours.h"

namespace sevenfold {

namespace {

using engine::Animator;
using Kind = Animator::ParameterKind;
using Test = Animator::Test;
using Scenario = ActorControl::ScenarioType;

// Indexes CharacterBody::poses; POSE_COUNT must stay last, since it gives the size of that list.
enum PoseIndex : int { IDLE, ATTACK, WINDUP, READY, VICTORY, DEFEAT, SLEEP, FIDGET, POSE_COUNT };
// Indexes the list that Motions() returns, so a new motion goes to the same place in both.
enum MotionIndex : int {
    M_IDLE,
    M_FIDGET,
    M_LEVEL_UP,
    M_READY,
    M_VICTORY,
    M_DEFEAT,
    M_ATTACK,
    M_FOLLOW,
    M_CHARGE,
    M_SLEEP
};

// The attack: the wind-up, the blow, the hold with both cues up, and the settling. The board waits a second after
// a skill is applied before it looks for the cues, so each is held well past that.
constexpr float WINDUP_SECONDS = 0.32F;
// The first cue can stand for at most 1.9 - 0.45 = 1.45 s of the attack, less the blend in,
// because its delay is counted only outside transitions.
constexpr float ATTACK_SECONDS = 1.9F;
// Leaves the second cue at most 1.3 - 0.1 = 1.2 s, again less the blend.
constexpr float FOLLOW_SECONDS = 1.3F;
constexpr float FIRST_CUE_DELAY = 0.45F;
constexpr float SECOND_CUE_DELAY = 0.1F;
// A negative share goes past idle on the side away from the blow.
constexpr float WINDUP_EXAGGERATION = -0.35F;
constexpr float READY_SHARE = 0.22F;
// Compared with "TimeIdle", which grows in steps of just over a second, so sleep starts at the
// first step beyond this value.
constexpr float SLEEP_AFTER_SECONDS = 24;
constexpr float BLEND = 0.2F;
constexpr float QUICK_BLEND = 0.08F;
constexpr float CHEER_DELAY = 0.3F;

// Without `exit` a transition depends on its conditions alone; an exit of 1 means the end of one
// pass of the motion.
Animator::Transition To(int target, float duration, std::vector<Animator::Condition> conditions,
                        std::optional<float> exit = std::nullopt) {
    return {.target = target, .duration = duration, .exit_time = exit, .conditions = std::move(conditions)};
}

std::vector<CharacterBody::Motion> Motions(float strike) {
    using K = CharacterBody::Key;
    // Keeps the blow's key at least 0.08 s behind the wind-up's: a strike of 0.55 stays, one of
    // 0.2 becomes 0.4. The strike has to lie below ATTACK_SECONDS for the keys to stay in
    // ascending order.
    const float blow = std::max(strike, WINDUP_SECONDS + 0.08F);
    // Attack ends in the pose in which Follow begins, so the change between them does not jump,
    // and the looping Victory ends on the key it starts with.
    return {
        {.name = "Idle", .length = 2.8F, .keys = {K{0, IDLE}}},
        {.name = "Fidget", .length = 1.8F, .keys = {K{0, IDLE}, K{0.5F, FIDGET}, K{1.2F, FIDGET}, K{1.8F, IDLE}}},
        {.name = "LevelUp",
         .length = 1.6F,
         .keys = {K{0, IDLE}, K{0.25F, WINDUP, "attack", -0.04F}, K{0.55F, VICTORY, "victory", 0.2F},
                  K{0.85F, VICTORY, "victory", 0}, K{1.6F, IDLE, "victory"}}},
        {.name = "Ready", .length = 2.2F, .keys = {K{0, READY}}, .breath = 1.3F},
        {.name = "Victory",
         .length = 0.9F,
         .keys = {K{0, VICTORY, "victory", 0}, K{0.3F, VICTORY, "victory", 0.12F}, K{0.6F, VICTORY, "victory", 0},
                  K{0.9F, VICTORY, "victory", 0}}},
        {.name = "Defeat", .length = 3, .keys = {K{0, DEFEAT, "defeat"}}, .breath = 0.5F},
        {.name = "Attack",
         .length = ATTACK_SECONDS,
         .keys = {K{0, READY, "attack"}, K{WINDUP_SECONDS, WINDUP, "attack", -0.03F}, K{blow, ATTACK, "attack"},
                  K{ATTACK_SECONDS, ATTACK, "attack"}},
         .breath = 0.3F},
        {.name = "Follow",
         .length = FOLLOW_SECONDS,
         .keys = {K{0, ATTACK, "attack"}, K{0.7F, READY, "attack"}, K{FOLLOW_SECONDS, READY, "idle"}}},
        {.name = "Charge",
         .length = 0.7F,
         .keys = {K{0, READY}, K{0.15F, WINDUP, "attack", -0.03F}, K{0.4F, READY, "victory", 0.06F}, K{0.7F, READY}}},
        {.name = "Sleep", .length = 3.2F, .keys = {K{0, SLEEP, "blink"}}, .breath = 1.6F},
    };
}

}  // namespace

// Loads the model before anything is created, so a failed load leaves no half-made object in the
// scene. After that the order matters: the body comes before the machine that takes its motions,
// and the states before the transitions and behaviours that refer to them by index.
engine::Object* MakeCharacter(engine::Scene& scene, std::string_view path, engine::Object* parent) {
    auto model = CharacterModel::Load(path);
    if (!model) return nullptr;
    // Takes the part after the last slash; without a slash rfind gives npos, which wraps to 0 when
    // 1 is added, and the whole path becomes the name.
    engine::Object& object = scene.CreateObject(std::string(path.substr(path.rfind('/') + 1)), parent);
    auto& body = object.AddComponent<CharacterBody>();
    body.model = model;
    // This reference and the two below point into the shared model, which `model` and the body
    // keep alive.
    const std::string& p = model->style.poses;
    const CharacterModel::Pose& idle = model->pose(p + "-idle");
    const CharacterModel::Pose& attack = model->pose(p + "-attack");
    // With the prefix "cat", "victory" is looked up as "cat-victory" first. The shared "victory"
    // is laid over this character's idle pose instead, so joints it does not give keep the
    // character's own stance.
    const auto generic = [&](const char* name) {
        return model->has_pose(p + "-" + name) ? model->pose(p + "-" + name)
                                               : CharacterModel::Overlay(idle, model->pose(name));
    };
    body.poses.resize(POSE_COUNT);
    body.poses[IDLE] = idle;
    body.poses[ATTACK] = attack;
    // The wind-up draws back against the blow, unless the model has one of its own (an arm raised for a slam).
    body.poses[WINDUP] = model->has_pose(p + "-windup") ? CharacterModel::Overlay(idle, model->pose(p + "-windup"))
                                                        : CharacterModel::Blend(idle, attack, WINDUP_EXAGGERATION);
    // Stands 22% of the way from idle to the blow, so an attack starts from a stance already
    // leaning towards it.
    body.poses[READY] = CharacterModel::Blend(idle, attack, READY_SHARE);
    body.poses[VICTORY] = generic("victory");
    body.poses[DEFEAT] = generic("defeat");
    body.poses[SLEEP] = generic("sleep");
    body.poses[FIDGET] = generic("fidget");
    body.motions = Motions(model->style.strike);

    auto& machine = object.AddComponent<Animator>();
    machine.motions(&body);
    // Parameters are found by the hash of their name, so the spelling here must match the strings
    // hashed for the behaviours' ids.
    for (const char* name : {"Scenario", "CounterSkill", "Variation"}) machine.AddParameter(name, Kind::Int);
    for (const char* name : {"TimeIdle", "Random"}) machine.AddParameter(name, Kind::Float);
    for (const char* name : {"ChangeScenario", "StartAttack", "ChargeSkill", "WakeUp"}) {
        machine.AddParameter(name, Kind::Trigger);
    }
    const auto state = [&](const char* name, int motion, bool loop) {
        return machine.AddState({.name = name, .motion = motion, .loop = loop});
    };
    const int s_idle = state("Idle", M_IDLE, true);
    const int s_fidget = state("Fidget", M_FIDGET, false);
    const int s_level = state("LevelUp", M_LEVEL_UP, false);
    const int s_ready = state("Ready", M_READY, true);
    const int s_victory = state("Victory", M_VICTORY, true);
    const int s_defeat = state("Defeat", M_DEFEAT, true);
    const int s_attack = state("Attack", M_ATTACK, false);
    const int s_follow = state("Follow", M_FOLLOW, false);
    const int s_charge = state("Charge", M_CHARGE, false);
    const int s_sleep = state("Sleep", M_SLEEP, true);
    // Shares Idle's motion but gets no behaviours and no way to Fidget or Sleep, so the character
    // just stands there until a scenario change, an attack or a charge.
    const int s_static = state("Static", M_IDLE, true);

    // Several scenarios may share a state: BattleReady and BattleProcess both show Ready.
    const std::array<std::pair<Scenario, int>, 8> scenes{{{Scenario::Default, s_idle},
                                                          {Scenario::LevelUp, s_level},
                                                          {Scenario::BattleWait, s_idle},
                                                          {Scenario::BattleReady, s_ready},
                                                          {Scenario::BattleProcess, s_ready},
                                                          {Scenario::BattleVictory, s_victory},
                                                          {Scenario::BattleDefeat, s_defeat},
                                                          {Scenario::StaticIdle, s_static}}};
    const int scenario = ActorControl::Id_Scenario;
    for (const auto& [kind, target] : scenes) {
        // Needs the trigger as well as the value. A scenario number set without the trigger moves
        // nothing at once, but still decides where a one-off motion returns to.
        machine.AddAnyStateTransition(
            To(target, BLEND, {{ActorControl::Id_ChangeScenario, Test::If, 0}, {scenario, Test::Equals, float(kind)}}));
    }
    machine.AddAnyStateTransition(To(s_attack, QUICK_BLEND, {{ActorControl::Id_StartAttack, Test::If, 0}}));
    // Back to whatever the scenario shows once a one-off motion ends.
    const auto back = [&](int from) {
        for (const auto& [kind, target] : scenes) {
            // Returning to LevelUp would replay it for as long as the scenario stays there;
            // leaving it out sends its end to the fallback below.
            if (kind == Scenario::LevelUp) continue;
            machine.state(from).transitions.push_back(To(target, BLEND, {{scenario, Test::Equals, float(kind)}}, 1.0F));
        }
        // The unconditional way out, for scenarios the loop did not cover. It is added after the
        // conditional ones, which it would pre-empt wherever the first match wins.
        machine.state(from).transitions.push_back(To(s_idle, BLEND, {}, 1.0F));
    };
    back(s_fidget);
    back(s_level);
    back(s_follow);
    back(s_charge);
    // Attack does not use `back`: it always plays out into Follow, which carries the second cue,
    // and only Follow returns to the scenario.
    machine.state(s_attack).transitions.push_back(To(s_follow, BLEND, {}, 1.0F));
    // Only the standing states react to a charge, so it cannot cut off an attack or a cheer.
    for (const int from : {s_idle, s_ready, s_static}) {
        machine.state(from).transitions.push_back(
            To(s_charge, QUICK_BLEND, {{ActorControl::Id_ChargeSkill, Test::If, 0}}));
    }
    machine.state(s_idle).transitions.push_back(
        To(s_fidget, BLEND, {{BehaviorVariation::Id_Variation, Test::Equals, 1}}));
    machine.state(s_idle).transitions.push_back(
        To(s_sleep, 0.6F, {{ActorControl::Id_TimeIdle, Test::Greater, SLEEP_AFTER_SECONDS}}));
    machine.state(s_sleep).transitions.push_back(To(s_idle, BLEND, {{BehaviorWakeUp::Id_WakeUp, Test::If, 0}}));

    // The behaviours: the blow and both cues on the attack, the idle clock and its variations, sleep and waking.
    auto& attack_state = machine.state(s_attack);
    auto action = std::make_unique<BehaviorAction>();
    // Turns seconds into the share of the motion that the behaviour compares: 0.55 / 1.9 is about
    // 0.29. The lower bound repeats the one in Motions(), and both must change together or the hit
    // parts from the visible blow.
    action->timeFire = std::max(model->style.strike, WINDUP_SECONDS + 0.08F) / ATTACK_SECONDS;
    attack_state.behaviours.push_back(std::move(action));
    auto first = std::make_unique<BehaviorNotify>();
    first->m_notifyId = 1;
    first->m_delay = FIRST_CUE_DELAY;
    attack_state.behaviours.push_back(std::move(first));
    attack_state.behaviours.push_back(std::make_unique<BehaviorSwitch>());
    auto flash = std::make_unique<BehaviorEffect>();
    // A share of the state's length, not seconds: 0.2 of 1.9 s is 0.38 s.
    flash->delayShow = 0.2F;
    attack_state.behaviours.push_back(std::move(flash));
    attack_state.behaviours.push_back(std::make_unique<BehaviorResetIdle>());
    auto second = std::make_unique<BehaviorNotify>();
    second->m_notifyId = 2;
    second->m_delay = SECOND_CUE_DELAY;
    // The second cue sits on Follow, so it cannot come before the attack has played to its end.
    machine.state(s_follow).behaviours.push_back(std::move(second));
    machine.state(s_idle).behaviours.push_back(std::make_unique<BehaviorTimeIdle>());
    auto variation = std::make_unique<BehaviorVariation>();
    variation->loopCycles = 2;
    variation->variations = 1;
    variation->intensive = false;
    machine.state(s_idle).behaviours.push_back(std::move(variation));
    auto sway = std::make_unique<BehaviorRandom>();
    machine.state(s_ready).behaviours.push_back(std::move(sway));
    machine.state(s_sleep).behaviours.push_back(std::make_unique<BehaviorWakeUp>());
    // Without this, "TimeIdle" would still exceed the limit on waking, and Idle would go straight
    // back to Sleep.
    machine.state(s_sleep).behaviours.push_back(std::make_unique<BehaviorResetIdle>());
    auto cheer = std::make_unique<BehaviorSubject>();
    cheer->stateOnEnter = BehaviorSubject::SubjectState::Show;
    cheer->stateOnExit = BehaviorSubject::SubjectState::Hide;
    machine.state(s_victory).behaviours.push_back(std::move(cheer));
    // Its voice: with every hit, and now and then when it cheers.
    const std::string name = std::string(path.substr(path.rfind('/') + 1));
    const std::string voice_path = "Audio/Characters/" + name + "/Attack";
    // Stays null when the character has no such clip, and that null is handed to the cheering
    // states and the control alike.
    const engine::AudioClipPtr voice =
        engine::Resources::Contains(voice_path) ? engine::AudioClip::Load(voice_path) : nullptr;
    // Each state gets its own behaviour, so the pause between rare voices is counted separately
    // for levelling up and for victory.
    for (const int cheering : {s_level, s_victory}) {
        auto cheer_voice = std::make_unique<BehaviorAudio>();
        cheer_voice->m_clip = voice;
        cheer_voice->m_delay = CHEER_DELAY;
        cheer_voice->m_rarely = true;
        machine.state(cheering).behaviours.push_back(std::move(cheer_voice));
    }

    // The attack comes from a point on the character: its weapon's end, its hand or its mouth.
    engine::Object& anchor = scene.CreateObject("Anchor", &object);
    body.anchor = &anchor;
    // A negative joint index is raised to 0, which hangs the anchor on the first joint.
    body.anchor_joint = std::max(0, model->joint(model->style.anchor));
    // The hit: a burst of particles that fits the skill, copied for every blow that lands while the last plays.
    auto& control = object.AddComponent<ActorControl>();
    // The lookup compares the full resource path, not the short name. The view stays valid because
    // it points at a constant or into the shared model.
    const std::string_view burst =
        model->style.burst.empty() ? HitBurst::TemplateFor(path) : std::string_view(model->style.burst);
    if (engine::Resources::Contains(burst)) control.attackParticle = engine::SceneFile::Template(scene, burst);
    control.m_emitAnchors.emplace_back(anchor);
    control.m_effectSound = voice;
    // Comes after the states, behaviours, anchor and sound are set, so that whatever it reads of
    // them is already there.
    control.Initialize();
    return &object;
}

}  // namespace sevenfold

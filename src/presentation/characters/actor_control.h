#pragma once

#include "presentation/characters/actor_interface.h"

#include <glm/vec3.hpp>

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/weak.h"

namespace engine {
class Animator;
class Object;
class Transform;
}  // namespace engine

namespace sevenfold {

class HitBurst;

/// Drives a character's animation-state machine (the scenario to show, the attack, the skill charge), wires the
/// machine's behaviours to itself, plays the hit particles and voice at the moment of impact, and publishes the
/// process-wide attack signals that the board's skills wait for: the most recent `StartAttack` owns them.
class ActorControl : public engine::Component, public IActor {
public:
    enum class ScenarioType : int {
        Default = 0,
        LevelUp = 1,
        BattleWait = 2,
        BattleReady = 3,
        BattleProcess = 4,
        BattleVictory = 5,
        BattleDefeat = 6,
        StaticIdle = 7,
    };

    static const int Id_Scenario;
    static const int Id_ChangeScenario;
    static const int Id_StartAttack;
    static const int Id_TimeIdle;
    static const int Id_ChargeSkill;
    static const int Id_CounterSkill;

    /// Points where hits are emitted; the first is also where the attack comes from.
    std::vector<engine::Weak<engine::Object>> m_emitAnchors;
    /// The hit particles: a template whose copies play once per hit (several when hits overlap); none emits nothing.
    engine::Weak<engine::Object> attackParticle;
    engine::Weak<engine::Object> m_objectSwitch;
    engine::AudioClipPtr m_effectSound;
    engine::Weak<engine::Object> m_objectHandle;
    engine::Weak<engine::Object> m_objectEffect;

    void Initialize() override;
    void ValidateScenario();
    void SetScenario(int scenario) override;
    void SetScenario(ScenarioType scenario) { SetScenario(int(scenario)); }
    void StartAttack();
    void ChargeSkill(int value);
    void OnStateNotify(int id);
    void ActionEvent();
    void EmitEffect(glm::vec3 position);
    HitBurst* FindCachedEffect();

    int scenario() const { return m_scenario; }
    engine::Animator* animator() const { return m_animator; }

    static glm::vec3 GetActionPos();
    static engine::Transform* GetActionAnchor();
    static bool IsActionEvent() { return actionEvent; }
    static int GetActionNotify() { return actionNotify; }

    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Weak<engine::Object> actionAnchor;
    static bool actionEvent;
    static int actionNotify;

    engine::Animator* m_animator = nullptr;
    std::vector<engine::Weak<HitBurst>> m_effectCache;
    bool m_cacheMade = false;
    int m_scenario = 0;
};

}  // namespace sevenfold

#pragma once

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "battle/session/battle_outlets.h"
#include "data/values/data_list.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"

namespace sevenfold {

class ActorControl;
class PlaySession;
class UICharacter;
class UIScreen;

/// The battle screen's side of a battle, on the screen's "root": it turns presses on the skill and gadget buttons
/// into ability requests, keeps both sides' gadget buttons in step, and stages a hero's skill (a 0.25 s close-up on
/// the attacker that hides the board's surroundings, the attack whose hit the board waits for, and the way back).
/// At the end it gives the heroes their victory and defeat. Presses count only while no close-up or restore runs,
/// the session takes input, the board is idle and the turn has time left.
class UIBattle final : public engine::Component, public BattleScreen {
public:
    static constexpr float TRANSITION_TIME = 0.25f;
    static constexpr float APPLIED_PAUSE = 0.25f;
    static constexpr float BACK_ZOOM = 0.275f;
    static constexpr float HERO_ZOOM = 0.1f;
    static constexpr float ATTACK_REACH = 0.8f;
    static constexpr float BACK_DROP = 0.75f;
    static constexpr int GADGET_NONE = 0;
    static constexpr int GADGET_READY = 1;
    static constexpr int GADGET_CHOSEN = 2;
    static constexpr int SCENARIO_VICTORY = 5;
    static constexpr int SCENARIO_DEFEAT = 6;

    void Initialize(UIScreen& screen);
    UIBattle& SetHideOnAttack(std::initializer_list<std::string_view> paths);
    UIBattle& SetShowOnAttack(std::initializer_list<std::string_view> paths);
    UIBattle& SetHideOnEnding(std::initializer_list<std::string_view> paths);
    void SetUICharacters(UICharacter& charOwned, UICharacter& charRival);
    void SetCloseupComponents(std::string_view pathHolder, std::string_view pathBackimg,
                              std::string_view pathAttackPoint);

    void SetPlaySession(PlaySession& session) override { m_playSession = &session; }
    void OnStartPlay() override;
    void OnGameOver() override;
    void OnSkillCharge(bool isLocal, int charge) override;
    void NetSkillActivate(bool isActive) override;
    void NetGadgetActivate(int index) override;
    void OnAbilityApply(bool isHeroic, bool isLocal) override;
    void OnAbilityFinalize(bool isHeroic, bool applied, bool isLocal) override;

    void OnSkillPressed(int active);
    void OnGadgetPressed(int slot);

    /// Flips a gadget slot between ready and chosen, dropping any other chosen slot; false for a slot that is out
    /// of range or holds no usable gadget.
    static bool UpdateGadgetsStates(DataList& states, int slot);

    bool locked() const { return m_lockTransition; }
    const std::vector<engine::Transform*>& hideOnAttack() const { return m_hideOnAttack; }
    const std::vector<engine::Transform*>& showOnAttack() const { return m_showOnAttack; }

private:
    void FindElements(std::initializer_list<std::string_view> paths, std::vector<engine::Transform*>& list);
    bool IsEnablePressAbility() const;
    void DeactivateGadgets();
    void SetPrompt(int abilityType);
    void StopScene();
    void StartCloseup(int charIdx);
    void StartRestore(bool applied);
    void ResetScene();
    ActorControl* Actor(int side) const;
    engine::Routine CloseupScene(int charIdx);
    engine::Routine RestoreScene(bool applied);

    static void SetGroupVisible(const std::vector<engine::Transform*>& group, bool visible);
    static void SetGroupHeight(const std::vector<engine::Transform*>& group, float scaleY);

    std::vector<engine::Transform*> m_hideOnAttack;
    std::vector<engine::Transform*> m_showOnAttack;
    std::vector<engine::Transform*> m_hideOnEnding;
    engine::RectTransform* m_backImage = nullptr;
    std::array<UICharacter*, 2> m_Heroes{};
    std::array<engine::Transform*, 2> m_heroHolders{};
    // Where the holders stand when no close-up has moved them (their layout puts them there), and whether they do.
    std::array<glm::vec3, 2> m_heroRestPosition{};
    bool m_sceneAtRest = true;
    engine::Transform* m_pointAttack = nullptr;
    PlaySession* m_playSession = nullptr;
    bool m_lockTransition = false;
    engine::RoutineHandle m_sceneRoutine;
};

}  // namespace sevenfold

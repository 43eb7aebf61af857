#pragma once

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/board/field_view.h"
#include "battle/board/grid_items.h"
#include "battle/field/board_pointer.h"
#include "ids/audio_id.h"
#include "ids/popup_id.h"

namespace sevenfold {

class PlaySession;

/// The sounds that the battle plays; silent before the audio driver exists.
class BattleAudio {
public:
    virtual ~BattleAudio() = default;
    /// With `repeatGuard`, a sound already playing is not started again.
    virtual void Sound(AudioID id, bool repeatGuard) = 0;
    virtual void Variant(AudioID id, int variant, float delay) = 0;
    /// Plays the sound after `delay` game seconds; a bundle plays one of its members.
    virtual void SoundDelayed(AudioID id, float delay) = 0;
};

/// What the battle draws with: the board view of a new field, the pointer over it and the heroes' attack signals.
class BattlePresentation {
public:
    virtual ~BattlePresentation() = default;
    virtual std::unique_ptr<IFieldView> CreateFieldView(const std::optional<CellPattern>& pattern) = 0;
    /// The pointer over a view made here; none where there is no pointer.
    virtual const BoardPointer* boardPointer(IFieldView& view) = 0;
    virtual const AttackSignals* attackSignals() = 0;
    virtual BattleAudio& audio() = 0;
};

/// The battle screen's side of a battle (skill and gadget buttons, charges, the end scenario).
class BattleScreen {
public:
    virtual ~BattleScreen() = default;
    virtual void SetPlaySession(PlaySession& session) = 0;
    virtual void OnStartPlay() = 0;
    virtual void OnGameOver() = 0;
    virtual void OnSkillCharge(bool isLocal, int charge) = 0;
    virtual void NetSkillActivate(bool isActive) = 0;
    virtual void NetGadgetActivate(int index) = 0;
    virtual void OnAbilityApply(bool isHeroic, bool isLocal) = 0;
    virtual void OnAbilityFinalize(bool isHeroic, bool applied, bool isLocal) = 0;
};

/// The controller's side of a battle: the opponent found, a battle that cannot go on, the end.
class BattleController {
public:
    virtual ~BattleController() = default;
    virtual void OnNetworkOpponentFound() = 0;
    virtual void OnNetworkPlayError() = 0;
    virtual void OnGameOver(const std::string& opponentUserId) = 0;
};

/// The interface manager's popups and score flyers.
class BattleUi {
public:
    virtual ~BattleUi() = default;
    virtual void ShowPopup(PopupID popup) = 0;
    virtual void HideActivePopup() = 0;
    /// `blue` for the local side's points, red for the opponent's.
    virtual void EmitTextFlyer(std::string_view text, glm::vec3 position, bool blue) = 0;
    virtual void ClearTextFlyer() = 0;
};

/// Everything outside the battle engine that a battle session calls.
struct BattleOutlets {
    BattlePresentation& presentation;
    BattleScreen& screen;
    BattleController& controller;
    BattleUi& ui;
    /// Told when the local side used up a gadget (the inventory counts it and the save store keeps it).
    std::function<void(int gadgetType)> gadgetApplied;
};

}  // namespace sevenfold

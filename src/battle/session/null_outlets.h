#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/board/null_views.h"
#include "battle/session/battle_outlets.h"

namespace sevenfold {

/// The battle's outside world for battles played without a window, sound or interface: the trace tool and tests.
/// It remembers how the last battle ended.
class NullBattleOutlets final : public BattlePresentation,
                                public BattleAudio,
                                public BattleScreen,
                                public BattleController,
                                public BattleUi {
public:
    BattleOutlets outlets() { return {.presentation = *this, .screen = *this, .controller = *this, .ui = *this}; }

    std::unique_ptr<IFieldView> CreateFieldView(const std::optional<CellPattern>&) override {
        if (fieldViews) return fieldViews();
        return std::make_unique<NullFieldView>();
    }
    const BoardPointer* boardPointer(IFieldView&) override { return pointer; }
    const AttackSignals* attackSignals() override { return nullptr; }
    BattleAudio& audio() override { return *this; }

    void Sound(AudioID, bool) override {}
    void Variant(AudioID, int, float) override {}
    void SoundDelayed(AudioID id, float) override {
        if (id == AudioID::SENSEI_MESSAGE) ++senseiMessages;
    }

    void SetPlaySession(PlaySession&) override {}
    void OnStartPlay() override {}
    void OnGameOver() override {}
    void OnSkillCharge(bool, int) override {}
    void NetSkillActivate(bool) override {}
    void NetGadgetActivate(int) override {}
    void OnAbilityApply(bool isHeroic, bool isLocal) override { ++applied[isLocal ? 0 : 1][isHeroic ? 1 : 0]; }
    void OnAbilityFinalize(bool, bool, bool) override {}

    void OnNetworkOpponentFound() override { ++opponentsFound; }
    void OnNetworkPlayError() override { ++playErrors; }
    void OnGameOver(const std::string& opponentUserId) override {
        gameOver = opponentUserId;
        if (onGameOver) onGameOver();
    }

    void ShowPopup(PopupID popup) override { lastPopup = popup; }
    void HideActivePopup() override { lastPopup.reset(); }
    void EmitTextFlyer(std::string_view, glm::vec3, bool) override {}
    void ClearTextFlyer() override {}

    /// Makes the board views instead of silent ones, for watching what a battle shows.
    std::function<std::unique_ptr<IFieldView>()> fieldViews;
    /// The pointer over the board, if the battle is driven by gestures.
    const BoardPointer* pointer = nullptr;
    /// The coach's announcements asked for.
    int senseiMessages = 0;
    /// Abilities applied, by side (0 local) and kind (1 skills).
    int applied[2][2] = {};
    int opponentsFound = 0;
    int playErrors = 0;
    std::optional<std::string> gameOver;
    std::optional<PopupID> lastPopup;
    /// Called when a battle ends, while its board still stands.
    std::function<void()> onGameOver;
};

}  // namespace sevenfold

#pragma once

#include <memory>
#include <optional>

#include "data/values/data_int.h"
#include "presentation/characters/actor_interface.h"
#include "ui/ui_control.h"

namespace sevenfold {

/// Fills a slot of the interface with the animated character that its text value names, taken from the character
/// pool and given back when the name changes or the slot is hidden; its scenario comes from a value or a constant.
/// Optionally the player turns it about its vertical axis by dragging over an area (half a turn for the screen's
/// width); the drag never takes the pointer from other controls.
class UICharacter final : public UIInteractive {
public:
    static constexpr float DEGREES_PER_SCREEN = 180;
    /// How tall a character is in its own units, and how much of its slot's height it fills.
    static constexpr float MODEL_HEIGHT = 1.9f;
    static constexpr float SLOT_FILL = 0.9f;

    UICharacter& SetDataScenario(std::shared_ptr<DataInt> dataValue);
    UICharacter& SetFixedScenario(int scenario);
    UICharacter& SetRotatable(std::string_view pathArea);
    void Duplicate(const UIControl& original) override;

    engine::Object* root() const { return m_root; }
    IActor* actorControl() const { return m_character ? m_character->actor : nullptr; }
    const std::optional<CharacterAsset>& character() const { return m_character; }

    void OnDisable() override;
    void LayoutComplete() override;
    static void Register();

protected:
    void OnInitialize() override;
    void Validate() override;
    void OnPress(UIInputEvent& event) override;
    void OnDrag(UIInputEvent& event) override;
    void OnRelease(UIInputEvent& /*event*/) override { m_pressed = false; }

private:
    void ReturnCharacter();
    void FitToSlot();

    std::optional<CharacterAsset> m_character;
    engine::Object* m_root = nullptr;
    std::shared_ptr<DataInt> m_scenario;
    bool m_rotate = false;
    bool m_pressed = false;
    int m_originX = 0;
    float m_baseRot = 0;
    engine::Object* m_areaRotate = nullptr;
    /// The slot's size that the character was fitted to, and whether the next layout fits it again.
    glm::vec2 m_fitSize{0};
    bool m_fitPending = false;
};

/// A character already placed in a menu's scene, shown in the scenario its integer names.
class UIActorPlaced final : public UIControl {
public:
    static void Register();

protected:
    void OnInitialize() override;
    void Validate() override;

private:
    IActor* m_actor = nullptr;
};

}  // namespace sevenfold

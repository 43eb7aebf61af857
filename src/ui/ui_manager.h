#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stack>
#include <string_view>
#include <vector>

#include "engine/maths/color.h"
#include "engine/scene/component.h"
#include "ui/ui_mode.h"
#include "ui/ui_screen.h"

namespace sevenfold {

class InputProvider;
class LayoutPlace;
class ScreenBackground;
class UIBlackFader;
class UITextFlyer;
class UITooltipView;

/// The root of the interface, on the scene's root object: it owns the screens, the 40 mode slots, the 6 popup slots
/// and the back stack, shows exactly one mode (or none) and at most one active popup over it, and offers the shared
/// services: pointer input, the dimmer, the background, the tooltips and the score flyers. `onModeChange(new, old)`
/// is raised after every completed mode change; its handlers may change the mode again.
class UIManager final : public engine::Component {
public:
    static constexpr int MODE_SLOTS = 40;
    static constexpr int POPUP_SLOTS = 6;
    static constexpr int NO_MODE = MODE_SLOTS;

    using ModeChange = std::function<void(int newMode, int oldMode)>;
    /// The declaration of the screens, run by `Initialize`.
    using Declaration = std::function<void(UIManager&)>;

    UIManager() = default;
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    /// Set in the scene.
    engine::Object* m_root = nullptr;
    LayoutPlace* m_placeGame = nullptr;
    UIBlackFader* m_fader = nullptr;

    UIManager& Initialize(const Declaration& declare);

    UIScreen& CreateScreen(std::string_view path);
    UIMode& AddMode(int modeId);
    UIMode& AddPopup(int popupId);
    UITooltipView& CreateTooltip(std::string_view path, int maxvalue);
    UITextFlyer& CreateTextFlyer(std::string_view path);

    void NextMode(int modeId);
    void SetMode(int modeId);
    void SetMode(int modeId, float delaySecs);
    void ForceMode(int modeId);
    void BackMode();
    void BackDropMode(int modeId);
    bool IsMode(int modeId) const { return m_modeActive == modeId; }
    bool IsMode(std::span<const int> modeIds) const;
    UIMode* GetMode(int modeId);
    int modeActive() const { return m_modeActive; }
    size_t stackSize() const { return m_stackModes.size(); }

    void ShowPopup(int popupId);
    void HideActivePopup();
    bool IsActivePopup() const { return m_popupActive >= 0; }
    int popupActive() const { return m_popupActive; }
    void ShowTooltip(int id);

    void SetOverlapScreen(UIScreen* screen);
    void ResetOverlapScreen();

    LayoutPlace* placeGame() const { return m_placeGame; }
    void EmitTextFlyer(std::string_view text, const glm::vec3& pos, const engine::Color& color);
    void ClearTextFlyer();

    InputProvider* input() const { return m_Input; }
    ScreenBackground* background() const { return m_screenBack; }
    UITooltipView* tooltipView() const { return m_tooltipView; }
    UITextFlyer* textFlyer() const { return m_textFlyer; }
    const std::vector<std::unique_ptr<UIScreen>>& screens() const { return m_Screens; }

    void AddModeChangeHandler(ModeChange handler) { onModeChange.push_back(std::move(handler)); }

    void Remap(const engine::CopyMap& map) override;
    static void Register();

private:
    void SwitchMode(int id);
    void RaiseModeChange(int newMode, int oldMode);
    void ProcessEvent(int eventId, float delay);
    engine::Routine DelayedMode(int modeId, float delaySecs);
    engine::Routine DelayedEvent(int eventId, float delay);
    engine::Object& Root();

    std::vector<std::unique_ptr<UIScreen>> m_Screens;
    std::array<std::optional<UIMode>, MODE_SLOTS> m_Modes;
    std::array<std::optional<UIMode>, POPUP_SLOTS> m_Popups;
    InputProvider* m_Input = nullptr;
    int m_modeActive = NO_MODE;
    std::stack<int, std::vector<int>> m_stackModes;
    int m_popupActive = -1;
    int m_eventPending = -1;
    ScreenBackground* m_screenBack = nullptr;
    UITooltipView* m_tooltipView = nullptr;
    UITextFlyer* m_textFlyer = nullptr;
    std::vector<ModeChange> onModeChange;
};

}  // namespace sevenfold

/*
 * Moves the interface from one mode to the next and lays popups or an overlap screen over it. Mode
 * changes go through `SwitchMode`, which hides the screens the new mode lacks, closes the active
 * popup, fires an event still waiting and then enters the new mode. Its callers differ in how they
 * treat the back stack, and raise the change to the handlers afterwards. `Initialize` makes the
 * input provider before it runs the declaration, since screens join the provider as they are
 * created.
 */
#include "ui/ui_manager.h"

#include "ui/controls/ui_sprite_library.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/scene.h"
#include "ui/input_provider.h"
#include "ui/layout/layout_place.h"
#include "ui/overlays/screen_background.h"
#include "ui/overlays/ui_black_fader.h"
#include "ui/overlays/ui_text_flyer.h"
#include "ui/overlays/ui_tooltip_view.h"
#include "ui/ui_event.h"

namespace sevenfold {

// Without a root set in the scene, the manager's own object takes its place.
engine::Object& UIManager::Root() { return m_root ? *m_root : object(); }

UIManager& UIManager::Initialize(const Declaration& declare) {
    // Emptied together: modes and popups hold bare pointers to the screens owned here.
    m_Screens.clear();
    for (auto& mode : m_Modes) mode.reset();
    for (auto& popup : m_Popups) popup.reset();
    if (m_fader) m_fader->Initialize();
    m_Input = &object().AddComponent<InputProvider>();
    m_Input->Initialize();
    UISpriteLibrary::AssetLibrary::Clear();
    if (declare) declare(*this);
    m_modeActive = NO_MODE;
    m_stackModes = {};
    // Reset before the `NextMode` below, whose switch would otherwise fire an event left waiting
    // from an earlier run.
    m_eventPending = -1;
    engine::Object& back = scene().CreateObject("Background");
    m_screenBack = &back.AddComponent<ScreenBackground>();
    m_screenBack->Create();
    m_popupActive = -1;
    // The active mode is already NO_MODE (40), for which `GetMode` gives null, so nothing goes on
    // the stack. Handlers added by the declaration hear a first change of (40, 40).
    NextMode(NO_MODE);
    return *this;
}

// A missing path is logged and replaced by a new child named by the whole path, so the caller
// still gets a screen. The screens sit behind `unique_ptr`, so references handed out stay valid
// while `m_Screens` grows.
UIScreen& UIManager::CreateScreen(std::string_view path) {
    engine::Object* found = Root().Find(path);
    if (!found) {
        engine::LogError("Missing UI path: {}", path);
        found = &Root().CreateChild(std::string(path));
    }
    auto& screen = m_Screens.emplace_back(std::make_unique<UIScreen>(*found, this));
    if (m_Input) m_Input->AddListener(*screen);
    return *screen;
}

// Valid identifiers are 0 to 39. Others get a shared throwaway mode, wiped on each such call, so
// that chained setup calls still have a target. Adding an identifier again replaces its mode with
// an empty one.
UIMode& UIManager::AddMode(int modeId) {
    if (modeId < 0 || modeId >= MODE_SLOTS) {
        engine::LogError("Invalid mode id {}", modeId);
        static UIMode discarded;
        return discarded = UIMode();
    }
    return m_Modes[size_t(modeId)].emplace();
}

UIMode& UIManager::AddPopup(int popupId) {
    if (popupId < 0 || popupId >= POPUP_SLOTS) {
        engine::LogError("Invalid popup id {}", popupId);
        static UIMode discarded;
        return discarded = UIMode();
    }
    return m_Popups[size_t(popupId)].emplace();
}

UITooltipView& UIManager::CreateTooltip(std::string_view path, int maxvalue) {
    engine::Object* found = Root().Find(path);
    if (!found) {
        engine::LogError("Missing UI path: {}", path);
        found = &Root().CreateChild(std::string(path));
    }
    m_tooltipView = &found->AddComponent<UITooltipView>();
    m_tooltipView->Initialize(Root(), maxvalue);
    return *m_tooltipView;
}

UITextFlyer& UIManager::CreateTextFlyer(std::string_view path) {
    engine::Object& holder = scene().CreateObject("TextFlyer");
    m_textFlyer = &holder.AddComponent<UITextFlyer>();
    m_textFlyer->Create(path);
    return *m_textFlyer;
}

// Null for NO_MODE as well as for a slot never filled; `SwitchMode` treats both as a mode with
// nothing to show.
UIMode* UIManager::GetMode(int modeId) {
    if (modeId < 0 || modeId >= MODE_SLOTS || !m_Modes[size_t(modeId)]) return nullptr;
    return &*m_Modes[size_t(modeId)];
}

bool UIManager::IsMode(std::span<const int> modeIds) const {
    return std::ranges::find(modeIds, m_modeActive) != modeIds.end();
}

// Going from a mode with screens A and B to one with B and C, the visible A and B are marked, B is
// unmarked, A is hidden, and C appears in `Activate`. This pass therefore never hides B.
void UIManager::SwitchMode(int id) {
    for (auto& screen : m_Screens) screen->switchHide = screen->visible();
    m_modeActive = id;
    UIMode* mode = GetMode(id);
    if (mode) {
        for (const auto& entry : mode->screenStates()) entry.screen->switchHide = false;
    }
    for (auto& screen : m_Screens) {
        if (!screen->switchHide) continue;
        screen->visible(false);
        screen->switchHide = false;
    }
    if (m_tooltipView) m_tooltipView->Hide();
    // Must precede `Activate`: closing the popup hides its screens, and the new mode may use one
    // of them.
    HideActivePopup();
    // A delayed event fires early here instead of being lost, before the new mode's event can take
    // the same slot. The slot is emptied first, so a handler that switches the mode again does not
    // fire it twice.
    if (m_eventPending >= 0) {
        const int pending = std::exchange(m_eventPending, -1);
        UIEvent::Invoke(pending, 0);
    }
    if (!mode) return;
    ProcessEvent(mode->entryEventId(), mode->entryEventTime());
    mode->Activate();
    if (m_screenBack) m_screenBack->visible(!mode->hideBackground());
}

// A handler that changes the mode nests a full round inside this one: the handlers after it hear
// the newer change first, then this one.
void UIManager::RaiseModeChange(int newMode, int oldMode) {
    // A handler may add handlers; those hear the next change.
    const size_t count = onModeChange.size();
    for (size_t i = 0; i < count; ++i) onModeChange[i](newMode, oldMode);
}

// Remembers the mode being left: from 3, `NextMode(5)` pushes 3, and `BackMode` returns there. The
// old identifier is read first because `SwitchMode` overwrites it.
void UIManager::NextMode(int modeId) {
    if (GetMode(m_modeActive)) m_stackModes.push(m_modeActive);
    const int old = m_modeActive;
    SwitchMode(modeId);
    RaiseModeChange(modeId, old);
}

// Replaces the active mode and leaves the back stack as it is.
void UIManager::SetMode(int modeId) {
    const int old = m_modeActive;
    SwitchMode(modeId);
    RaiseModeChange(modeId, old);
}

void UIManager::SetMode(int modeId, float delaySecs) { StartRoutine(DelayedMode(modeId, delaySecs)); }

// The active mode is not checked when the wait ends, so a change made meanwhile is replaced too.
engine::Routine UIManager::DelayedMode(int modeId, float delaySecs) {
    co_await engine::Seconds(delaySecs);
    SetMode(modeId);
}

void UIManager::ForceMode(int modeId) {
    m_stackModes = {};
    SetMode(modeId);
}

// The mode being left is not pushed, so there is no way forward again. An empty stack leads to
// mode 0.
void UIManager::BackMode() {
    if (m_stackModes.empty()) {
        engine::LogWarning("BackMode: empty stack");
        ForceMode(0);
        return;
    }
    const int old = m_modeActive;
    const int next = m_stackModes.top();
    m_stackModes.pop();
    SwitchMode(next);
    RaiseModeChange(next, old);
}

// Goes back while skipping `modeId` if it is on top: with 2 below 7, `BackDropMode(7)` lands on 2.
// Only the top entry is looked at; if it was the last one, `BackMode` falls back to mode 0.
void UIManager::BackDropMode(int modeId) {
    if (m_stackModes.empty()) {
        engine::LogWarning("DropMode: empty stack");
        ForceMode(0);
        return;
    }
    if (m_stackModes.top() == modeId) m_stackModes.pop();
    BackMode();
}

// A negative delay fires at once, while a delay of 0 still goes through the routine. Identifiers
// below 0 mean no event.
void UIManager::ProcessEvent(int eventId, float delay) {
    if (eventId < 0) return;
    if (delay < 0) {
        UIEvent::Invoke(eventId, 0);
        return;
    }
    StartRoutine(DelayedEvent(eventId, delay));
}

engine::Routine UIManager::DelayedEvent(int eventId, float delay) {
    m_eventPending = eventId;
    co_await engine::Seconds(delay);
    // Whatever the slot holds now fires: a mode switch may have fired and emptied it already.
    if (m_eventPending >= 0) {
        const int pending = std::exchange(m_eventPending, -1);
        UIEvent::Invoke(pending, 0);
    }
}

void UIManager::ShowPopup(int popupId) {
    if (popupId < 0 || popupId == m_popupActive || popupId >= POPUP_SLOTS || !m_Popups[size_t(popupId)]) return;
    UIMode& popup = *m_Popups[size_t(popupId)];
    ProcessEvent(popup.entryEventId(), popup.entryEventTime());
    popup.Activate();
    m_popupActive = popupId;
    // A popup without screens takes the focus from everything, so that nothing below it reacts.
    static struct : InputListener {
        bool OnPointerDown(int, int) override { return true; }
        bool OnPointerUp(int, int) override { return true; }
        bool OnPointerDrag(int, int) override { return true; }
        bool OnSwipe(InputSwipe) override { return true; }
        bool IsInteractive() const override { return true; }
    } nothing;
    if (m_Input)
        m_Input->SetFocus(popup.GetFirstScreen() ? static_cast<InputListener*>(popup.GetFirstScreen()) : &nothing);
    if (m_fader) m_fader->SetVisible(true);
}

// Without an active popup this returns early and leaves the focus and dimmer of an overlap screen
// alone.
void UIManager::HideActivePopup() {
    if (m_popupActive < 0 || m_popupActive >= POPUP_SLOTS) return;
    if (m_Popups[size_t(m_popupActive)]) m_Popups[size_t(m_popupActive)]->Deactivate();
    m_popupActive = -1;
    ResetOverlapScreen();
}

void UIManager::ShowTooltip(int id) {
    if (m_tooltipView) m_tooltipView->Show(id, {});
}

// Uses the same focus and dimmer as the popups, so the latest call decides who has them.
void UIManager::SetOverlapScreen(UIScreen* screen) {
    if (m_Input) m_Input->SetFocus(screen);
    if (m_fader) m_fader->SetVisible(true);
}

void UIManager::ResetOverlapScreen() {
    if (m_Input) m_Input->SetFocus(nullptr);
    if (m_fader) m_fader->SetVisible(false);
}

void UIManager::EmitTextFlyer(std::string_view text, const glm::vec3& pos, const engine::Color& color) {
    if (m_textFlyer) m_textFlyer->Emit(text, pos, color);
}

void UIManager::ClearTextFlyer() {
    if (m_textFlyer) m_textFlyer->Clear();
}

void UIManager::Remap(const engine::CopyMap& map) {
    map.Remap(m_root);
    map.Remap(m_placeGame);
    map.Remap(m_fader);
}

void UIManager::Register() {
    engine::ComponentTypes::Register<UIManager>("UIManager")
        .Reference("root", &UIManager::m_root)
        .Reference<LayoutPlace>("place-game", &UIManager::m_placeGame)
        .Reference<UIBlackFader>("fader", &UIManager::m_fader);
}

}  // namespace sevenfold

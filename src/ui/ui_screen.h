#pragma once

#include <array>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/scene/object.h"
#include "ui/input_listener.h"
#include "ui/ui_control.h"

namespace sevenfold {

class UIManager;

/// One full-screen canvas of the interface ("Root Canvas/Screen_…"): the unit that modes and popups show and hide.
/// It switches between its declared states without touching controls that stay visible, keeps its interactive
/// controls in input order (equal orders in the order they registered), turns pointer input into control events and
/// maps swipes to UI events. It listens to the input provider from its creation.
class UIScreen final : public InputListener {
public:
    UIScreen(engine::Object& gobj, UIManager* manager);
    UIScreen(const UIScreen&) = delete;
    UIScreen& operator=(const UIScreen&) = delete;

    engine::Object& gameObject() const { return *m_gameObject; }
    UIManager* manager() const { return m_manager; }
    bool visible() const { return m_gameObject->active_in_hierarchy(); }
    void visible(bool value);
    engine::Object* Find(std::string_view path) const { return m_gameObject->Find(path); }

    int DeclareState(std::vector<UIControl*> components);
    void SetState(int stateIndex);

    void AddInteractive(UIInteractive& control);
    bool IsInteractive() const override;
    bool OnPointerDown(int x, int y) override { return PropagateInputAction(InputAction::Press, x, y); }
    bool OnPointerDrag(int x, int y) override { return PropagateInputAction(InputAction::Drag, x, y); }
    bool OnPointerUp(int x, int y) override { return PropagateInputAction(InputAction::Release, x, y); }
    bool PropagateInputAction(InputAction action, int x, int y);

    /// Fires event `controlId` with `controlState`; identifiers below 0 are dropped silently.
    void OnInteraction(int controlId, int controlState);

    void SetSwipeAction(InputSwipe swipe, int actionId, int noticeId);
    bool OnSwipe(InputSwipe swipe) override;

    /// Asks the manager to make this screen the only one with input, with the dimmer, or to end any overlay. While
    /// the overlay lasts the screen stands at the popups' depth, in front of the dimmer.
    void SetOverlapMode(bool activate);

    /// The local depth of the popups on the root canvas: nearer than the board, its effects and the dimmer.
    static constexpr float POPUP_DEPTH = -2000;

    /// Transient mark of the manager's mode switch.
    bool switchHide = false;

private:
    engine::Object* m_gameObject;
    UIManager* m_manager;
    engine::Canvas* m_canvas;
    std::optional<float> m_restingDepth;
    std::set<UIControl*> m_guidedComponents;
    std::vector<std::vector<UIControl*>> m_States;
    std::vector<UIInteractive*> m_Interactive;
    std::optional<std::array<int, size_t(InputSwipe::MAX_VALUE)>> m_SwipeActions;
    std::optional<std::array<int, size_t(InputSwipe::MAX_VALUE)>> m_SwipeNotices;
};

}  // namespace sevenfold

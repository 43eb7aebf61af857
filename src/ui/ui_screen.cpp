/*
 * Shows a screen's controls by state and routes pointer and swipe input from it to its controls
 * and to UI events. Controls named in a declared state become guided, and `SetState` shows or
 * hides only those. Pointer input is turned into one event carrying both screen and world
 * position, which passes along the sorted interactive controls until one captures it. For an
 * overlay the screen moves itself in depth and leaves focus and dimmer to the manager.
 */
#include "ui/ui_screen.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"

namespace sevenfold {

UIScreen::UIScreen(engine::Object& gobj, UIManager* manager)
    : m_gameObject(&gobj), m_manager(manager), m_canvas(gobj.GetComponent<engine::Canvas>()) {
    visible(false);
}

void UIScreen::visible(bool value) {
    m_gameObject->SetActive(value);
    if (m_canvas) m_canvas->enabled(value);
}

// Returns the index that `SetState` takes, 0 for the first state. Null entries are kept in the
// list but skipped.
int UIScreen::DeclareState(std::vector<UIControl*> components) {
    for (UIControl* control : components) {
        if (control) m_guidedComponents.insert(control);
    }
    m_States.push_back(std::move(components));
    return int(m_States.size()) - 1;
}

// With state 0 holding A and B and state 1 holding B and C, going from 0 to 1 hides A, shows C and
// never hides B. An index out of range hides every guided control.
void UIScreen::SetState(int stateIndex) {
    for (UIControl* control : m_guidedComponents) {
        if (control->visible()) control->switchHide = true;
    }
    if (stateIndex >= 0 && stateIndex < int(m_States.size())) {
        for (UIControl* control : m_States[size_t(stateIndex)]) {
            if (!control) continue;
            control->Show();
            control->switchHide = false;
        }
    }
    for (UIControl* control : m_guidedComponents) {
        if (!control->switchHide) continue;
        control->Hide();
        control->switchHide = false;
    }
}

void UIScreen::AddInteractive(UIInteractive& control) {
    m_Interactive.push_back(&control);
    // Stable, so that controls of one input order are asked in the order they were declared.
    std::stable_sort(m_Interactive.begin(), m_Interactive.end(),
                     [](const UIInteractive* a, const UIInteractive* b) { return a->inputOrder() < b->inputOrder(); });
}

bool UIScreen::IsInteractive() const { return m_gameObject->active_in_hierarchy() && !m_Interactive.empty(); }

bool UIScreen::PropagateInputAction(InputAction action, int x, int y) {
    if (!IsInteractive()) return false;
    const auto* camera = engine::OrthographicCamera::main();
    const float plane = m_canvas ? m_canvas->plane_z : engine::Canvas::DEFAULT_PLANE_Z;
    // Without a main camera the screen coordinates themselves serve as world coordinates.
    const glm::vec3 world = camera ? camera->ScreenToWorld({float(x), float(y)}, plane) : glm::vec3(x, y, plane);
    UIInputEvent event(action, x, y, world);
    for (UIInteractive* control : m_Interactive) {
        if (!control->IsInputActive()) continue;
        control->HandleInputAction(event);
        if (event.captured) break;
    }
    return event.captured;
}

void UIScreen::OnInteraction(int controlId, int controlState) {
    if (controlId >= 0) UIEvent::Invoke(controlId, controlState);
}

void UIScreen::SetSwipeAction(InputSwipe swipe, int actionId, int noticeId) {
    // The first call fills both tables with -1, so that `OnSwipe` reports swipes never set as not
    // handled.
    if (!m_SwipeActions) {
        m_SwipeActions.emplace();
        m_SwipeActions->fill(-1);
        m_SwipeNotices.emplace();
        m_SwipeNotices->fill(-1);
    }
    (*m_SwipeActions)[size_t(swipe)] = actionId;
    (*m_SwipeNotices)[size_t(swipe)] = noticeId;
}

bool UIScreen::OnSwipe(InputSwipe swipe) {
    if (!m_SwipeActions || swipe == InputSwipe::MAX_VALUE) return false;
    const int action = (*m_SwipeActions)[size_t(swipe)];
    if (action < 0) return false;
    UIEvent::Invoke(action, (*m_SwipeNotices)[size_t(swipe)]);
    return true;
}

void UIScreen::SetOverlapMode(bool activate) {
    if (!m_manager) return;
    auto& transform = m_gameObject->transform();
    glm::vec3 position = transform.local_position();
    if (activate) {
        // Kept only once: a second activation would otherwise store POPUP_DEPTH as the depth to
        // return to.
        if (!m_restingDepth) m_restingDepth = position.z;
        position.z = POPUP_DEPTH;
        transform.local_position(position);
        m_manager->SetOverlapScreen(this);
    } else {
        if (m_restingDepth) {
            position.z = *m_restingDepth;
            transform.local_position(position);
            m_restingDepth.reset();
        }
        m_manager->ResetOverlapScreen();
    }
}

}  // namespace sevenfold

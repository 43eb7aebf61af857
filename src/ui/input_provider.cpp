/*
 * Turns the pointer's state into press, drag and release calls for the listeners, and into at most
 * one swipe per gesture. Update reads the position and passes it to Offer; if a listener uses any
 * of these calls, m_swipe is cleared and ClassifySwipe does nothing at the release.
 */
#include "ui/input_provider.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/scene.h"

namespace sevenfold {

void InputProvider::Initialize() {
    // The engine's pointer is already the first finger only.
    m_x = INT_MIN;
    m_y = INT_MIN;
    // Listeners added before this call are lost.
    m_Listeners.clear();
    m_swipe = false;
    m_orgX = 0;
    m_orgY = 0;
}

void InputProvider::ReadPosition() {
    const auto position = scene().pointer().position();
    m_x = int(position.x);
    m_y = int(position.y);
}

void InputProvider::Update() {
    const auto& pointer = scene().pointer();
    if (pointer.pressed()) {
        ReadPosition();
        m_swipe = true;
        m_orgX = m_x;
        m_orgY = m_y;
        if (Offer(Call::Down)) m_swipe = false;
    } else if (pointer.held()) {
        const int oldX = m_x;
        const int oldY = m_y;
        ReadPosition();
        // A finger that rests on the same whole pixel sends no drag.
        if (oldX == m_x && oldY == m_y) return;
        if (Offer(Call::Drag)) m_swipe = false;
    } else if (pointer.released()) {
        ReadPosition();
        // The release is offered before the swipe is judged, so a listener that uses it also
        // prevents the swipe.
        if (Offer(Call::Up)) m_swipe = false;
        ClassifySwipe();
    }
}

bool InputProvider::Offer(Call call) {
    auto send = [&](InputListener& listener) {
        switch (call) {
            case Call::Down: return listener.OnPointerDown(m_x, m_y);
            case Call::Drag: return listener.OnPointerDrag(m_x, m_y);
            case Call::Up: return listener.OnPointerUp(m_x, m_y);
        }
        return false;
    };
    // A focused listener gets the input without being asked IsInteractive, and the others get
    // nothing even if it declines.
    if (m_focused) return send(*m_focused);
    // A listener may add listeners or change the focus: the walk goes by index and asks each as it is reached.
    for (size_t i = 0; i < m_Listeners.size(); ++i) {
        if (m_Listeners[i]->IsInteractive() && send(*m_Listeners[i])) return true;
    }
    return false;
}

void InputProvider::ClassifySwipe() {
    if (!m_swipe) return;
    m_swipe = false;
    const int dx = m_x - m_orgX;
    const int dy = m_y - m_orgY;
    const int a = std::abs(dx);
    const int b = std::abs(dy);
    // A device that reports no density is taken to have the usual 160 dots per inch.
    float dpi = scene().screen().dpi;
    // Written as a negation so that a NaN density also falls back to the default.
    if (!(dpi > 0)) dpi = engine::Screen::DEFAULT_DPI;
    // Works in millimetres so that a swipe takes the same finger travel on every density: 60
    // pixels at 160 dpi are 9.5 mm, rounded to 10.
    const float mm = std::nearbyint(float(std::max(a, b)) / dpi * MM_PER_INCH);
    if (mm < float(SWIPE_MM)) return;
    InputSwipe swipe;
    // The longer axis decides, and a tie counts as vertical: 80 right and 80 up is Up.
    if (a > b)
        swipe = dx >= 0 ? InputSwipe::Right : InputSwipe::Left;
    else
        swipe = dy >= 0 ? InputSwipe::Up : InputSwipe::Down;
    if (m_focused) {
        m_focused->OnSwipe(swipe);
        return;
    }
    for (size_t i = 0; i < m_Listeners.size(); ++i) {
        if (m_Listeners[i]->IsInteractive() && m_Listeners[i]->OnSwipe(swipe)) return;
    }
}

}  // namespace sevenfold

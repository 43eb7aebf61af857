#pragma once

#include <climits>
#include <vector>

#include "engine/scene/component.h"
#include "ui/input_listener.h"

namespace sevenfold {

/// The interface's only reader of the pointer. Once a frame it turns the pointer into press, drag and release calls
/// on its listeners, in registration order or to the focused listener alone, and classifies a gesture that nobody
/// used as a swipe of at least `SWIPE_MM` millimetres. A pointer held still costs nothing.
class InputProvider final : public engine::Component {
public:
    static constexpr int SWIPE_MM = 10;
    static constexpr float MM_PER_INCH = 25.4f;

    void Initialize();
    void AddListener(InputListener& listener) { m_Listeners.push_back(&listener); }
    /// Only the manager sets it: a popup or an overlay screen alone receives input while it is set.
    void SetFocus(InputListener* listener) { m_focused = listener; }
    InputListener* focused() const { return m_focused; }

    void Update() override;

private:
    enum class Call { Down, Drag, Up };
    void ReadPosition();
    /// Offers the call to the active listeners; true when one used it, which cancels the swipe.
    bool Offer(Call call);
    void ClassifySwipe();

    int m_x = INT_MIN;
    int m_y = INT_MIN;
    std::vector<InputListener*> m_Listeners;
    InputListener* m_focused = nullptr;
    int m_orgX = 0;
    int m_orgY = 0;
    bool m_swipe = false;
};

}  // namespace sevenfold

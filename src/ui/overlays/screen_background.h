#pragma once

#include "engine/scene/component.h"

namespace sevenfold {

/// The picture behind every screen: the hub's sky over the whole view, on its own canvas far behind the interface.
/// A mode may hide it.
class ScreenBackground final : public engine::Component {
public:
    static constexpr const char* SPRITE = "Illustrations/Backgrounds/Hub";
    /// Behind the screens and the board.
    static constexpr float PLANE_Z = 50;

    void Create();
    bool visible() const { return m_visible; }
    void visible(bool value);

private:
    bool m_visible = true;
};

}  // namespace sevenfold

#pragma once

#include <array>
#include <optional>

#include "engine/render/sprites.h"
#include "engine/scene/component.h"

namespace sevenfold {

/// The splash screen as the player first sees it: the sky, the logo rising into place and the connecting beads.
/// It draws its sprites itself, so it shows before anything else of the interface exists.
class SplashView : public engine::Component {
public:
    void Awake() override;
    void Draw(engine::DrawList& list) override;

    /// Whether the connecting beads show; they give way to the update prompts.
    void connecting(bool shown) { m_connecting = shown; }

private:
    std::optional<engine::Sprite> m_sky;
    std::optional<engine::Sprite> m_logo;
    std::array<std::optional<engine::Sprite>, 3> m_beads;
    std::array<std::optional<engine::Sprite>, 6> m_pieces;
    bool m_connecting = true;
};

}  // namespace sevenfold

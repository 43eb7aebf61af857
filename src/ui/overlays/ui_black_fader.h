#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/component.h"

namespace sevenfold {

/// The dimmer: a full-screen dark layer on its own canvas that fades in behind every popup and overlay and out
/// again, reversing smoothly from wherever it is when asked to turn back. Settled, it costs nothing a frame.
class UIBlackFader final : public engine::Component {
public:
    static constexpr float FADE_SPEED = 5;

    void Initialize();
    void SetVisible(bool visible);
    void SetActive(bool value);

    float opacity() const;
    /// Heading for shown (fading in or shown).
    bool heading_shown() const { return m_delta > 0; }

    void Update() override;
    void Remap(const engine::CopyMap& map) override;
    static void Register();

private:
    void opacity(float value);

    engine::Canvas* m_canvas = nullptr;
    engine::SpriteImage* m_image = nullptr;
    float m_delta = -FADE_SPEED;
};

}  // namespace sevenfold

#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"

namespace sevenfold {

/// Blends the canvas scaler from matching the height (portrait screens of aspect `MIN_ASPECT` and wider) towards
/// matching the width on narrower screens, so that tall phones keep the interface's width.
class CanvasRatioAdapter final : public engine::Component, public engine::RectListener {
public:
    static constexpr float MIN_ASPECT = 0.475f;

    /// The scaler's match for a screen of this width over height.
    static float MatchFor(float aspect);

    void OnEnable() override { Apply(); }
    void OnRectSizeChanged() override { Apply(); }
    static void Register();

private:
    void Apply();
    engine::CanvasScaler* m_Scaler = nullptr;
};

}  // namespace sevenfold

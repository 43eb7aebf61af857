#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"

namespace sevenfold {

/// Shrinks a rectangle that is wider than its anchor span back into it by scaling it uniformly, so that a row of
/// content never spills out of its slot.
class ContentSizeScaler final : public engine::Component, public engine::RectListener {
public:
    void SetDirty();

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectSizeChanged() override { SetDirty(); }
    static void Register();
};

}  // namespace sevenfold

#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"

namespace sevenfold {

/// Keeps a rectangle's top edge clear of a bar above it (whose height is known only once it is laid out), then
/// stops its per-frame work until it is enabled again.
class UIDrivenSize final : public engine::Component {
public:
    /// Set in the scene.
    engine::RectTransform* m_rectTop = nullptr;

    void OnEnable() override;
    void Update() override { Apply(); }
    void Remap(const engine::CopyMap& map) override;
    static void Register();

private:
    void Apply();
};

}  // namespace sevenfold

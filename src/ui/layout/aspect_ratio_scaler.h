#pragma once

#include "engine/scene/camera.h"
#include "engine/scene/component.h"

namespace sevenfold {

/// Widens an object and lifts it as the screen gets wider than the portrait the interface was drawn for, along a
/// cubic blend between the base and the widest settings.
class AspectRatioScaler final : public engine::Component {
public:
    float baseRatio = 0.45f;
    float baseWidth = 535;
    float basePosY = 95;
    float maxRatio = 0.75f;
    float maxWidth = 650;
    float maxPosY = 130;
    /// The main camera unless set.
    engine::OrthographicCamera* m_camera = nullptr;

    void OnEnable() override;
    void Remap(const engine::CopyMap& map) override;
    static void Register();
};

}  // namespace sevenfold

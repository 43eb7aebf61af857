#pragma once

#include "engine/scene/component.h"

namespace sevenfold {

/// Stretches a drawn object (a backdrop outside any canvas) to cover the camera's view along the axes chosen.
class ScreenFitter final : public engine::Component {
public:
    bool fitX = false;
    bool fitY = false;

    void Start() override;
    static void Register();
};

}  // namespace sevenfold

#pragma once

#include "engine/scene/component.h"

namespace sevenfold {

/// Puts an object at a fixed world depth, or at a fixed distance in front of the camera, when it starts.
class UIPlaneZ final : public engine::Component {
public:
    float m_planeZ = 0;
    bool m_fromCamera = false;

    void Start() override;
    static void Register();
};

}  // namespace sevenfold

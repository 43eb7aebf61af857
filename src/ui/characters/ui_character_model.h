#pragma once

#include <glm/vec2.hpp>

#include <string>

#include "engine/scene/component.h"

namespace sevenfold {

/// A character built into a screen's scene from its model (`model`, a resource path), for menus whose characters
/// are part of the scene rather than taken from the character pool. It is made the first time its object is shown
/// and then stands on the bottom edge of its object's rectangle, as tall as the rectangle allows, so that a control
/// finding the character below it can play its scenarios.
class UICharacterModel final : public engine::Component {
public:
    std::string m_model;

    void Awake() override;
    void LayoutComplete() override;
    static void Register();

private:
    void Fit();

    engine::Object* m_character = nullptr;
    glm::vec2 m_fitSize{0};
};

}  // namespace sevenfold

#pragma once

#include <memory>

#include "engine/animation/tinted.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;

/// Draws a mesh at its object's placement in the world, with depth, tinted: a character's body, or with `hull`
/// set its outline. The mesh is shared by every copy of the object.
class MeshRenderer : public Component, public Tinted {
public:
    std::shared_ptr<const Mesh> mesh;
    Material material = Material::Toon;
    Color color;
    /// Draws the back faces pushed out by this many model units: an outline hull.
    float hull = 0;

    Color tint() const override { return color; }
    void tint(const Color& value) override { color = value; }

    void Draw(DrawList& list) override;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/scene/component.h"

namespace sevenfold {

/// Spreads a second set of texture coordinates flat over its graphic: every vertex gets its place within the
/// bounds of all the graphic's vertices, (0, 0) at the lower left to (1, 1) at the upper right, whenever the graphic
/// makes its mesh. A sliced button's many quads then read as one surface to a shading such as the sheen. A graphic
/// without width or height gets none.
class UIFlatMap final : public engine::Component, public engine::MeshModifier {
public:
    void ModifyMesh(std::vector<engine::CanvasVertex>& vertices) override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }

    static void Register();

private:
    void Refresh() const;
};

}  // namespace sevenfold

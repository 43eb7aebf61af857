/*
 * Writes normalised positions into the second texture coordinates in two passes: one finds the
 * bounds, the other divides by them.
 */
#include "ui/layout/ui_flat_map.h"

#include <glm/common.hpp>

#include <limits>

#include "engine/scene/component_types.h"

namespace sevenfold {

void UIFlatMap::ModifyMesh(std::vector<engine::CanvasVertex>& vertices) {
    glm::vec2 lo(std::numeric_limits<float>::max());
    glm::vec2 hi(std::numeric_limits<float>::lowest());
    for (const engine::CanvasVertex& vertex : vertices) {
        lo = glm::min(lo, vertex.position);
        hi = glm::max(hi, vertex.position);
    }
    const glm::vec2 span = hi - lo;
    // Guards the division, and an empty mesh whose bounds were never set. With x from 10 to 30, a
    // vertex at 15 gets 0.25.
    if (vertices.empty() || span.x <= 0 || span.y <= 0) return;
    for (engine::CanvasVertex& vertex : vertices) vertex.uv2 = (vertex.position - lo) / span;
}

// The graphic makes its mesh again, with or without this map.
void UIFlatMap::Refresh() const {
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->SetVerticesDirty();
}

void UIFlatMap::Register() { engine::ComponentTypes::Register<UIFlatMap>("UIFlatMap"); }

}  // namespace sevenfold

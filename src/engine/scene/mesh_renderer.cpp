/*
 * Adds one entry to the draw list per call, or none without a mesh or with an alpha of zero or
 * less.
 */
#include "engine/scene/mesh_renderer.h"

#include "engine/scene/object.h"

namespace engine {

void MeshRenderer::Draw(DrawList& list) {
    if (!mesh || color.a <= 0) return;
    list.Add(MeshDraw{.mesh = mesh.get(),
                      .transform = object().transform().local_to_world(),
                      .tint = color.vec4(),
                      .material = material,
                      .hull = hull});
}

}  // namespace engine

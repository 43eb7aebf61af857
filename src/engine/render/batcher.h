#pragma once

#include "engine/render/batch.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Turns a draw list into batches: neighbouring quads and glyphs that share their sprite page, glyph page and clip
/// become one draw call. The stacks keep their storage, so a warm frame allocates nothing.
class Batcher {
public:
    /// `aspect` is the picture's width over its height.
    void Build(const DrawList& list, float aspect, BatchedFrame& frame);

private:
    struct ClipState {
        bool clipped;
        glm::vec2 min;
        glm::vec2 max;
    };

    void AddQuad(const Quad& quad, BatchedFrame& frame);
    void AddText(const TextRun& run, BatchedFrame& frame);
    Batch& Open(FlatMode mode, TextureId texture, BatchedFrame& frame);
    glm::vec4 ClipInDevice() const;

    std::vector<ClipState> m_clips;
    std::vector<float> m_opacities;
    glm::mat4 m_view_projection{1};
};

/// The camera's projection for a picture of the given shape: x right, y up, smaller z nearer.
glm::mat4 ViewProjection(const Camera& camera, float aspect);

}  // namespace engine

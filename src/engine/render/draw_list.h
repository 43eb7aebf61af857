#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Mesh;
class TextLayout;

/// A texture as the renderer knows it: an atlas page, a font page or a dynamic image (see textures.h). 0 is a
/// plain white texel, for untextured quads.
using TextureId = uint32_t;
inline constexpr TextureId WHITE_TEXTURE = 0;

/// How a quad's colour meets what is below it. Colours are straight (not premultiplied) alpha.
enum class Blend : uint8_t {
    Normal,
    Additive,
};

/// What a quad's fragments make of their texel beyond tinting it. Both read the second texture coordinate, so a
/// quad of either still batches with plain sprites of its page.
enum class Shading : uint8_t {
    Plain,
    /// A streak of light sweeps across now and then, placed by `uv2` spread over a whole graphic (0 to 1 each way),
    /// so that it crosses the many quads of a sliced image as one.
    Sheen,
    /// The light breathes, its phase offset by `uv2.x` (0 to 1), so that neighbouring glows do not pulse as one.
    Glow,
};

/// One corner of a quad. `uv` has v = 0 at the top row of the texture image; `color` multiplies the texel. `uv2`
/// is a second set of coordinates that only the quad's `Shading` reads.
struct QuadVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color{1, 1, 1, 1};
    glm::vec2 uv2{0, 0};
};

/// A textured quad in world space, corners in the order bottom left, bottom right, top right, top left. Sliced and
/// filled images are several quads; a corner may repeat another to make a triangle.
struct Quad {
    std::array<QuadVertex, 4> corners;
    TextureId texture = WHITE_TEXTURE;
    Blend blend = Blend::Normal;
    Shading shading = Shading::Plain;

    /// An axis-aligned rectangle from `min` to `max` at depth `z`, showing the texture rectangle `uv`
    /// (u left, v bottom, u right, v top: a sprite's `uv`) tinted by `color`.
    static Quad Rect(glm::vec2 min, glm::vec2 max, float z, glm::vec4 uv, glm::vec4 color,
                     TextureId texture = WHITE_TEXTURE) {
        return {.corners = {{{{min.x, min.y, z}, {uv.x, uv.y}, color},
                             {{max.x, min.y, z}, {uv.z, uv.y}, color},
                             {{max.x, max.y, z}, {uv.z, uv.w}, color},
                             {{min.x, max.y, z}, {uv.x, uv.w}, color}}},
                .texture = texture};
    }
};

/// A laid-out text (text_layout.h) placed in the world. The layout is in its own units with y growing downwards
/// from its top-left corner; `origin` is where that corner goes and `scale` is world units per layout unit. The
/// fill runs from `color` at the top of each line to `color_bottom` at its foot; colour tags in the text replace
/// both. Outline and shadow come from the same glyph texture and are given as fractions of the font size.
struct TextRun {
    const TextLayout* layout = nullptr;
    glm::vec3 origin{0, 0, 0};
    float scale = 1;
    glm::vec4 color{1, 1, 1, 1};
    glm::vec4 color_bottom{1, 1, 1, 1};
    glm::vec4 outline_color{0, 0, 0, 0};
    float outline = 0;
    glm::vec4 shadow_color{0, 0, 0, 0};
    float shadow = 0;
    /// Glyphs drawn from the start, for typing effects; negative draws them all.
    int visible_glyphs = -1;
};

/// Materials for meshes. Meshes are drawn with depth, so they sort among themselves by the depth buffer.
enum class Material : uint8_t {
    /// Lit in two steps with a cool rim, coloured by the vertex colours.
    Toon,
    /// Vertex colours as they are, unlit: eyes, glints, outline hulls.
    Unlit,
};

/// A mesh (mesh.h) drawn with `transform` from its model space to the world, tinted by `tint`.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    glm::mat4 transform{1};
    glm::vec4 tint{1, 1, 1, 1};
    Material material = Material::Toon;
    /// Draws the back faces only, pushed out along the outline directions by this many model units and coloured
    /// by `tint`, lifted by the square of the vertex colours times `hull_shade`: an outline hull.
    float hull = 0;
    glm::vec3 hull_shade{0};
    /// Moves the drawing this far away from the viewer (negative: towards them), in world units: a hull sinks back
    /// so that it shows only around the silhouette, a decal comes forward onto its surface.
    float depth = 0;
    /// Drawn over what is there without writing depth: paint on a surface drawn before it.
    bool decal = false;
    /// The placements of a skinned mesh's joints in model space, kept alive by the drawer until the frame is
    /// rendered (at most `MAX_JOINTS`); empty for a plain mesh.
    std::span<const glm::mat4> joints;
    /// A range of the mesh's indices; a count of 0 draws them all.
    uint32_t first_index = 0;
    uint32_t index_count = 0;
    /// A sphere in view space (centre, radius) whose shadow falls on the vertices marked for it: the head's.
    glm::vec4 shadow{0};

    static constexpr size_t MAX_JOINTS = 24;
};

/// The one orthographic camera of the board and interface world. `half_height` world units lie between the
/// centre and the top edge of the picture; the width follows from the picture's shape.
struct Camera {
    glm::vec2 center{0, 0};
    float half_height = 7.2F;
    float near = -100;
    float far = 100;
};

/// What is drawn in one frame, in order: the scene writes it, the renderer reads it. Quads and text are drawn in
/// the order added (painter's order); meshes also test and write depth. Clips and opacity nest: a pushed clip
/// rectangle (world space, axis-aligned) is intersected with the enclosing ones, and a pushed opacity multiplies
/// every alpha until it is popped. The list keeps its storage between frames, so a warm frame allocates nothing.
class DrawList {
public:
    enum class Kind : uint8_t { Quad, Text, Mesh, PushClip, PopClip, PushOpacity, PopOpacity };
    struct Command {
        Kind kind;
        uint32_t index;  // into the list of its kind; unused by the pops
    };
    struct Clip {
        glm::vec2 min;
        glm::vec2 max;
    };

    Camera camera;
    glm::vec4 background{0, 0, 0, 1};
    /// The game time of the frame in seconds, which animated shadings follow.
    double time = 0;

    void Clear() {
        m_commands.clear();
        m_quads.clear();
        m_texts.clear();
        m_meshes.clear();
        m_clips.clear();
        m_opacities.clear();
    }

    void Add(const Quad& quad) { Push(Kind::Quad, m_quads, quad); }
    void Add(const TextRun& text) { Push(Kind::Text, m_texts, text); }
    void Add(const MeshDraw& mesh) { Push(Kind::Mesh, m_meshes, mesh); }
    void PushClip(glm::vec2 min, glm::vec2 max) { Push(Kind::PushClip, m_clips, Clip{min, max}); }
    void PopClip() { m_commands.push_back({Kind::PopClip, 0}); }
    void PushOpacity(float alpha) { Push(Kind::PushOpacity, m_opacities, alpha); }
    void PopOpacity() { m_commands.push_back({Kind::PopOpacity, 0}); }

    std::span<const Command> commands() const { return m_commands; }
    const Quad& quad(uint32_t index) const { return m_quads[index]; }
    const TextRun& text(uint32_t index) const { return m_texts[index]; }
    const MeshDraw& mesh(uint32_t index) const { return m_meshes[index]; }
    const Clip& clip(uint32_t index) const { return m_clips[index]; }
    float opacity(uint32_t index) const { return m_opacities[index]; }
    size_t quad_count() const { return m_quads.size(); }

private:
    template <typename T>
    void Push(Kind kind, std::vector<T>& list, const T& item) {
        m_commands.push_back({kind, static_cast<uint32_t>(list.size())});
        list.push_back(item);
    }

    std::vector<Command> m_commands;
    std::vector<Quad> m_quads;
    std::vector<TextRun> m_texts;
    std::vector<MeshDraw> m_meshes;
    std::vector<Clip> m_clips;
    std::vector<float> m_opacities;
};

}  // namespace engine

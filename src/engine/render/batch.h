#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// What a flat vertex belongs to. Sprites and glyphs share one program, so that a label on a button does not end
/// the button's batch.
enum class FlatMode : uint8_t { Sprite, AdditiveSprite, Glyph };

/// One vertex of the flat (sprite and text) geometry. Colours are premultiplied RGBA bytes. For glyphs, `outline`
/// is the outline's width in the glyph texture's distance units and `outline_color` its colour; a sheen's sprite
/// holds its graphic's width over its height in `outline`, and other sprites leave both unused. `mode` is a `FlatMode`
/// and `shading` a `Shading` as floats, as the vertex shader reads them; `u2`, `v2` are the second texture coordinates
/// that the shadings read.
struct FlatVertex {
    float x, y, z;
    float u, v;
    float u2, v2;
    uint32_t color;
    uint32_t outline_color;
    float outline;
    float mode;
    float shading;
};

enum class Program : uint8_t { Flat, Toon, Unlit };

/// The animated shadings' periods all divide this many seconds, so that wrapping the time is never seen.
inline constexpr double SHADING_TIME_WRAP = 960;

/// A batch's texture slot that nothing in it has used yet.
inline constexpr TextureId UNUSED_TEXTURE = UINT32_MAX;

/// A run of geometry that the GPU draws with one call: same program, textures and clip. Flat batches have a sprite
/// texture and a glyph texture. Mesh batches draw one mesh and use `mesh`, `transform`, `tint` and `hull` in place
/// of the index range.
struct Batch {
    Program program = Program::Flat;
    TextureId texture = UNUSED_TEXTURE;
    TextureId glyphs = UNUSED_TEXTURE;
    bool clipped = false;
    glm::vec4 clip{0};  // left, bottom, right, top in normalised device coordinates
    uint32_t first_index = 0;
    uint32_t index_count = 0;
    const Mesh* mesh = nullptr;
    glm::mat4 transform{1};
    glm::vec4 tint{1};
    float hull = 0;
    glm::vec3 hull_shade{0};
    float depth = 0;
    bool decal = false;
    std::span<const glm::mat4> joints;
    uint32_t mesh_first = 0;
    uint32_t mesh_count = 0;
    glm::vec4 shadow{0};
};

/// A frame made ready for the GPU: the flat geometry of the whole frame and its batches in drawing order.
struct BatchedFrame {
    glm::mat4 view_projection{1};
    glm::vec4 background{0, 0, 0, 1};
    /// The draw list's time, wrapped into a range that a float holds to the millisecond (`SHADING_TIME_WRAP`).
    float time = 0;
    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

}  // namespace engine

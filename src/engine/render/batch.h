#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// One vertex of the flat (sprite and text) geometry. Colours are premultiplied RGBA bytes. For text, `outline`
/// is the outline's width in the glyph texture's distance units and `outline_color` its colour; sprites leave
/// them unused. A vertex with `additive` set adds its colour instead of covering.
struct FlatVertex {
    float x, y, z;
    float u, v;
    uint32_t color;
    uint32_t outline_color;
    float outline;
    float additive;
};

enum class Program : uint8_t { Sprite, Text, Toon, Unlit };

/// A run of geometry that the GPU draws with one call: same program, texture and clip. Mesh batches draw one
/// mesh and use `mesh`, `transform`, `tint` and `hull` in place of the index range.
struct Batch {
    Program program = Program::Sprite;
    TextureId texture = WHITE_TEXTURE;
    bool clipped = false;
    glm::vec4 clip{0};  // left, bottom, right, top in normalised device coordinates
    uint32_t first_index = 0;
    uint32_t index_count = 0;
    const Mesh* mesh = nullptr;
    glm::mat4 transform{1};
    glm::vec4 tint{1};
    float hull = 0;
};

/// A frame made ready for the GPU: the flat geometry of the whole frame and its batches in drawing order.
struct BatchedFrame {
    glm::mat4 view_projection{1};
    glm::vec4 background{0, 0, 0, 1};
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

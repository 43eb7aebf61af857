#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

/// One corner of a mesh, in model space. A skinned mesh names the joint that carries each vertex; a plain mesh
/// leaves it at 0. Outline hulls grow along `outline` (the normal of the shape's smooth core, so that a hard edge
/// still gets an unbroken outline), or along the normal where it is zero.
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color{1};
    glm::vec3 outline{0};
    float joint = 0;
    /// How the surface is finished: gloss (a hard glint), glow (unlit), outline width (0 leaves it out of the
    /// hulls), and whether it lies in the head's shadow.
    glm::vec4 finish{0, 0, 1, 0};
};

/// Triangles in model space with vertex colours, drawn with depth (`MeshDraw`). The renderer keeps a GPU copy
/// and makes it again after `Changed`; a destroyed mesh's copy is released with the next frame.
class Mesh {
public:
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    /// Call after changing the vertices or indices.
    void Changed() { ++m_revision; }

    uint64_t id() const { return m_id; }
    uint32_t revision() const { return m_revision; }

    /// The ids of the meshes destroyed since the last call; the renderer frees their GPU copies.
    static std::vector<uint64_t> TakeReleased();

private:
    uint64_t m_id;
    uint32_t m_revision = 0;
};

}  // namespace engine

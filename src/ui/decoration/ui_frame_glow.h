#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/render/sprites.h"

namespace sevenfold {

/// A glowing rounded frame around its rectangle: a ring of four corner arcs of `m_smooth` points each, from the
/// inner distance `m_round` out to `m_round + m_width`, the glow sprite running from its bottom (inside) to its top
/// (outside) and adding its light. Each rebuild draws a new seed into every vertex's second texture coordinate, so
/// that frames side by side breathe out of step. Without a sprite it glows in its plain colour.
class UIFrameGlow final : public engine::Graphic {
public:
    static constexpr int SMOOTH = 8;
    static constexpr int CORNERS = 4;

    UIFrameGlow();

    std::string m_Texture;
    float m_width = 10;
    float m_round = 0;
    int m_smooth = SMOOTH;

    size_t vertex_count() const { return m_verts.size(); }
    size_t triangle_count() const { return m_tris.size() / 3; }
    const std::vector<engine::CanvasVertex>& vertices() const { return m_verts; }
    float seed() const { return m_rndSeed; }
    static void Register();

protected:
    void Populate(std::vector<engine::CanvasVertex>& vertices) override;
    engine::TextureId texture() const override { return mainTexture(); }

private:
    engine::TextureId mainTexture() const;
    void Ring(float distance, float v);
    const std::optional<engine::Sprite>& Sprite() const;

    std::vector<engine::CanvasVertex> m_verts;
    std::vector<uint32_t> m_tris;
    std::array<float, 4> m_corners{};
    float m_rndSeed = 0;
    mutable std::optional<engine::Sprite> m_sprite;
    mutable std::string m_spriteFor;
};

}  // namespace sevenfold

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/render/sprites.h"

namespace sevenfold {

/// A glowing rounded frame around its rectangle: a ring of four corner arcs of `SMOOTH` points each, from the
/// inner distance `m_round` out to `m_round + m_width`, the glow sprite running from its bottom (inside) to its top
/// (outside). Without a sprite it glows in its plain colour.
class UIFrameGlow final : public engine::Graphic {
public:
    static constexpr int SMOOTH = 8;
    static constexpr int CORNERS = 4;
    static constexpr int POINTS = CORNERS * SMOOTH;

    std::string m_Texture;
    float m_width = 10;
    float m_round = 0;

    size_t vertex_count() const { return m_verts.size(); }
    static void Register();

protected:
    void Populate(std::vector<engine::CanvasVertex>& vertices) override;
    engine::TextureId texture() const override;

private:
    void Ring(float distance, float v);
    const std::optional<engine::Sprite>& Sprite() const;

    std::vector<engine::CanvasVertex> m_verts;
    std::array<float, 4> m_corners{};
    mutable std::optional<engine::Sprite> m_sprite;
    mutable std::string m_spriteFor;
};

}  // namespace sevenfold

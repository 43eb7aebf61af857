#include "ui/decoration/ui_frame_glow.h"

#include <algorithm>
#include <cmath>

#include "engine/maths/maths.h"
#include "engine/scene/component_types.h"

namespace sevenfold {
namespace {

struct Corner {
    int x;  // 0: the left side, 1: the right
    int y;  // 0: the bottom, 1: the top
    float start;
};

// Bottom left, top left, top right, bottom right: the ring runs clockwise from the bottom.
constexpr std::array<Corner, UIFrameGlow::CORNERS> ARCS = {{
    {.x = 0, .y = 0, .start = 270},
    {.x = 0, .y = 1, .start = 180},
    {.x = 1, .y = 1, .start = 90},
    {.x = 1, .y = 0, .start = 0},
}};

}  // namespace

const std::optional<engine::Sprite>& UIFrameGlow::Sprite() const {
    if (m_spriteFor != m_Texture) {
        m_spriteFor = m_Texture;
        m_sprite = m_Texture.empty() ? std::nullopt : engine::Sprites::Find(m_Texture);
    }
    return m_sprite;
}

engine::TextureId UIFrameGlow::texture() const {
    const auto& sprite = Sprite();
    return sprite ? sprite->texture : engine::WHITE_TEXTURE;
}

void UIFrameGlow::Ring(float distance, float v) {
    const auto& sprite = Sprite();
    const glm::vec4 uv = sprite ? sprite->uv : glm::vec4(0, 0, 1, 1);
    // The band is even across, so the middle of the sprite's width serves every point.
    const glm::vec2 texel{(uv.x + uv.z) * 0.5f, engine::LerpUnclamped(uv.y, uv.w, v)};
    for (const Corner& arc : ARCS) {
        const float cx = arc.x == 0 ? m_corners[0] + m_round : m_corners[2] - m_round;
        const float cy = arc.y == 0 ? m_corners[1] + m_round : m_corners[3] - m_round;
        for (int k = 0; k < SMOOTH; ++k) {
            const float f = float(k) / float(SMOOTH - 1);
            const float angle = (arc.start - 90 * f) * engine::PI / 180;
            m_verts.push_back({.position = {cx + distance * std::cos(angle), cy + distance * std::sin(angle)},
                               .uv = texel,
                               .color = m_color});
        }
    }
}

void UIFrameGlow::Populate(std::vector<engine::CanvasVertex>& vertices) {
    m_verts.clear();
    m_round = std::max(m_round, 0.0f);
    const engine::Rect area = rect();
    m_corners = {area.min().x, area.min().y, area.max().x, area.max().y};
    Ring(m_round, 0);
    Ring(m_round + m_width, 1);
    // One quad between each pair of neighbouring points of the two rings.
    for (int i = 0; i < POINTS; ++i) {
        const int j = (i + 1) % POINTS;
        vertices.push_back(m_verts[size_t(i)]);
        vertices.push_back(m_verts[size_t(POINTS + i)]);
        vertices.push_back(m_verts[size_t(POINTS + j)]);
        vertices.push_back(m_verts[size_t(j)]);
    }
}

void UIFrameGlow::Register() {
    engine::ComponentTypes::Register<UIFrameGlow>("UIFrameGlow")
        .Property("texture", &UIFrameGlow::m_Texture)
        .Property("width", &UIFrameGlow::m_width)
        .Property("round", &UIFrameGlow::m_round)
        .Property("color", [](UIFrameGlow& glow, std::string_view text) {
            const auto color = engine::Color::Parse(text);
            if (color) glow.color(*color);
            return color.has_value();
        });
}

}  // namespace sevenfold

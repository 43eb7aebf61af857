#include "ui/decoration/ui_frame_glow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/host.h"
#include "engine/maths/maths.h"
#include "engine/scene/component_types.h"

namespace sevenfold {
namespace {

struct Corner {
    int x;  // 0: the left side, 1: the right
    int y;  // 0: the bottom, 1: the top
    float start;
    float u_from;
    float u_to;
};

// Bottom left, top left, top right, bottom right: the ring runs clockwise from the bottom. Along each side the
// texture runs once across, its ends turning the corners.
constexpr std::array<Corner, UIFrameGlow::CORNERS> ARCS = {{
    {.x = 0, .y = 0, .start = 270, .u_from = 1.2f, .u_to = 1.0f},
    {.x = 0, .y = 1, .start = 180, .u_from = 0.0f, .u_to = 0.2f},
    {.x = 1, .y = 1, .start = 90, .u_from = 1.2f, .u_to = 1.0f},
    {.x = 1, .y = 0, .start = 0, .u_from = 0.0f, .u_to = 0.2f},
}};

constexpr float QUARTER_TURN = 90;
constexpr float DEGREES = engine::PI / 180;

}  // namespace

UIFrameGlow::UIFrameGlow() {
    blend = engine::Blend::Additive;
    shading = engine::Shading::Glow;
}

const std::optional<engine::Sprite>& UIFrameGlow::Sprite() const {
    if (m_spriteFor != m_Texture) {
        m_spriteFor = m_Texture;
        m_sprite = m_Texture.empty() ? std::nullopt : engine::Sprites::Find(m_Texture);
    }
    return m_sprite;
}

// Graphics here carry no material of their own, so the sprite or else the plain white texel.
engine::TextureId UIFrameGlow::mainTexture() const {
    const auto& sprite = Sprite();
    return sprite ? sprite->texture : engine::WHITE_TEXTURE;
}

void UIFrameGlow::Ring(float distance, float v) {
    const auto& sprite = Sprite();
    const glm::vec4 uv = sprite ? sprite->uv : glm::vec4(0, 0, 1, 1);
    // A sprite is a cut of an atlas page and cannot repeat, so the run past its right edge holds at that edge.
    const auto texel = [&](float u) {
        return glm::vec2{engine::LerpUnclamped(uv.x, uv.z, std::clamp(u, 0.0f, 1.0f)),
                         engine::LerpUnclamped(uv.y, uv.w, v)};
    };
    for (const Corner& arc : ARCS) {
        const float cx = arc.x == 0 ? m_corners[0] + m_round : m_corners[2] - m_round;
        const float cy = arc.y == 0 ? m_corners[1] + m_round : m_corners[3] - m_round;
        for (int k = 0; k < m_smooth; ++k) {
            const float f = float(k) / float(m_smooth - 1);
            const float angle = (arc.start - QUARTER_TURN * f) * DEGREES;
            m_verts.push_back({.position = {cx + distance * std::cos(angle), cy + distance * std::sin(angle)},
                               .uv = texel(arc.u_from + (arc.u_to - arc.u_from) * f),
                               .color = m_color,
                               .uv2 = {m_rndSeed, 0}});
        }
    }
}

void UIFrameGlow::Populate(std::vector<engine::CanvasVertex>& vertices) {
    m_verts.clear();
    m_tris.clear();
    m_round = std::max(m_round, 0.0f);
    m_smooth = SMOOTH;
    m_rndSeed = engine::Host::exists() ? engine::Host::current().random().Value() : 0.0f;
    const engine::Rect area = rect();
    m_corners = {area.min().x, area.min().y, area.max().x, area.max().y};
    Ring(m_round, 0);
    Ring(m_round + m_width, 1);
    const auto points = uint32_t(CORNERS * m_smooth);
    for (uint32_t i = 0; i < points; ++i) {
        const uint32_t j = (i + 1) % points;
        for (const uint32_t index : {i, points + i, points + j, i, points + j, j}) m_tris.push_back(index);
    }
    // The canvas draws quads, split as (0, 1, 2) and (0, 2, 3): each pair of triangles above is one.
    for (size_t at = 0; at + 5 < m_tris.size(); at += 6) {
        for (const size_t corner : {at, at + 1, at + 2, at + 5}) vertices.push_back(m_verts[m_tris[corner]]);
    }
}

void UIFrameGlow::Register() {
    engine::ComponentTypes::Register<UIFrameGlow>("UIFrameGlow")
        .Property("texture", &UIFrameGlow::m_Texture)
        .Property("width", &UIFrameGlow::m_width)
        .Property("round", &UIFrameGlow::m_round)
        .Property("additive",
                  [](UIFrameGlow& glow, std::string_view text) {
                      const auto value = engine::property_text::Bool(text);
                      if (value) glow.blend = *value ? engine::Blend::Additive : engine::Blend::Normal;
                      return value.has_value();
                  })
        .Property("color", [](UIFrameGlow& glow, std::string_view text) {
            const auto color = engine::Color::Parse(text);
            if (color) glow.color(*color);
            return color.has_value();
        });
}

}  // namespace sevenfold

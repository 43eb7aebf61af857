/*
 * Draws the splash screen as plain quads whose motion is computed afresh from the host's clock, so
 * nothing is carried from one frame to the next. Awake looks up the sprites once, and Draw skips
 * those that weren't found. The sky is added first, then the floating pieces, the logo and, while
 * connecting is on, the beads. AddSprite turns pixel sizes into world units and does the rotation.
 */
#include "app/splash_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/host.h"
#include "engine/render/draw_list.h"

namespace sevenfold {

namespace {

// Sprites are drawn for an interface 720 units across, and the world is 7.2 units across.
constexpr float UNITS_PER_PIXEL = 0.01F;
// Positions are in world units around the centre of the screen, with y pointing up.
constexpr float LOGO_Y = 2.3F;
constexpr float BEADS_Y = -4.6F;
constexpr float BEAD_SPACING = 0.72F;
constexpr float RISE_SECONDS = 0.45F;
constexpr float RISE_DISTANCE = 0.5F;
constexpr float BOB_HEIGHT = 0.06F;
constexpr float BOB_SECONDS = 3.2F;
constexpr float BEAD_HOP = 0.28F;
constexpr float BEAD_CYCLE = 1.2F;
constexpr float BEAD_DELAY = 0.16F;
constexpr float BEAD_HOP_SHARE = 0.4F;  // of the cycle that a bead spends in the air
constexpr glm::vec4 WHITE{1, 1, 1, 1};

// Pieces of the board float around the logo, each bobbing and swaying on a beat of its own.
struct FloatingPiece {
    const char* sprite;
    glm::vec2 position;
    float scale;
    float angle;  // degrees
    float phase;  // of the bob, in cycles
};

// clang-format off
constexpr std::array<FloatingPiece, 6> FLOATING_PIECES{{
    {.sprite = "Pieces/piece_rhomb",    .position = {-2.65F, 5.45F}, .scale = 0.95F, .angle = -16, .phase = 0.0F},
    {.sprite = "Pieces/piece_triangle", .position = {2.75F, 5.7F},   .scale = 0.85F, .angle = 12,  .phase = 0.35F},
    {.sprite = "Pieces/piece_circle",   .position = {-2.95F, 3.05F}, .scale = 0.9F,  .angle = 0,   .phase = 0.6F},
    {.sprite = "Pieces/piece_square",   .position = {2.95F, 3.3F},   .scale = 0.95F, .angle = 10,  .phase = 0.15F},
    {.sprite = "Pieces/piece_penta",    .position = {-2.0F, -0.75F}, .scale = 0.75F, .angle = -8,  .phase = 0.8F},
    {.sprite = "Pieces/piece_star",     .position = {2.05F, -1.05F}, .scale = 0.8F,  .angle = 14,  .phase = 0.45F},
}};
// clang-format on
constexpr float PIECE_BOB = 0.12F;
constexpr float PIECE_SWAY = 5;  // degrees
constexpr float PIECE_SECONDS = 2.6F;

// Back-overshooting ease out: arrives a little past its end and settles.
float EaseOutBack(float t) {
    // Sets how far it overshoots. The curve is 0 at t = 0 and 1 at t = 1, but passes its end on
    // the way: t = 0.5 gives about 1.09.
    constexpr float OVERSHOOT = 1.70158F;
    const float u = t - 1;
    return 1 + (OVERSHOOT + 1) * u * u * u + OVERSHOOT * u * u;
}

void AddSprite(engine::DrawList& list, const engine::Sprite& sprite, glm::vec2 center, float scale, glm::vec4 color,
               float degrees = 0) {
    // A sprite 100 pixels wide at scale 1 is 1 unit across, so half is 0.5.
    const glm::vec2 half = sprite.size * UNITS_PER_PIXEL * scale / 2.0F;
    engine::Quad quad = engine::Quad::Rect(center - half, center + half, 0, sprite.uv, color, sprite.texture);
    if (degrees != 0) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const glm::vec2 x_axis(std::cos(radians), std::sin(radians));
        // The x axis turned by a quarter, so each corner rotates about the centre and keeps its
        // distance from it.
        const glm::vec2 y_axis(-x_axis.y, x_axis.x);
        for (engine::QuadVertex& corner : quad.corners) {
            const glm::vec2 local = glm::vec2(corner.position) - center;
            const glm::vec2 turned = center + x_axis * local.x + y_axis * local.y;
            corner.position = {turned, 0};
        }
    }
    list.Add(quad);
}

}  // namespace

void SplashView::Awake() {
    m_sky = engine::Sprites::Find("UI/Backgrounds/splash");
    m_logo = engine::Sprites::Find("UI/Splash/logo");
    // Indexes FLOATING_PIECES by the size of m_pieces, so both arrays must keep the same length.
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        m_pieces[i] = engine::Sprites::Find(FLOATING_PIECES[i].sprite);
    }
    m_beads = {engine::Sprites::Find("UI/Splash/gem_blue"), engine::Sprites::Find("UI/Splash/gem_amber"),
               engine::Sprites::Find("UI/Splash/gem_green")};
}

void SplashView::Draw(engine::DrawList& list) {
    // This is the host clock's time and not the view's age: if the view first draws after 0.45 s,
    // the rise is already over.
    const float time = static_cast<float>(engine::Host::current().clock().time());
    list.background = {0x5F / 255.0F, 0x3F / 255.0F, 0xD4 / 255.0F, 1};
    if (m_sky) {
        AddSprite(list, *m_sky, {0, 0}, 1, WHITE);
    }
    const float appear = std::clamp(time / RISE_SECONDS, 0.0F, 1.0F);
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        if (!m_pieces[i]) {
            continue;
        }
        const FloatingPiece& piece = FLOATING_PIECES[i];
        const float beat = (time / PIECE_SECONDS + piece.phase) * 2 * std::numbers::pi_v<float>;
        const glm::vec2 at = piece.position + glm::vec2(0, std::sin(beat) * PIECE_BOB);
        // Pieces grow from nothing, swell slightly past their scale and settle. The sway uses the
        // cosine of the bob's beat, so the tilt is greatest when the piece passes mid-height.
        AddSprite(list, *m_pieces[i], at, piece.scale * EaseOutBack(appear), WHITE,
                  piece.angle + std::cos(beat) * PIECE_SWAY);
    }
    if (m_logo) {
        const float rise = std::clamp(time / RISE_SECONDS, 0.0F, 1.0F);
        const float bob = std::sin(time / BOB_SECONDS * 2 * std::numbers::pi_v<float>) * BOB_HEIGHT;
        // At time 0 the logo sits 0.5 below its place, at y = 1.8.
        const float y = LOGO_Y - (1 - EaseOutBack(rise)) * RISE_DISTANCE + bob;
        // Opacity runs at twice the pace of the rise, so the logo is solid halfway through.
        AddSprite(list, *m_logo, {0, y}, 0.9F + 0.1F * EaseOutBack(rise), {1, 1, 1, std::min(1.0F, rise * 2)});
    }
    // The beads come last, so leaving here drops nothing else.
    if (!m_connecting) {
        return;
    }
    for (size_t i = 0; i < m_beads.size(); ++i) {
        if (!m_beads[i]) {
            continue;
        }
        // Each bead hops in turn, like a wave passing along them.
        const float phase = std::fmod(time - float(i) * BEAD_DELAY + BEAD_CYCLE, BEAD_CYCLE) / BEAD_CYCLE;
        // A hop fills the first 0.4 of the 1.2 s cycle, or 0.48 s, and peaks at phase 0.2; then
        // the bead rests. The added cycle above keeps fmod's input from going negative in the
        // first moments, as the last bead lags by 0.32 s.
        const float hop = phase < BEAD_HOP_SHARE ? std::sin(phase / BEAD_HOP_SHARE * std::numbers::pi_v<float>) : 0;
        // Centres the three beads: -0.72, 0 and 0.72.
        const float x = (float(i) - 1) * BEAD_SPACING;
        AddSprite(list, *m_beads[i], {x, BEADS_Y + hop * BEAD_HOP}, 1, WHITE);
    }
}

}  // namespace sevenfold

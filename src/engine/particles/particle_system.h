#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/maths/color.h"
#include "engine/maths/curve.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprites.h"
#include "engine/scene/component.h"

namespace engine {

/// One live particle, in world space (or in the system's space when it simulates locally).
struct Particle {
    glm::vec3 position{0};
    glm::vec2 velocity{0};
    float rotation = 0;  // degrees
    float spin = 0;      // degrees a second
    float size = 1;      // world units across
    float lifetime = 1;
    float remaining = 0;
    Color color;
    int frame = 0;
};

/// A sprite emitter: it plays for `duration` seconds (or loops), emits bursts and a steady rate from a shape, and
/// moves, fades, grows and spins its particles until they die. Particles live in a pool that reserves `max`
/// particles when the system wakes, so a playing system allocates nothing. Each is drawn as one quad of its
/// sprite, at its own depth, through the frame's draw list. It starts playing whenever its object is enabled
/// (unless `play_on_awake` is off) and counts as playing until its emission is over and its last particle has died.
class ParticleSystem final : public Component {
public:
    enum class Shape : uint8_t { Point, Circle, Ring, Line, Box };

    // --- Settings, as scene files give them ---------------------------------------------------------------------
    /// Sprites by resource path; a particle shows one of them, `frame` (or a random one with `random_frame`).
    std::vector<std::string> sprites;
    bool additive = false;
    int max = 64;
    float duration = 1;
    bool loop = false;
    bool play_on_awake = true;
    float delay = 0;
    /// Particles a second while emitting, and a burst at the start (and at `burst2_time` a second one).
    float rate = 0;
    int burst = 0;
    int burst2 = 0;
    float burst2_time = 0;
    glm::vec2 lifetime{1, 1};
    glm::vec2 speed{0, 0};
    glm::vec2 size{0.5f, 0.5f};
    glm::vec2 rotation{0, 0};
    glm::vec2 spin{0, 0};
    Color color;
    /// A second start colour: each particle takes a random mix of the two.
    std::optional<Color> color2;
    /// The colour a particle ends its life in, multiplied with its start colour; alpha fades to it.
    Color color_end{1, 1, 1, 0};
    /// The parts of its life over which a particle fades in at its start and out at its end.
    float fade_in = 0;
    float fade_out = 0;
    /// The size over a particle's life (0..1), as a factor; none keeps it.
    std::optional<Curve> size_over_life;
    glm::vec2 gravity{0, 0};
    /// The share of speed lost in a second.
    float drag = 0;
    Shape shape = Shape::Point;
    float radius = 0;
    glm::vec2 box{0, 0};
    /// The direction of emission in degrees from the system's x axis, and the spread about it; 360 spreads all round.
    float direction = 90;
    float arc = 360;
    /// Particles leave a circle or ring outwards, rather than along `direction`.
    bool radial = false;
    /// Each particle's picture turns to its velocity.
    bool align = false;
    /// Stretch along the velocity: length = size × (1 + stretch × speed).
    float stretch = 0;
    /// Particles stay in the system's space and move with it, rather than staying where they were emitted.
    bool local = false;
    /// A spread of depths so that particles of overlapping systems interleave.
    float depth_jitter = 0;
    int frame = 0;
    bool random_frame = false;

    // --- Control ------------------------------------------------------------------------------------------------
    void Play();
    /// Stops emitting; live particles play out. With `clear`, they go at once.
    void Stop(bool clear = false);
    void Clear() { m_particles.clear(); }
    bool isPlaying() const { return m_playing; }
    float time() const { return m_time; }

    /// Live particles, to read and change (a component that pulls them toward a target does).
    std::vector<Particle>& particles() { return m_particles; }
    /// The world point of a particle, whether the system simulates locally or not.
    glm::vec3 WorldOf(const Particle& particle) const;
    /// A particle's colour and its size factor as of now, as it is drawn.
    Color ColorOf(const Particle& particle) const;
    float SizeFactorOf(const Particle& particle) const;

    /// Runs the system on by `seconds` at once: previews and contact sheets show a moment of an effect this way.
    void Simulate(float seconds, float step = 1.0f / 60.0f);

    static void Register();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(DrawList& list) override;

private:
    void Advance(float dt);
    void Emit(int count);
    void EmitOne();
    const Sprite* SpriteOf(int frame) const;

    std::vector<Particle> m_particles;
    mutable std::vector<std::optional<Sprite>> m_sprites;
    mutable bool m_sprites_found = false;
    float m_time = 0;
    float m_emit_debt = 0;
    bool m_playing = false;
    bool m_burst_done = false;
    bool m_burst2_done = false;
    bool m_stopping = false;
};

}  // namespace engine

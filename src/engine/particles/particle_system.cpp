/*
 * Runs sprite particles through their life and draws them as quads. `Play` resets the clock and
 * the bursts; time then passes through `Advance`, which ages and moves live particles, emits what
 * the clock calls for, and wraps or ends the run. `EmitOne` settles a particle's random choices at
 * birth, while its colour and size over life are worked out from `remaining` and `lifetime` at
 * drawing. The particles have no lasting order, since a dead one is replaced by the last.
 */
#include "engine/particles/particle_system.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/host.h"
#include "engine/maths/maths.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

constexpr float DEG = PI / 180.0f;
// A system that cannot keep up emits at most this many particles in one frame rather than stalling.
constexpr int MAX_EMIT_PER_FRAME = 256;

// An equal pair returns its value without drawing from the host's generator, so a fixed setting
// does not shift the random numbers that follow.
float Between(glm::vec2 range) {
    if (range.x == range.y) return range.x;
    return Host::current().random().Range(range.x, range.y);
}

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void ParticleSystem::Awake() { m_particles.reserve(static_cast<size_t>(std::max(max, 1))); }

void ParticleSystem::OnEnable() {
    if (play_on_awake) Play();
}

void ParticleSystem::OnDisable() {
    m_playing = false;
    m_particles.clear();
}

void ParticleSystem::Play() {
    // `max` may have grown since `Awake`; reserving here spares `push_back` from reallocating
    // during the run.
    if (m_particles.capacity() < static_cast<size_t>(max)) m_particles.reserve(static_cast<size_t>(max));
    m_particles.clear();
    m_time = 0;
    m_emit_debt = 0;
    m_burst_done = false;
    m_burst2_done = false;
    m_stopping = false;
    m_playing = true;
    // A step of zero length fires the first burst at once when there is no delay, so particles
    // exist before the next `Update`.
    Advance(0);
}

// Pushing the clock to the end closes the rate window in `Advance` and meets its time test for
// ending the run once the last particle has died.
void ParticleSystem::Stop(bool clear) {
    // Emission ends; with no particles left the system is no longer playing.
    m_time = std::max(m_time, duration + delay);
    // Without this flag a looping system would wrap its clock and emit again.
    m_stopping = true;
    if (clear) m_particles.clear();
    if (m_particles.empty()) m_playing = false;
}

void ParticleSystem::Update() {
    if (!m_playing) return;
    Advance(scene().delta_time());
}

// Starts a stopped system, but carries on from the present moment of a playing one. The last step
// is cut to fit: 0.04 seconds at 1/60 run as two full steps and one of about 0.0067. `step` must
// be above zero for the loop to advance.
void ParticleSystem::Simulate(float seconds, float step) {
    if (!m_playing) Play();
    for (float done = 0; done < seconds && m_playing; done += step) Advance(std::min(step, seconds - done));
}

void ParticleSystem::Advance(float dt) {
    // Age and move the live particles, dropping the dead by moving the last one into their place.
    const float keep = drag > 0 ? std::max(0.0f, 1.0f - drag * dt) : 1.0f;
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.remaining -= dt;
        if (p.remaining <= 0) {
            // `i` stays put so that the particle moved in gets its own turn in this step.
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        // With drag 2 and a step of 0.1, `keep` is 0.8. It is held at 0 or above, so a long frame
        // can stop a particle but not turn it back.
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += glm::vec3(p.velocity * dt, 0);
        p.rotation += p.spin * dt;
        ++i;
    }

    const float before = m_time;
    m_time += dt;
    const float start = delay;
    const float end = delay + duration;
    if (m_time >= start) {
        if (!m_burst_done) {
            m_burst_done = true;
            Emit(burst);
        }
        if (!m_burst2_done && burst2 > 0 && m_time >= start + burst2_time) {
            m_burst2_done = true;
            Emit(burst2);
        }
        if (rate > 0 && before < end) {
            // Only the part of the step inside the emission window counts: with a delay of 0.5, a
            // step from 0.48 to 0.53 yields 0.03 seconds.
            const float from = std::max(before, start);
            const float to = std::min(m_time, end);
            m_emit_debt += std::max(0.0f, to - from) * rate;
            // Whole particles leave and the fraction waits: at 30 a second and steps of 1/60 the
            // debt grows by 0.5, giving one particle every second step. What exceeds the frame
            // limit also stays owed, but particles that `Emit` refuses at `max` do not.
            const int count = std::min(static_cast<int>(m_emit_debt), MAX_EMIT_PER_FRAME);
            m_emit_debt -= static_cast<float>(count);
            Emit(count);
        }
    }
    if (loop && !m_stopping && m_time >= end) {
        // Wraps to the start of emission, not to zero, so the delay runs once: delay 0.5, duration
        // 2 and a clock of 2.6 give 0.6. The lower bound on the divisor keeps a zero duration from
        // yielding NaN.
        m_time = start + std::fmod(m_time - start, std::max(duration, 1e-3f));
        m_burst_done = m_burst2_done = false;
    }
    // Having no particles is not enough: before the end time the system may be waiting for its
    // delay or its next particle.
    if ((!loop || m_stopping) && m_time >= end && m_particles.empty()) m_playing = false;
}

// Excess is dropped, not queued: with `max` 64 and 60 alive, a burst of 10 adds 4.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && m_particles.size() < static_cast<size_t>(max); ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    Random& random = Host::current().random();
    Particle p;
    glm::vec2 offset{0, 0};
    glm::vec2 outward{0, 0};
    switch (shape) {
        case Shape::Point: break;
        case Shape::Circle:
        case Shape::Ring: {
            const float angle = random.Range(0.0f, 2 * PI);
            // The root spreads points evenly over the disc, whose area grows with the square of
            // the radius: a value of 0.25 lands at half the radius. Without it they would crowd
            // the centre.
            const float r = shape == Shape::Ring ? radius : radius * std::sqrt(random.Value());
            outward = {std::cos(angle), std::sin(angle)};
            offset = outward * r;
            break;
        }
        case Shape::Line: offset = {random.Range(-radius, radius), 0}; break;
        case Shape::Box: offset = {random.Range(-box.x, box.x) * 0.5f, random.Range(-box.y, box.y) * 0.5f}; break;
    }
    glm::vec2 heading;
    // The other shapes leave `outward` at zero, which would give no motion, so `radial` is ignored
    // for them.
    if (radial && (shape == Shape::Circle || shape == Shape::Ring)) {
        heading = outward;
    } else {
        const float angle = (direction + random.Range(-0.5f, 0.5f) * arc) * DEG;
        heading = {std::cos(angle), std::sin(angle)};
    }
    const float velocity = Between(speed);
    const Transform& t = transform();
    if (local) {
        p.position = glm::vec3(offset, 0);
        p.velocity = heading * velocity;
    } else {
        p.position = t.TransformPoint(glm::vec3(offset, 0));
        p.velocity = glm::vec2(t.TransformVector(glm::vec3(heading * velocity, 0)));
    }
    if (depth_jitter > 0) p.position.z -= random.Range(0.0f, depth_jitter);
    // Keeps the lifetime above zero, since `ColorOf` and `SizeFactorOf` divide by it.
    p.lifetime = std::max(Between(lifetime), 1e-3f);
    p.remaining = p.lifetime;
    p.size = Between(size);
    p.rotation = Between(rotation);
    p.spin = Between(spin);
    p.color = color2 ? Mix(color, *color2, random.Value()) : color;
    // At least one, so that the clamp below has a valid range. Without sprites the frame is 0,
    // `SpriteOf` finds nothing and `Draw` uses the white texture.
    const int count = std::max(static_cast<int>(sprites.size()), 1);
    p.frame = random_frame ? random.Range(0, count) : std::clamp(frame, 0, count - 1);
    m_particles.push_back(p);
}

// The end colour's red, green and blue scale the start colour, but its alpha is taken as it is:
// red 0.8 with an end red of 0.5 goes to 0.4. The fades multiply on top, so with `fade_in` 0.2 a
// life of 0.05 shows a quarter of the alpha.
Color ParticleSystem::ColorOf(const Particle& p) const {
    const float life = 1.0f - p.remaining / p.lifetime;
    Color c =
        Mix(p.color, {p.color.r * color_end.r, p.color.g * color_end.g, p.color.b * color_end.b, color_end.a}, life);
    if (fade_in > 0 && life < fade_in) c.a *= life / fade_in;
    if (fade_out > 0 && life > 1 - fade_out) c.a *= (1 - life) / fade_out;
    return c;
}

float ParticleSystem::SizeFactorOf(const Particle& p) const {
    return size_over_life ? size_over_life->Evaluate(1.0f - p.remaining / p.lifetime) : 1.0f;
}

glm::vec3 ParticleSystem::WorldOf(const Particle& particle) const {
    return local ? transform().TransformPoint(particle.position) : particle.position;
}

// Looks all paths up on the first call and keeps the results until the `sprites` property is set
// again. The pointer leads into that cache, so it must not be held across a new lookup. Null means
// an index out of range or a path without a sprite.
const Sprite* ParticleSystem::SpriteOf(int index) const {
    if (!m_sprites_found) {
        m_sprites_found = true;
        m_sprites.clear();
        for (const std::string& path : sprites) m_sprites.push_back(Sprites::Find(path));
    }
    if (index < 0 || static_cast<size_t>(index) >= m_sprites.size() || !m_sprites[static_cast<size_t>(index)])
        return nullptr;
    return &*m_sprites[static_cast<size_t>(index)];
}

void ParticleSystem::Draw(DrawList& list) {
    if (m_particles.empty()) return;
    const Transform& t = transform();
    const glm::vec3 scale = t.lossy_scale();
    // One factor serves both axes, the larger: a scale of (2, 1) doubles the particle's width and
    // height.
    const float world_scale = local ? std::max(std::abs(scale.x), std::abs(scale.y)) : 1.0f;
    const float mirror = local && scale.x < 0 ? -1.0f : 1.0f;
    const float system_angle = local ? glm::eulerAngles(t.rotation()).z / DEG : 0.0f;
    for (const Particle& p : m_particles) {
        const Color c = ColorOf(p);
        if (c.a <= 0.004f) continue;
        const float size_now = p.size * world_scale * SizeFactorOf(p);
        if (size_now <= 0) continue;
        const glm::vec3 centre = WorldOf(p);
        float angle = p.rotation + system_angle;
        float length = size_now;
        if (align || stretch > 0) {
            const glm::vec2 v = p.velocity * glm::vec2(mirror, 1);
            // A particle almost at rest has no direction to turn to, so it keeps its own rotation
            // and length.
            if (glm::dot(v, v) > 1e-8f) {
                angle = std::atan2(v.y, v.x) / DEG + system_angle + (align ? p.rotation : 0.0f);
                // At stretch 0.5 and speed 4 the quad is three times as long; its height stays.
                length = size_now * (1 + stretch * std::sqrt(glm::dot(v, v)));
            }
        }
        const Sprite* sprite = SpriteOf(p.frame);
        const glm::vec4 uv = sprite ? sprite->uv : glm::vec4(0, 1, 1, 0);
        // Keep the sprite's own shape: its width runs along the particle's direction.
        const float aspect = sprite && sprite->size.x > 0 ? sprite->size.y / sprite->size.x : 1.0f;
        const float ca = std::cos(angle * DEG);
        const float sa = std::sin(angle * DEG);
        const glm::vec3 ax = glm::vec3(ca, sa, 0) * (length * 0.5f * mirror);
        // A sprite of 2 by 1 at size 1 is drawn 1 long and 0.5 high.
        const glm::vec3 ay = glm::vec3(-sa, ca, 0) * (size_now * aspect * 0.5f);
        const glm::vec4 col{c.r, c.g, c.b, c.a};
        Quad quad{.corners = {{{centre - ax - ay, {uv.x, uv.y}, col},
                               {centre + ax - ay, {uv.z, uv.y}, col},
                               {centre + ax + ay, {uv.z, uv.w}, col},
                               {centre - ax + ay, {uv.x, uv.w}, col}}},
                  .texture = sprite ? sprite->texture : WHITE_TEXTURE,
                  .blend = additive ? Blend::Additive : Blend::Normal};
        list.Add(quad);
    }
}

void ParticleSystem::Register() {
    constexpr std::array<std::pair<std::string_view, Shape>, 5> SHAPES{{
        {"point", Shape::Point},
        {"circle", Shape::Circle},
        {"ring", Shape::Ring},
        {"line", Shape::Line},
        {"box", Shape::Box},
    }};
    ComponentTypes::Register<ParticleSystem>("Particles")
        .Property("sprites",
                  [](ParticleSystem& s, std::string_view text) {
                      s.sprites = property_text::Words(text);
                      // Makes `SpriteOf` look the new paths up. They are stored even when one does
                      // not exist and the result is false.
                      s.m_sprites_found = false;
                      return std::all_of(s.sprites.begin(), s.sprites.end(),
                                         [](const std::string& path) { return SceneFile::ResourceExists(path); });
                  })
        .Property("additive", &ParticleSystem::additive)
        .Property("max", &ParticleSystem::max)
        .Property("duration", &ParticleSystem::duration)
        .Property("loop", &ParticleSystem::loop)
        .Property("play_on_awake", &ParticleSystem::play_on_awake)
        .Property("delay", &ParticleSystem::delay)
        .Property("rate", &ParticleSystem::rate)
        .Property("burst", &ParticleSystem::burst)
        .Property("burst2", &ParticleSystem::burst2)
        .Property("burst2_time", &ParticleSystem::burst2_time)
        .Property("lifetime", &ParticleSystem::lifetime)
        .Property("speed", &ParticleSystem::speed)
        .Property("size", &ParticleSystem::size)
        .Property("rotation", &ParticleSystem::rotation)
        .Property("spin", &ParticleSystem::spin)
        .Property("color", &ParticleSystem::color)
        .Property("color2",
                  [](ParticleSystem& s, std::string_view text) {
                      // Text that yields no colour leaves `color2` empty, and particles then take
                      // `color` alone.
                      s.color2 = property_text::ColorValue(text);
                      return s.color2.has_value();
                  })
        .Property("color_end", &ParticleSystem::color_end)
        .Property("fade_in", &ParticleSystem::fade_in)
        .Property("fade_out", &ParticleSystem::fade_out)
        .Property("size_over_life",
                  [](ParticleSystem& s, std::string_view text) {
                      s.size_over_life = property_text::CurveValue(text);
                      return s.size_over_life.has_value();
                  })
        .Property("gravity", &ParticleSystem::gravity)
        .Property("drag", &ParticleSystem::drag)
        .Property("shape",
                  [SHAPES](ParticleSystem& s, std::string_view text) {
                      // `SHAPES` is captured by copy because this function outlives the call to
                      // `Register`. An unknown name leaves the shape as it was.
                      for (const auto& [name, shape] : SHAPES) {
                          if (name == text) {
                              s.shape = shape;
                              return true;
                          }
                      }
                      return false;
                  })
        .Property("radius", &ParticleSystem::radius)
        .Property("box", &ParticleSystem::box)
        .Property("direction", &ParticleSystem::direction)
        .Property("arc", &ParticleSystem::arc)
        .Property("radial", &ParticleSystem::radial)
        .Property("align", &ParticleSystem::align)
        .Property("stretch", &ParticleSystem::stretch)
        .Property("local", &ParticleSystem::local)
        .Property("depth_jitter", &ParticleSystem::depth_jitter)
        .Property("frame", &ParticleSystem::frame)
        .Property("random_frame", &ParticleSystem::random_frame);
}

}  // namespace engine

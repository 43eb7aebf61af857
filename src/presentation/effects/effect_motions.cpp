/*
 * Moves visual effects frame by frame and ends them. For moving kinds, Play stores the two ends,
 * resets the clock and shows the effect; Update then adds the frame's time, turns the elapsed
 * share into a position and stops the effect when its time is up. One-shot kinds keep no clock and
 * poll their particles instead. Since instances are replayed, whatever a flight changes has to be
 * set afresh in Play.
 */
#include "presentation/effects/effect_motions.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "engine/maths/maths.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "presentation/frame_motion.h"

namespace sevenfold {

namespace {

using engine::Clamp01;
using engine::LerpUnclamped;
using engine::PI;

using frame_motion::Distance2D;
using frame_motion::FrameTime;
using frame_motion::Random;
using frame_motion::REFERENCE_RATE;

// Degrees counterclockwise from the x axis: straight up gives 90. Equal points give 0, so an
// effect without a direction stays unturned.
float Angle(glm::vec3 from, glm::vec3 to) { return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / PI; }

glm::vec3 Lerp2D(glm::vec3 a, glm::vec3 b, float t, float z) {
    return {LerpUnclamped(a.x, b.x, t), LerpUnclamped(a.y, b.y, t), z};
}

// A thrown or dropped object's flight time: longer throws take longer, but less than in proportion.
float FlightTime(glm::vec3 src, glm::vec3 dst) { return 0.1f * std::pow(Distance2D(src, dst), 0.75f) + 0.2f; }

}  // namespace

// --- One-shot kinds ---------------------------------------------------------------------------------------------

void EffectShot::Update() {
    if (!ParticlesPlaying()) Stop();
}

void EffectShotBounded::Initialize() {
    VisualEffect::Initialize();
    const engine::OrthographicCamera* camera = engine::OrthographicCamera::main();
    // Orthographic size is half the view's height, so size 6.4 at aspect 0.5625 gives a half width
    // of 3.6. A particle 2 wide then leaves a bound of 2.6, and a request at x = 3 is shown at
    // 2.6. Later camera changes don't alter the bound.
    const float half_width = camera ? camera->orthographic_size * camera->aspect() : 3.6f;
    const float half_particle = m_particles ? 0.5f * m_particles->size.x : 0.0f;
    m_bound = half_width - half_particle;
}

void EffectShotBounded::Play(glm::vec3 pos) { ShowAt({std::clamp(pos.x, -m_bound, m_bound), pos.y, pos.z}); }

void EffectShotBounded::Update() {
    if (!ParticlesPlaying()) Stop();
}

void EffectShotOriented::Play(glm::vec3 src, glm::vec3 dst) {
    // Turned before it is shown, so the particles start out facing the target.
    transform().rotation(engine::RotationZ(Angle(src, dst)));
    ShowAt(src);
}

void EffectShotOriented::Update() {
    if (!ParticlesPlaying()) Stop();
}

void EffectShotAtTarget::Update() {
    if (!ParticlesPlaying()) Stop();
}

void EffectShotMiddlePoint::Play(glm::vec3 src, glm::vec3 dst) {
    transform().rotation(engine::RotationZ(Angle(src, dst)));
    // From (0, 0) to (4, 2) the centre is (2, 1), turned by about 27 degrees. No scale is set, so
    // the length doesn't adapt to the distance.
    ShowAt((src + dst) * 0.5f);
}

void EffectShotMiddlePoint::Update() {
    if (!ParticlesPlaying()) Stop();
}

// --- Moving kinds -----------------------------------------------------------------------------------------------

void RiseToTarget::Play(glm::vec3 src, glm::vec3 dst) {
    ShowAt(src);
    m_src = src;
    m_dst = dst;
    m_time = 0;
    m_wait = 0;
}

void RiseToTarget::Update() {
    const float dt = FrameTime();
    if (m_wait < WAIT) {
        m_wait += dt;
        return;
    }
    const float prev = m_time;
    m_time += dt;
    // Tests the time before this frame, so the frame that crosses FLIGHT still draws the end of
    // the curve. Later frames set the exact target, including its z, which the flight leaves
    // alone. END counts from the end of the wait.
    if (prev > FLIGHT) {
        transform().position(m_dst);
        if (m_time > END) Stop();
        return;
    }
    const float c = Clamp01(m_time / FLIGHT);
    const glm::vec3 pos = transform().position();
    // The sine makes the rise quick at first: halfway through, x has covered 50% and y about 71%.
    transform().position(
        {LerpUnclamped(m_src.x, m_dst.x, c), LerpUnclamped(m_src.y, m_dst.y, std::sin(c * PI / 2)), pos.z});
}

void SlidingOnce::Play(glm::vec3 src, glm::vec3 dst) {
    ShowAt(src);
    m_src = src;
    m_dst = dst;
    m_time = 0;
    m_wait = WAIT;
    // Mirrored by the side of x = 0 on which the target lies, not by the direction of travel.
    // SlidingCycle uses the opposite sign.
    if (m_particles) m_particles->transform().local_scale({engine::Sign(dst.x), 1, 1});
}

void SlidingOnce::Update() {
    // The clock stands at 0 during the wait, so this branch is reached only after the slide.
    // Particles that end earlier don't stop the effect.
    if (m_time > SLIDE) {
        if (!ParticlesPlaying()) Stop();
        return;
    }
    if (m_wait > 0) {
        m_wait -= FrameTime();
        return;
    }
    m_time += FrameTime();
    // Reaches 1 exactly at SLIDE, as 8 × 0.125 = 1. The start is fast: a quarter of the time
    // covers about 35% of the way.
    const float p = Clamp01(std::pow(8 * m_time, 0.75f));
    transform().position(Lerp2D(m_src, m_dst, p, transform().position().z));
}

void SlidingCycle::Play(glm::vec3 src, glm::vec3 dst) {
    ShowAt(src);
    m_src = src;
    m_dst = dst;
    m_time = 0;
    if (m_particles) m_particles->transform().local_scale({-engine::Sign(dst.x), 1, 1});
}

void SlidingCycle::Update() {
    m_time += FrameTime();
    const float a = std::sin(m_time);
    // The cube of the sine flattens the curve near zero, and the offset clamps it there: the hand
    // rests at the source while the cube is below 1/6, about 1.2 s of each cycle. It touches the
    // target when the sine peaks.
    const float p = Clamp01(1.2f * std::abs(a * a * a) - 0.2f);
    transform().position(Lerp2D(m_src, m_dst, p, transform().position().z));
}

void ThrowToTarget::Play(glm::vec3 src, glm::vec3 dst) {
    m_time = 0;
    m_src = {src.x, src.y, planeZ};
    m_dst = {dst.x, dst.y, planeZ};
    m_angleSrc = 20;
    // Ends on a full turn, so the object lands upright. A throw to the left turns counterclockwise
    // from 20 to 360, one to the right clockwise from 20 to -360.
    m_angleDst = engine::Sign(src.x - dst.x) * 360;
    // With 0.8 and 1.5 the ratio is 0.7 and the period about 2.85, whose sine is 0.286: 0.8 + 0.7
    // × 0.286 = 1.
    m_scaleRatio = m_scaleMax - m_scaleSrc;
    // The swell's period ends where the sine brings the scale back to exactly 1.
    m_scalePeriod = PI - std::asin((1 - m_scaleSrc) / m_scaleRatio);
    m_scale = m_scaleSrc;
    // A distance of 16 takes 0.1 × 8 + 0.2 = 1 s. The constant keeps the duration above zero, so
    // Update can divide by it.
    m_duration = FlightTime(m_src, m_dst);
    transform().rotation(engine::RotationZ(m_angleSrc));
    transform().local_scale(glm::vec3(m_scale));
    ShowAt(m_src);
}

void ThrowToTarget::Update() {
    m_time += FrameTime();
    if (m_time <= m_duration) {
        const float c = Clamp01(m_time / m_duration);
        // x runs evenly while y lags with the square, which bends the path: at half time x is at
        // 50% and y at 25%.
        transform().position({LerpUnclamped(m_src.x, m_dst.x, c), LerpUnclamped(m_src.y, m_dst.y, c * c), planeZ});
        transform().rotation(engine::RotationZ(m_angleSrc + (m_angleDst - m_angleSrc) * std::sqrt(c)));
        m_scale = m_scaleSrc + m_scaleRatio * std::sin(c * c * m_scalePeriod);
        transform().local_scale(glm::vec3(m_scale));
    } else if (m_time > m_duration + freeze) {
        Stop();
    }
}

void FallToTarget::Play(const engine::Transform* anchor, glm::vec3 dst) {
    // Without an anchor nothing is shown and the state stays as it was.
    if (!anchor) return;
    m_time = 0;
    m_src = anchor->position();
    m_src.z = planeZ;
    m_dst = {dst.x, dst.y, planeZ};
    // The anchor's pose is copied once; its later movement doesn't affect the fall.
    transform().rotation(anchor->rotation());
    transform().local_scale(anchor->lossy_scale());
    m_duration = FlightTime(m_src, m_dst);
    m_rotate = engine::Sign(m_src.x - m_dst.x);
    ShowAt(m_src);
}

void FallToTarget::Update() {
    const float dt = FrameTime();
    m_time += dt;
    if (m_time <= m_duration) {
        const float c = Clamp01(m_time / m_duration);
        const float c2 = c * c;
        transform().position({LerpUnclamped(m_src.x, m_dst.x, c2), LerpUnclamped(m_src.y, m_dst.y, c2 * c2), planeZ});
        // A turn and a quickening of 1.2 for every frame at the reference rate.
        const float frames = dt * REFERENCE_RATE;
        transform().RotateWorld({0, 1, 0}, m_rotate * frames);
        // Growth compounds, hence the power: one frame of double length multiplies by 1.44, the
        // same as two of 1.2.
        m_rotate *= std::pow(1.2f, frames);
    } else if (m_time > m_duration + freeze) {
        Stop();
    }
}

void ZigzagToTarget::Play(glm::vec3 src, glm::vec3 dst) {
    m_src = src;
    m_dst = dst;
    m_time = 0;
    m_goal = false;
    m_pos = src;
    ShowAt(src);
}

void ZigzagToTarget::Update() {
    const float dt = FrameTime();
    m_time += dt;
    if (m_time > timelife) {
        Stop();
        return;
    }
    if (m_goal) return;
    const glm::vec2 v = glm::vec2(m_dst - m_pos);
    const float length = glm::length(v);
    // Snapping within half a unit ends the jagging, and also keeps the division by length below
    // away from zero. The effect then rests until its time is up.
    if (length < 0.5f) {
        m_pos = m_dst;
        m_goal = true;
        transform().position(m_pos);
        return;
    }
    // One jag for every frame at the reference rate, as long as a frame's worth of time.
    const float frames = std::min(dt * REFERENCE_RATE, 4.0f);
    const glm::vec2 n = v / length;
    glm::vec2 step = n * Random(0.2f, 0.5f);
    step += glm::vec2(-n.y, n.x) * glm::length(step) * 0.75f * Random(-1.0f, 1.0f) * Clamp01(length);
    step *= frames;
    // Several frames' worth of step could overshoot: with 0.6 left, a step of 2 is cut to the
    // remaining way, and the next update snaps to the goal.
    if (glm::length(step) > length) step = v;
    m_pos += glm::vec3(step, 0);
    m_pos.z = m_src.z;
    transform().position(m_pos);
}

void CurveToTarget::Play(glm::vec3 src, glm::vec3 dst) {
    m_src = src;
    m_dst = dst;
    m_time = 0;
    m_step = 0;
    // Three steps per unit, rounded up: a distance of 2.5 gives 8 steps, about 0.13 s. Equal
    // points give 0, and Update then returns before dividing by it.
    m_goal = static_cast<int>(std::ceil(3 * glm::length(dst - src)));
    ShowAt(src);
}

void CurveToTarget::Update() {
    const float dt = FrameTime();
    m_time += dt;
    if (m_time > timelife) {
        Stop();
        return;
    }
    if (m_step >= static_cast<float>(m_goal)) return;
    m_step = std::min(m_step + dt * STEP_RATE, static_cast<float>(m_goal));
    // Progress is rounded up to whole steps; the small offset stops float drift such as 3.00001
    // from counting as step 4.
    const float step = std::ceil(m_step - 1e-4f);
    const float c = Clamp01(step / static_cast<float>(m_goal));
    // Whole waves only: the trail bends back onto its line at the target.
    const int waves = m_goal / 2;
    const float a = std::sin(c * static_cast<float>(waves) * PI);
    glm::vec2 n = glm::vec2(m_dst - m_src);
    // Points that differ only in z have no direction in the plane; normalizing that zero vector
    // would give NaN.
    if (glm::length(n) > 0) n = glm::normalize(n);
    const glm::vec3 side = glm::vec3(-n.y, n.x, 0) * Random(0.01f, 0.05f) * a;
    transform().position(engine::Lerp(m_src, m_dst, c) + side);
}

void MoveToTarget::Play(glm::vec3 src, glm::vec3 dst) {
    m_src = src;
    m_dst = dst;
    // The longer axis sets the time: from (0, 0) to (6, 3) takes 0.5 s, so a diagonal flight
    // covers more than 12 units a second.
    m_duration = std::max(std::abs(dst.x - src.x), std::abs(dst.y - src.y)) / speed;
    transform().rotation(engine::RotationZ(Angle(src, dst)));
    m_time = 0;
    ShowAt(src);
}

void MoveToTarget::Update() {
    // Checked before the clock advances, so the frame that reaches the target is still shown and
    // the stop comes one update later.
    if (m_time > m_duration) {
        Stop();
        return;
    }
    m_time += FrameTime();
    const float c = m_duration > 0 ? Clamp01(m_time / m_duration) : 1.0f;
    transform().position(engine::Lerp(m_src, m_dst, c));
}

}  // namespace sevenfold

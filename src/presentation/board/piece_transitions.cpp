// The step sequences of the piece transitions. Each phase runs while its time, grown by the frame time at every
// step, is short of its duration; the first step that finds it used up sets the phase's final pose and goes on.

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "battle/board/item.h"
#include "engine/core/host.h"
#include "engine/maths/maths.h"
#include "engine/maths/noise.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "presentation/audio/audio_driver.h"
#include "presentation/board/field_view.h"
#include "presentation/board/item_view.h"
#include "presentation/board/piece_curves.h"
#include "presentation/effects/effect_driver.h"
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

// Only z changes, so an effect keeps the x and y of the point it belongs to.
glm::vec3 OnEffectPlane(glm::vec3 world) { return world + glm::vec3(0, 0, FieldView::EFFECT_Z_DIST); }

constexpr float SWING_TIME = 0.2f;
constexpr float FALL_QUEUE_DELAY = 0.075f;
constexpr float FALL_ROW_TIME = 0.075f;
constexpr float SHUFFLE_WOBBLE = 0.5f;
constexpr float SHUFFLE_MOVE = 0.5f;
constexpr float ROTATE_TIME = 1.0f;
constexpr float VANISH_TIME = 0.2f;
constexpr float EFFECT_PAUSE = 0.2f;
constexpr float SLIDE_PER_CELL = 0.1f;
constexpr float THROW_TIME = 0.4f;
constexpr float THROW_TURN = 2.0f;  // degrees a frame
constexpr float LINE_VANISH = 0.1f;
constexpr float REPLACE_SPIN = 0.25f;
constexpr float PULSE_SHRINK = 0.125f;
constexpr float PULSE_TIME = 0.625f;
constexpr float FALLDOWN_TIME = 0.6f;
constexpr float FALLDOWN_REST = 0.2f;
constexpr float SHAKE_TIME = 0.3f;

}  // namespace

// Time grows before the pose is set, so the first step already moves. With a duration of 0.125 and
// 0.05 s frames, t is 0.05, 0.1, 0.15; the third step is clamped to the target, and the fourth
// resume leaves the loop and ends the sequence. A zero duration goes straight to the final pose.
// The starting z is kept throughout.
ItemView::StepSequence ItemView::MoveTo(float dstX, float dstY, AudioID sound, float duration, float power) {
    AudioDriver::Sound(sound);
    const glm::vec3 src = transform().local_position();
    for (float t = 0; t < duration;) {
        t += FrameTime();
        const float p = Clamp01(std::pow(Clamp01(t / duration), power));
        transform().local_position({LerpUnclamped(src.x, dstX, p), LerpUnclamped(src.y, dstY, p), src.z});
        co_yield 0.0f;
    }
    transform().local_position({dstX, dstY, src.z});
}

ItemView::StepSequence ItemView::Swing(float dstX, float dstY, AudioID sound) {
    AudioDriver::Sound(sound);
    const glm::vec3 src = transform().local_position();
    for (float t = 0; t < SWING_TIME;) {
        t += FrameTime();
        // Half a sine wave: the piece reaches the other cell after 0.1 s and is back after 0.2 s.
        const float p = std::sin(PI * Clamp01(t / SWING_TIME));
        transform().local_position({LerpUnclamped(src.x, dstX, p), LerpUnclamped(src.y, dstY, p), src.z});
        co_yield 0.0f;
    }
    transform().local_position(src);
}

ItemView::StepSequence ItemView::Falling(int queue) {
    // Queue 3 waits 0.225 s; queue 0 yields 0, which means simply going on next frame.
    co_yield static_cast<float>(queue) * FALL_QUEUE_DELAY;
    PutOnShoulder(true);
    co_yield 0.0f;
    AudioDriver::Sound(AudioID::PLAY_ITEM_FALL);
    // Read after the wait, so the fall ends on the row the piece has by then.
    const float dstY = static_cast<float>(m_item->y);
    // Time grows with the distance: row 6 takes 0.075 s and row 0 takes 0.525 s, so neighbouring
    // columns fall at a like pace.
    const float duration = FALL_ROW_TIME * (SHOULDER_ROW - dstY);
    for (float t = 0; t < duration;) {
        t += FrameTime();
        glm::vec3 pos = transform().local_position();
        pos.y = LerpUnclamped(SHOULDER_ROW, dstY, Clamp01(std::pow(Clamp01(t / duration), 0.75f)));
        transform().local_position(pos);
        co_yield 0.0f;
    }
    glm::vec3 pos = transform().local_position();
    pos.y = dstY;
    transform().local_position(pos);
}

ItemView::StepSequence ItemView::ShuffleMove() {
    const float angle = Random(-45, 45);
    for (float t = 0; t < SHUFFLE_WOBBLE;) {
        t += FrameTime();
        // One whole sine wave tips the piece to one side, then the other, and brings it back
        // upright before it travels.
        turn(std::sin(2 * PI * Clamp01(t / SHUFFLE_WOBBLE)) * angle);
        co_yield 0.0f;
    }
    const glm::vec3 start = transform().local_position();
    const glm::vec3 dst = cell();
    // Each path bends through a random point of the board's middle.
    const float xTime = Random(0.2f, 0.8f);
    const float xValue = Random(2, 4);
    const float yTime = Random(0.2f, 0.8f);
    const float yValue = Random(2, 4);
    // The middle key lies strictly between times 0 and 1, so the curve keeps its ends at the start
    // and the target. SmoothCurve sorts the keys, which is why it may stand last here. x and y
    // have separate times, which bends the path.
    const engine::Curve curveX = SmoothCurve({{0, start.x}, {1, dst.x}, {xTime, xValue}});
    const engine::Curve curveY = SmoothCurve({{0, start.y}, {1, dst.y}, {yTime, yValue}});
    for (float t = 0; t < SHUFFLE_MOVE;) {
        t += FrameTime();
        // Eases out: at half time s is already about 0.71.
        const float s = std::sin(Clamp01(t / SHUFFLE_MOVE) * PI / 2);
        transform().local_position({curveX.Evaluate(s), curveY.Evaluate(s), start.z});
        co_yield 0.0f;
    }
    // The travel kept the starting z; this puts the piece exactly on its cell at z 0.
    transform().local_position(cell());
    turn(0);
}

ItemView::StepSequence ItemView::RemoveRotate() {
    const float scaleFrom = scale();
    for (float t = 0; t < ROTATE_TIME;) {
        t += FrameTime();
        // The fourth power holds the piece back, then whirls it away: at half time a is 0.0625, so
        // it has turned 22.5 degrees and lost about 6% of its size. The full turn ends just as the
        // size reaches 0.
        const float a = std::pow(Clamp01(t / ROTATE_TIME), 4.0f);
        scale(scaleFrom * (1 - a));
        turn(360 * a);
        co_yield 0.0f;
    }
    // Recycling comes last in the removals, because the pool may hand the view to another piece
    // and a later pose change would then show on that one.
    Recycle(*this);
}

// Leaves the view hidden but does not recycle it. It is a nested sequence: the caller has to
// resume it and pass on its yields, or nothing moves.
ItemView::StepSequence ItemView::ShrinkAway(float duration) {
    const float scaleFrom = scale();
    for (float t = 0; t < duration;) {
        t += FrameTime();
        scale(LerpUnclamped(scaleFrom, 0, Clamp01(t / duration)));
        co_yield 0.0f;
    }
}

ItemView::StepSequence ItemView::DisappearInPlace(EffectId effectId) {
    if (effectId != EffectId::None && m_field->effects) {
        m_field->effects->StartEffect(effectId, OnEffectPlane(transform().position()));
    }
    // The inner sequence advances only through this Next(). Yielding its value onward gives the
    // frame back after each step; without that the whole shrink would run within one frame.
    for (StepSequence shrink = ShrinkAway(VANISH_TIME); shrink.Next();) co_yield *shrink.value();
    Recycle(*this);
}

ItemView::StepSequence ItemView::DisappearEffect(EffectId effectId) {
    // The view is hidden but not yet recycled, so its cell stays busy during the pause that lets
    // the effect show. Scale does not affect the position the effect is started from.
    scale(0);
    if (m_field->effects) m_field->effects->StartEffect(effectId, OnEffectPlane(transform().position()));
    co_yield EFFECT_PAUSE;
    Recycle(*this);
}

ItemView::StepSequence ItemView::DisappearEffect(EffectId effectId, int variant, uint32_t overlay) {
    scale(0);
    // Overlapping effects each take their own depth.
    const glm::vec3 at = OnEffectPlane(transform().position()) - glm::vec3(0, 0, Random(0, 1));
    if (m_field->effects) m_field->effects->StartEffect(effectId, at, variant, overlay);
    co_yield EFFECT_PAUSE;
    Recycle(*this);
}

ItemView::StepSequence ItemView::DisappearAtPoint(Point point) {
    const float scaleFrom = scale();
    const glm::vec3 src = transform().local_position();
    const glm::vec3 dst{static_cast<float>(point.X()), static_cast<float>(point.Y()), src.z};
    // Three cells take 0.3 s. A piece already on the point gets a duration of 0, so the loop with
    // its divisions is skipped and the view is recycled at once.
    const float duration = SLIDE_PER_CELL * Distance2D(src, dst);
    for (float t = 0; t < duration;) {
        t += FrameTime();
        // The square root makes the slide start fast: a quarter of the time covers half the way.
        const float p = Clamp01(std::sqrt(t / duration));
        transform().local_position({LerpUnclamped(src.x, dst.x, p), LerpUnclamped(src.y, dst.y, p), src.z});
        // Full size for the first half of the slide, then shrinking onto the point.
        scale(LerpUnclamped(scaleFrom, 0, Clamp01(2 * t / duration - 1)));
        co_yield 0.0f;
    }
    Recycle(*this);
}

// Throws the piece in an arc, spinning, with its own effect trailing behind. The piece must have
// traits, as they are read without a check; the trail may be missing, so each use of it is
// guarded.
ItemView::StepSequence ItemView::ThrowToPoint(Point point) {
    const EffectId effectId = m_item->traits->effectId;
    VisualEffect* trail = effectId != EffectId::None && m_field->effects
                              ? m_field->effects->StartEffect(effectId, OnEffectPlane(transform().position()))
                              : nullptr;
    const glm::vec3 src = transform().local_position();
    const glm::vec3 dst{static_cast<float>(point.X()), static_cast<float>(point.Y()), src.z};
    // Converts degrees a frame into degrees a second, so that multiplying by the frame time below
    // gives the same spin at any frame rate. The sign depends on whether the target lies to the
    // left.
    const float spin = (dst.x < src.x ? THROW_TURN : -THROW_TURN) * REFERENCE_RATE;
    // Half the distance, within limits: a throw over 6 cells rises 3, one over a single cell still
    // rises 1, and none rises above 4.
    const float height = std::clamp(0.5f * Distance2D(src, dst), 1.0f, 4.0f);
    for (float t = 0; t < THROW_TIME;) {
        const float dt = FrameTime();
        t += dt;
        const float c = Clamp01(t / THROW_TIME);
        const glm::vec3 before = transform().position();
        const float p = Clamp01(std::sqrt(c));
        // The clamp matters at the end of the flight: the sine of PI can round to just below zero,
        // and the square root of that would be NaN and spoil the position.
        const float q = Clamp01(std::sin(PI * c));
        transform().local_position(
            {LerpUnclamped(src.x, dst.x, p), LerpUnclamped(src.y, dst.y, p) + std::sqrt(q) * height, src.z});
        transform().local_rotation(transform().local_rotation() * engine::RotationZ(spin * dt));
        if (trail && trail->isPlaying()) {
            const glm::vec3 now = transform().position();
            const glm::vec2 motion = glm::vec2(now - before);
            // The heading comes from the world movement of this step, which is why the position
            // was taken before the move. A step without movement has no direction and uses 0.
            const float heading = glm::length(motion) > 0 ? std::atan2(motion.y, motion.x) * 180.0f / PI : 0.0f;
            trail->transform().position(OnEffectPlane(now));
            // Early on c is small and the trail turns almost fully to the heading. Towards the end
            // it keeps nearly all of its present rotation, so it does not swing round as the arc
            // drops.
            trail->transform().rotation(glm::slerp(engine::RotationZ(heading), trail->transform().rotation(), c));
        }
        co_yield 0.0f;
    }
    if (trail) trail->Stop();
    turn(0);
    Recycle(*this);
}

ItemView::StepSequence ItemView::ThrowDiagonalPoint(Point point) {
    const EffectId effectId = m_item->traits->effectId;
    VisualEffect* trail = m_field->ShowEffect(effectId, m_item->x, m_item->y, point.X(), point.Y());
    const glm::vec3 src = transform().local_position();
    const glm::vec3 dst{static_cast<float>(point.X()), static_cast<float>(point.Y()), src.z};
    // The glove is drawn pointing up and to the right.
    engine::Object* inner = holder();
    // Mirroring is applied before the turn. Down and to the right, the drawing turns by -90
    // degrees from 45 to -45. Down and to the left, it is mirrored to 135 and turned by 90 to 225.
    // The child takes this pose so that the view's own scale stays free for the growth below.
    if (inner) {
        if (dst.x < src.x) inner->transform().local_scale({-1, 1, 1});
        if (dst.y < src.y) inner->transform().local_rotation(engine::RotationZ(dst.x < src.x ? 90.0f : -90.0f));
    }
    for (float t = 0; t < THROW_TIME;) {
        t += FrameTime();
        const float c = Clamp01(t / THROW_TIME);
        // The cube gives a slow wind-up: at half time only an eighth of the way is covered.
        const float p = Clamp01(c * c * c);
        transform().local_position({LerpUnclamped(src.x, dst.x, p), LerpUnclamped(src.y, dst.y, p), src.z});
        // Grows to 1.25 within the first third of the flight and then stays at that size.
        scale(1 + 0.25f * Clamp01(3 * t / THROW_TIME));
        if (trail && trail->isPlaying()) trail->transform().position(OnEffectPlane(transform().position()));
        co_yield 0.0f;
    }
    if (trail) trail->Stop();
    // The child's pose is put back by hand, since scale() and turn() act on the view and not on
    // its child.
    if (inner) {
        inner->transform().local_scale(glm::vec3(1));
        inner->transform().local_rotation(glm::quat(1, 0, 0, 0));
    }
    scale(1);
    Recycle(*this);
}

ItemView::StepSequence ItemView::ThrowLineSides(int direction, EffectId effectId) {
    // Direction 1 is the piece's row, 2 its column: the effects fly to both of its ends.
    const int x = m_item->x;
    const int y = m_item->y;
    // A direction other than 1 counts as the column.
    const std::array<Point, 2> ends = direction == 1 ? std::array<Point, 2>{Point(6, y), Point(0, y)}
                                                     : std::array<Point, 2>{Point(x, 6), Point(x, 0)};
    for (const Point end : ends) {
        // A piece at the edge stands on one of the ends: at x 0 in a row, only the flight to (6,
        // y) is started. Each remaining end gets two effects, the given one and the piece's own.
        if (end.X() == x && end.Y() == y) continue;
        m_field->ShowEffect(effectId, x, y, end.X(), end.Y());
        m_field->ShowEffect(m_item->traits->effectId, x, y, end.X(), end.Y());
    }
    for (StepSequence shrink = ShrinkAway(LINE_VANISH); shrink.Next();) co_yield *shrink.value();
    Recycle(*this);
}

ItemView::StepSequence ItemView::DisappearWithImpact(std::vector<glm::vec3> targets, EffectId effectId) {
    const glm::vec3 from = OnEffectPlane(transform().position());
    if (m_field->effects) {
        // The given effect flies once to each target, while the piece's own effect below starts
        // just once, where the piece stands.
        for (const glm::vec3& target : targets) m_field->effects->StartEffect(effectId, from, OnEffectPlane(target));
        if (m_item->traits->effectId != EffectId::None) m_field->effects->StartEffect(m_item->traits->effectId, from);
    }
    for (StepSequence shrink = ShrinkAway(VANISH_TIME); shrink.Next();) co_yield *shrink.value();
    Recycle(*this);
}

ItemView::StepSequence ItemView::ReplaceInstant(ItemView& viewOld) {
    // The two curves form one turn shared by both views: the old one covers 0 to 180 degrees, the
    // new one 180 to 360. Both have a slope of 450 at the swap, so the speed does not jump there.
    // Changing the keys of one means matching the other.
    const engine::Curve curveA = SmoothCurve({{0, 0}, {0.8f, 90}, {1, 180}});
    const engine::Curve curveB = SmoothCurve({{0, 180}, {0.2f, 270}, {1, 360}});
    for (float t = 0; t < REPLACE_SPIN;) {
        t += FrameTime();
        viewOld.turn(curveA.Evaluate(Clamp01(t / REPLACE_SPIN)));
        co_yield 0.0f;
    }
    // Both scales change in the same step, so no frame shows both pieces or neither.
    viewOld.scale(0);
    scale(1);
    for (float t = 0; t < REPLACE_SPIN;) {
        t += FrameTime();
        turn(curveB.Evaluate(Clamp01(t / REPLACE_SPIN)));
        co_yield 0.0f;
    }
    turn(0);
    Recycle(viewOld);
}

ItemView::StepSequence ItemView::ReplacePulse(ItemView& viewOld) {
    for (float t = 0; t < PULSE_SHRINK;) {
        t += FrameTime();
        // Starts from full size, not from the old view's current scale. The new view was hidden by
        // Begin and appears only once the old one is gone.
        viewOld.scale(1 - Clamp01(t / PULSE_SHRINK));
        co_yield 0.0f;
    }
    // Swells to 1.2 at 80% of the time, which is 0.5 s, and settles to 1 in the rest.
    const engine::Curve pulse = FlatCurve({{0, 0}, {0.4f, 1.15f}, {0.8f, 1.2f}, {1, 1}});
    for (float t = 0; t < PULSE_TIME;) {
        t += FrameTime();
        scale(pulse.Evaluate(Clamp01(t / PULSE_TIME)));
        co_yield 0.0f;
    }
    scale(1);
    transform().local_position(cell());
    Recycle(viewOld);
}

// Poses three views: the source hops as a wind-up, this view flies from it to its own cell, and
// the old one is squashed beneath. Begin marks only this view's cell busy, so a transition run by
// either of the others at the same time would fight over their poses.
ItemView::StepSequence ItemView::ReplaceJumping(ItemView& viewSrc, ItemView& viewOld) {
    constexpr int HOPS = 3;
    constexpr float HOP_TIME = 0.3f;
    constexpr float HOP_HEIGHT = 0.5f;
    constexpr float FLIGHT = 0.35f;
    constexpr float RISE = 0.7f;
    constexpr float SETTLE = 0.2f;
    constexpr float SQUASH = 0.4f;
    const glm::vec3 src = viewSrc.transform().local_position();
    const glm::vec3 dst = transform().local_position();
    float dirX = engine::Sign(src.x - dst.x);
    for (int n = 0; n < HOPS; ++n) {
        const float dx = Random(0.05f, 0.2f) * dirX;
        // dx does not move the piece sideways; it only sets how far it leans, against the sign of
        // dx. For the first hop a dx of 0.1 gives 10 degrees; for the third, 0.2 gives 25. The
        // sign flips with each hop.
        const float dr = engine::Sign(-dx) * (std::abs(dx) * 50 + 5.0f * static_cast<float>(n) + 5);
        dirX = -dirX;
        for (float t = 0; t < HOP_TIME;) {
            t += FrameTime();
            const float b = Clamp01(std::sin(PI * Clamp01(t / HOP_TIME)));
            const float e = std::pow(b, 2.5f);
            // The hops rise to 0.25, 0.5 and 0.75.
            viewSrc.transform().local_position(
                {src.x, src.y + std::sqrt(b) * HOP_HEIGHT * (0.5f * static_cast<float>(n) + 0.5f), -1});
            viewSrc.turn(e * dr);
            co_yield 0.0f;
        }
    }
    // No yield lies between this line and the first flight position, so the view is first seen at
    // the source and not on its own cell.
    scale(1);
    const glm::vec3 squashFrom = viewOld.transform().local_position();
    const glm::vec3 squashTo = squashFrom + glm::vec3(0, -SQUASH, 0);
    glm::vec3 last = dst;
    for (float t = 0; t < FLIGHT;) {
        t += FrameTime();
        const float b = Clamp01(t / FLIGHT);
        last = {LerpUnclamped(src.x, dst.x, std::pow(b, 1.5f)), dst.y + std::sqrt(Clamp01(std::sin(PI * b))) * RISE,
                -1};
        transform().local_position(last);
        // The old piece is flattened and pressed down during the last 45% of the flight.
        const float k = Clamp01((b - 0.55f) * 2.22f);
        viewOld.scale({1, 1 - k, 1});
        // Lowering the view while it flattens makes it look pressed from above, not shrunk towards
        // its middle.
        viewOld.transform().local_position(engine::Lerp(squashFrom, squashTo, k));
        co_yield 0.0f;
    }
    for (float t = 0; t < SETTLE;) {
        t += FrameTime();
        const float c = Clamp01(t / SETTLE);
        // A fading wobble. A quarter of the way in, w is 0.75: the piece sits 0.075 lower, is
        // about 11% wider and 15% shorter. It is 0 at both ends, so the move into and out of this
        // phase is smooth.
        const float w = std::sin(2 * PI * c) * (1 - c);
        transform().local_position({last.x, dst.y - 0.1f * w, last.z});
        scale({1 + 0.15f * w, 1 - 0.2f * w, 1});
        co_yield 0.0f;
    }
    // The source stays in play and is not recycled, so its position, depth and turn have to be
    // restored here.
    viewSrc.transform().local_position(src);
    viewSrc.turn(0);
    transform().local_position(dst);
    scale(1);
    Recycle(viewOld);
}

ItemView::StepSequence ItemView::ThrowFromPoint(ItemView& viewOld, glm::vec3 point) {
    // The swell peaks at 1.5 and ends at exactly 1: sin(2.757196) = 0.375.
    constexpr float SWELL = 2.757196f;
    constexpr float PULSE = 0.75f;
    // The point is in world space, whereas the flight is computed in the parent's space.
    glm::vec3 src = object().parent() ? object().parent()->transform().InverseTransformPoint(point) : point;
    glm::vec3 dst = transform().local_position() + glm::vec3(0, 0, -1);
    // Both ends share the lower z, so the depth stays constant in flight.
    src.z = dst.z = std::min(src.z, dst.z);
    transform().local_position(src);
    turn(20);
    const float endAngle = engine::Sign(src.x - dst.x) * 360;
    scale(0.7f);
    // Grows more slowly than the distance: 4 cells take about 0.48 s and 1 cell takes 0.3 s.
    const float duration = 0.1f * std::pow(Distance2D(src, dst), 0.75f) + 0.2f;
    for (float t = 0; t < duration;) {
        t += FrameTime();
        const float c = Clamp01(t / duration);
        // x runs evenly while y follows the square of the time, which bends the path.
        transform().local_position({LerpUnclamped(src.x, dst.x, c), LerpUnclamped(src.y, dst.y, c * c), src.z});
        turn(LerpUnclamped(20, endAngle, std::sqrt(c)));
        scale(0.7f + 0.8f * std::sin(c * c * SWELL));
        // The old piece keeps its full size until 80% of the flight, then shrinks to nothing as
        // the new one lands.
        viewOld.scale(Clamp01(5 * (1 - c)));
        co_yield 0.0f;
    }
    // Starts at 1, the size at which the swell ended, so there is no jump between the phases.
    const engine::Curve pulse = FlatCurve({{0, 1}, {0.25f, 1.15f}, {0.5f, 1.2f}, {1, 1}});
    for (float t = 0; t < PULSE;) {
        t += FrameTime();
        scale(pulse.Evaluate(Clamp01(t / PULSE)));
        co_yield 0.0f;
    }
    transform().local_position(cell());
    turn(0);
    scale(1);
    Recycle(viewOld);
}

ItemView::StepSequence ItemView::ReplaceSpiral(ItemView& viewOld, EffectId effectId) {
    constexpr float SPIRAL = 0.5f;
    constexpr float SETTLE = 0.2f;
    AudioDriver::Sound(AudioID::BOOST_EX_APPEAR);
    scale(1);
    const glm::vec3 start = m_field->GetCenterPos() - glm::vec3(0, 4, 0);
    // A world offset is later added to a local position. That holds only because the board is
    // neither turned nor scaled.
    const glm::vec2 d = glm::vec2(start - transform().position());
    const glm::vec2 dst = glm::vec2(transform().local_position());
    const float rsign = engine::Sign(d.x);
    for (float t = 0; t < SPIRAL;) {
        t += FrameTime();
        const float c = Clamp01(t / SPIRAL);
        // The offset makes half a turn while shrinking to nothing. At c = 0 the view is at the
        // start point; at 0.5 it has gone a quarter turn round its cell at half the distance; at 1
        // it is on the cell.
        const float a = c * PI * rsign;
        const glm::vec2 offset =
            glm::vec2(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
        const glm::vec2 at = dst + offset * (1 - c);
        transform().local_position({at.x, at.y, -1});
        // Reaches 1.5 at the end, where the settling phase takes over and brings it down to 1.2.
        scale(0.2f + 1.3f * std::sin(c * PI / 2));
        turn(c * rsign * 360);
        co_yield 0.0f;
    }
    if (m_field->effects) m_field->effects->StartEffect(effectId, OnEffectPlane(transform().position()));
    for (float t = 0; t < SETTLE;) {
        t += FrameTime();
        const float c = Clamp01(t / SETTLE);
        scale(LerpUnclamped(1.5f, 1.2f, c));
        // Gone halfway through the settling, after 0.1 s.
        viewOld.scale(std::max(1 - 2 * c, 0.0f));
        co_yield 0.0f;
    }
    transform().local_position(cell());
    turn(0);
    scale(1);
    Recycle(viewOld);
}

ItemView::StepSequence ItemView::ShakeFallDown() {
    const float y0 = transform().local_position().y;
    const float y = static_cast<float>(m_item->y);
    // Starts from the current height, rises by up to 1.1, drops to the piece's row and bounces by
    // 0.25. The piece must already hold its new row, since y is read once at the start.
    const engine::Curve height = FlatCurve(
        {{0, y0}, {0.25f, y0 + 1}, {0.3f, y0 + 1.1f}, {0.35f, y0 + 1}, {0.8f, y}, {0.95f, y + 0.25f}, {1, y}});
    const float a = static_cast<float>(engine::Host::current().random().Range(5, 15));
    const engine::Curve tilt = FlatCurve({{0, 0}, {0.25f, 0.8f * a}, {0.5f, -a}, {0.75f, 0.5f * a}, {1, 0}});
    const float w = Random(-0.5f, 0.5f);
    for (float t = 0; t < FALLDOWN_TIME;) {
        t += FrameTime();
        const float c = Clamp01(t / FALLDOWN_TIME);
        const float ix = static_cast<float>(m_item->x);
        // The sideways sway is 0 at both ends and fades with time, so the piece starts and lands
        // in its column.
        const float x = ix + (1 - c) * std::sin(2 * PI * c) * w * engine::PerlinNoise(10 * c + ix, y);
        // The curve is read at eased time: halfway through, it is already at about 0.71, so the
        // rise passes quickly.
        transform().local_position({x, height.Evaluate(std::sin(c * PI / 2)), -1});
        turn(tilt.Evaluate(c));
        co_yield 0.0f;
    }
    transform().local_position(cell());
    turn(0);
    // The rest comes after landing and keeps the cell busy for another 0.2 s.
    co_yield FALLDOWN_REST;
}

ItemView::StepSequence ItemView::Shake(float ratio) {
    // One draw a statement: the operands of one expression may be evaluated in any order.
    const float width = Random(0.1f, 0.2f);
    const float side = Random(0, 1) < 0.5f ? -1.0f : 1.0f;
    const float shakeX = ratio * width * side;
    const float shakeY = ratio * Random(0.2f, 0.5f);
    for (float t = 0; t < SHAKE_TIME;) {
        t += FrameTime();
        const float c = Clamp01(t / SHAKE_TIME);
        const float a = std::sin(2 * PI * c);
        const float ix = static_cast<float>(m_item->x);
        const float iy = static_cast<float>(m_item->y);
        const float z = transform().local_position().z;
        // x follows the whole sine, to one side and then the other, while y uses its absolute
        // value and so makes two hops. The factor c + 1 raises the second: 1.25 at the first peak,
        // 1.75 at the next.
        transform().local_position(
            {ix + a * shakeX * (1 + 0.2f * engine::PerlinNoise(10 * c + ix, iy)),
             iy + (c + 1) * std::abs(a) * shakeY * (1 + 0.5f * engine::PerlinNoise(ix, 10 * c + iy)), z});
        co_yield 0.0f;
    }
    // The shake kept the view's own z, so this also returns a raised piece to z 0.
    transform().local_position(cell());
}

}  // namespace sevenfold

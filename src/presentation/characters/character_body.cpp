/*
 * Poses, places and draws a skinned character. Show or ShowMotions chooses the pose, expression
 * and lift; Update advances the breathing and blinking clocks; LateUpdate turns the pose into
 * joint matrices and a placement; Draw submits the mesh, its painted details, two outlines and the
 * halos from those results. Draw therefore shows nothing until LateUpdate has filled the joints.
 * Sizes given in model units are multiplied by the object's vertical scale, so outlines and halos
 * grow with the character.
 */
#include "presentation/characters/character_body.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/host.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprites.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace sevenfold {

namespace {

// The outlines, in model units: a thin one tinted by the surface and a dark one sunk back behind the silhouette.
constexpr float THIN_HULL = 0.018F;
constexpr float DARK_HULL = 0.031F;
constexpr glm::vec4 HULL_INK{0.07F, 0.03F, 0.12F, 1};
constexpr glm::vec3 THIN_HULL_SHADE{0.24F, 0.14F, 0.16F};
constexpr float THIN_HULL_DEPTH = 0.006F;
constexpr float DARK_HULL_DEPTH = 1.2F;
// Negative where the hull depths are positive, so painted details are pulled forward of the skin
// they lie on instead of sinking behind it.
constexpr float DECAL_DEPTH = -0.003F;
// The camera looks a little down on the characters.
constexpr float TILT_DEGREES = 10;
constexpr float BREATH_PERIOD = 2.6F;
constexpr float BREATH_SCALE = 0.012F;
constexpr float BLINK_LENGTH = 0.12F;
constexpr float BLINK_MIN_GAP = 1.8F;
constexpr float BLINK_MORE_GAP = 3.0F;
// A halo adds this share of its colour; one of negative radius shows only while its joint faces the viewer.
constexpr float HALO_STRENGTH = 0.38F;
constexpr float HALO_FACING = 0.3F;
constexpr const char* HALO_SPRITE = "Effects/glow";

float Ease(float t) { return t * t * (3 - 2 * t); }

}  // namespace

void CharacterBody::Show(std::string_view pose, std::string_view expression) {
    if (!model) return;
    m_pose = model->pose(pose);
    m_expression = std::string(expression);
    m_lift = 0;
}

float CharacterBody::MotionLength(int motion) const {
    // An unknown motion reports a length of 1, not 0, so the result for a bad index is still
    // usable as a divisor.
    return motion >= 0 && size_t(motion) < motions.size() ? motions[size_t(motion)].length : 1;
}

void CharacterBody::Sample(int motion, float time, std::string_view& expression, float& lift,
                           CharacterModel::Pose& out) const {
    // The index is not checked here; ShowMotions tests both motions before calling. Keys must be
    // in ascending time for the search below to find the right pair.
    const Motion& m = motions[size_t(motion)];
    // A motion without keys gives default joints and leaves the caller's expression and lift as
    // they were.
    if (m.keys.empty()) {
        out.joints.assign(model->joints.size(), {});
        return;
    }
    size_t i = 0;
    while (i + 1 < m.keys.size() && m.keys[i + 1].time <= time) ++i;
    const Key& a = m.keys[i];
    expression = a.expression;
    // At or past the last key the pose is held, with nothing to blend towards.
    if (i + 1 >= m.keys.size()) {
        lift = a.lift;
        out.yaw = poses[size_t(a.pose)].yaw;
        out.joints = poses[size_t(a.pose)].joints;
        return;
    }
    const Key& b = m.keys[i + 1];
    // The clamp holds the first key for times before it, and the 1e-4 floor avoids dividing by
    // zero when two keys share a time. With keys at 0 and 2, time 0.5 gives 0.25, eased to 0.156.
    const float t = Ease(std::clamp((time - a.time) / std::max(b.time - a.time, 1e-4F), 0.0F, 1.0F));
    lift = glm::mix(a.lift, b.lift, t);
    CharacterModel::Blend(poses[size_t(a.pose)], poses[size_t(b.pose)], t, out);
}

void CharacterBody::ShowMotions(int from, float from_time, int to, float to_time, float weight) {
    // A bad first motion leaves the current pose showing; a bad second one just means no
    // cross-fade.
    if (!model || from < 0 || size_t(from) >= motions.size()) return;
    std::string_view expression = "idle";
    float lift = 0;
    Sample(from, from_time, expression, lift, m_pose);
    m_breath = motions[size_t(from)].breath;
    if (to >= 0 && size_t(to) < motions.size()) {
        std::string_view next = "idle";
        float next_lift = 0;
        Sample(to, to_time, next, next_lift, m_next);
        // The output is also the first input, so Blend has to tolerate that overlap.
        CharacterModel::Blend(m_pose, m_next, weight, m_pose);
        lift = glm::mix(lift, next_lift, weight);
        m_breath = glm::mix(m_breath, motions[size_t(to)].breath, weight);
        // Expressions cannot be mixed, so the face switches once, halfway through the fade.
        if (weight >= 0.5F) expression = next;
    }
    m_expression = expression;
    m_lift = lift;
}

void CharacterBody::Update() {
    const float dt = engine::Host::current().clock().delta_time();
    m_clock += dt;
    m_blink = std::max(0.0F, m_blink - dt);
    if ((m_next_blink -= dt) <= 0) {
        m_blink = BLINK_LENGTH;
        // The gap runs from the start of one blink to the start of the next: a random value of 0.5
        // gives 1.8 + 1.5 = 3.3 seconds.
        m_next_blink = BLINK_MIN_GAP + engine::Host::current().random().Value() * BLINK_MORE_GAP;
    }
}

void CharacterBody::LateUpdate() {
    if (!model || !model->mesh) return;
    // Copied into storage kept from frame to frame, so that a frame allocates nothing.
    m_drawn.yaw = m_pose.joints.empty() ? model->pose("idle").yaw : m_pose.yaw;
    // The breath is applied to this copy; scaling m_pose itself would compound from frame to frame
    // while the pose is held.
    m_drawn.joints = m_pose.joints.empty() ? model->pose("idle").joints : m_pose.joints;
    CharacterModel::Pose& pose = m_drawn;
    // The breath lifts the chest and widens it a little.
    const float breath = std::sin(m_clock * 2 * glm::pi<float>() / BREATH_PERIOD) * m_breath;
    if (const int chest = model->joint("chest"); chest >= 0 && size_t(chest) < pose.joints.size()) {
        pose.joints[size_t(chest)].scale *= glm::vec3(1 + BREATH_SCALE * breath, 1 + BREATH_SCALE * breath, 1);
    }
    // A negative joint index becomes a huge size_t and fails this test, so one comparison covers
    // both ends of the range.
    if (const int head = model->head; size_t(head) < pose.joints.size()) {
        pose.joints[size_t(head)].move.y += BREATH_SCALE * 0.6F * breath;
    }
    model->Place(pose, m_joints);
    // Model space: +z faces the viewer and +x is the character's left; the world's z grows away from the viewer.
    const glm::mat4 view = glm::rotate(glm::mat4(1), glm::radians(TILT_DEGREES), {1, 0, 0}) *
                           glm::rotate(glm::mat4(1), glm::radians((pose.yaw + yaw) * facing), {0, 1, 0});
    // Read from right to left: tilt and turn, then lift, then flip depth, then go to the world.
    // Lifting after the tilt keeps the movement straight up in the object's own space.
    m_placement = object().transform().local_to_world() * glm::scale(glm::mat4(1), {1, 1, -1}) *
                  glm::translate(glm::mat4(1), {0, m_lift, 0}) * view;
    const glm::vec3 scale = object().transform().lossy_scale();
    m_unit = std::abs(scale.y);
    if (anchor && size_t(anchor_joint) < m_joints.size()) {
        const glm::vec4 at = m_placement * m_joints[size_t(anchor_joint)] * glm::vec4(model->style.anchor_at, 1);
        anchor->transform().position(glm::vec3(at));
    }
}

void CharacterBody::Draw(engine::DrawList& list) {
    if (!model || !model->mesh || m_joints.empty()) return;
    const glm::mat4& placement = m_placement;
    const float unit = m_unit;
    std::string_view face = m_expression;
    // Only the idle face blinks, so a blink never interrupts another expression.
    if (m_blink > 0 && face == "idle") face = "blink";
    const CharacterModel::Expression& e = model->expression(face);
    const glm::vec4 head = placement * m_joints[size_t(model->head)] * glm::vec4(0, model->head_shadow.x, 0, 1);
    const glm::vec4 shadow(head.x, head.y, -head.z, model->head_shadow.y * unit);
    engine::MeshDraw draw{.mesh = model->mesh.get(), .transform = placement, .joints = m_joints, .shadow = shadow};
    draw.first_index = e.first;
    draw.index_count = e.solid;
    list.Add(draw);
    engine::MeshDraw paint = draw;
    // The painted indices directly follow the solid ones: a face starting at 300 with 900 solid
    // indices has its paint at 1200.
    paint.first_index = e.first + e.solid;
    paint.index_count = e.paint;
    paint.decal = true;
    paint.depth = DECAL_DEPTH * unit;
    if (e.paint > 0) list.Add(paint);
    // Copied from the solid draw, not the paint, so the decal settings do not carry over to the
    // outlines.
    engine::MeshDraw hull = draw;
    hull.material = engine::Material::Unlit;
    hull.index_count = e.outlined;
    hull.tint = HULL_INK;
    hull.hull = THIN_HULL * unit;
    hull.hull_shade = THIN_HULL_SHADE;
    hull.depth = THIN_HULL_DEPTH * unit;
    list.Add(hull);
    hull.hull = DARK_HULL * unit;
    // With no surface shade, the second outline is left with the ink tint alone.
    hull.hull_shade = glm::vec3(0);
    hull.depth = DARK_HULL_DEPTH * unit;
    list.Add(hull);
    if (halos) DrawHalos(list, face);
}

void CharacterBody::DrawHalos(engine::DrawList& list, std::string_view face) const {
    // Looked up on the first call and shared by all characters from then on.
    static const std::optional<engine::Sprite> glow = engine::Sprites::Find(HALO_SPRITE);
    if (!glow) return;
    for (const CharacterModel::Halo& halo : model->halos) {
        if (!CharacterModel::Shows(halo.mood, face)) continue;
        const glm::mat4 at = m_placement * m_joints[size_t(halo.joint)];
        // The world's z grows away from the viewer, so a joint faces them when its z axis points along -z.
        if (halo.radius < 0 && -glm::normalize(glm::vec3(at[2])).z < HALO_FACING) continue;
        const glm::vec3 centre(at * glm::vec4(halo.at, 1));
        // The sign of the radius is only the facing flag, so the size uses its magnitude: -0.2 at
        // a scale of 2 gives a half-width of 0.4.
        const float r = std::abs(halo.radius) * m_unit;
        engine::Quad quad = engine::Quad::Rect(glm::vec2(centre) - r, glm::vec2(centre) + r, centre.z, glow->uv,
                                               glm::vec4(halo.color * HALO_STRENGTH, 1), glow->texture);
        quad.blend = engine::Blend::Additive;
        list.Add(quad);
    }
}

}  // namespace sevenfold

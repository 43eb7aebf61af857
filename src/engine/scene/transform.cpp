/*
 * Keeps an object's local position, rotation and scale, and derives world values from them through
 * the parent chain. The setters store a local value and mark the cached world matrix stale; the
 * next read rebuilds it from the parent's matrix, which may rebuild its own first. World setters
 * convert their argument into the parent's space and then go through the local setters. An object
 * without a parent has equal local and world values.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/scene/object.h"

namespace engine {

namespace {
const Transform* ParentOf(const Transform& transform) {
    const Object* parent = transform.object().parent();
    return parent ? &parent->transform() : nullptr;
}
}  // namespace

void Transform::local_position(const glm::vec3& position) {
    m_position = position;
    Invalidate();
}

void Transform::local_rotation(const glm::quat& rotation) {
    m_rotation = rotation;
    Invalidate();
}

void Transform::local_scale(const glm::vec3& scale) {
    m_scale = scale;
    Invalidate();
}

glm::vec3 Transform::local_euler_angles() const {
    // Decomposes the z-x-y order that Euler() composes.
    const glm::mat3 m = glm::mat3_cast(m_rotation);
    // With y * x * z order, m[2][1] is -sin(x). The clamp keeps rounding just past 1 from making
    // asin return NaN.
    const float x = std::asin(glm::clamp(-m[2][1], -1.0f, 1.0f));
    float y = 0;
    float z = 0;
    // Near x = ±90 the y and z axes line up, so only their combination can be recovered. z stays 0
    // and y takes it all: x 90, y 30, z 10 comes back as x 90, y 20, z 0.
    if (std::abs(m[2][1]) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    // atan2 and asin give negative angles too; -30 becomes 330.
    auto wrap = [](float degrees) { return degrees < 0 ? degrees + 360.0f : degrees; };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

void Transform::local_euler_angles(const glm::vec3& degrees) { local_rotation(Euler(degrees)); }

glm::vec3 Transform::position() const { return glm::vec3(local_to_world()[3]); }

void Transform::position(const glm::vec3& position) {
    const Transform* parent = ParentOf(*this);
    // Inverting the parent's matrix needs a non-zero scale on each axis of the chain above.
    local_position(parent ? parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::rotation() const {
    const Transform* parent = ParentOf(*this);
    return parent ? parent->rotation() * m_rotation : m_rotation;
}

void Transform::rotation(const glm::quat& rotation) {
    const Transform* parent = ParentOf(*this);
    local_rotation(parent ? glm::inverse(parent->rotation()) * rotation : rotation);
}

glm::vec3 Transform::lossy_scale() const {
    const Transform* parent = ParentOf(*this);
    return parent ? parent->lossy_scale() * m_scale : m_scale;
}

glm::mat4 Transform::local_matrix() const {
    glm::mat4 m = glm::mat4_cast(m_rotation);
    // Scaling the columns of the rotation equals rotation * scale, so scale applies first, then
    // rotation, then the translation in column 3.
    m[0] *= m_scale.x;
    m[1] *= m_scale.y;
    m[2] *= m_scale.z;
    m[3] = glm::vec4(m_position, 1.0f);
    return m;
}

const glm::mat4& Transform::local_to_world() const {
    if (!m_world_valid) {
        const Transform* parent = ParentOf(*this);
        // The parent's call validates the parent before this matrix counts as valid. Invalidate()
        // relies on that order to stop early.
        m_world = parent ? parent->local_to_world() * local_matrix() : local_matrix();
        m_world_valid = true;
    }
    return m_world;
}

glm::mat4 Transform::world_to_local() const { return glm::inverse(local_to_world()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(local_to_world() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(world_to_local() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
    return glm::vec3(local_to_world() * glm::vec4(vector, 0.0f));
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& vector) const {
    return glm::vec3(world_to_local() * glm::vec4(vector, 0.0f));
}

void Transform::RotateWorld(const glm::vec3& axis, float degrees) {
    // The turn multiplies from the left, so it acts about world axes after the present rotation.
    // The axis may have any length except zero, which cannot be normalized.
    rotation(glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) * rotation());
}

void Transform::Invalidate() {
    // Reading a world value validates all ancestors first, so everything below a stale transform is stale too.
    if (!m_world_valid) return;
    m_world_valid = false;
    for (size_t i = 0; i < m_object->child_count(); ++i) m_object->child(i).transform().Invalidate();
}

void Transform::CopyLocal(const Transform& other) {
    m_position = other.m_position;
    m_rotation = other.m_rotation;
    m_scale = other.m_scale;
    Invalidate();
}

glm::quat RotationZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

glm::quat Euler(const glm::vec3& degrees) {
    const glm::quat x = glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0));
    const glm::quat y = glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0));
    const glm::quat z = glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
    return y * x * z;
}

}  // namespace engine

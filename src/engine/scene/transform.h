#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Object;

/// Where an object sits: position, rotation and scale relative to its parent, and the same in the world. World
/// values are computed on demand and cached until the object or one of its ancestors moves.
class Transform {
public:
    explicit Transform(Object& object) : m_object(&object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return *m_object; }

    const glm::vec3& local_position() const { return m_position; }
    void local_position(const glm::vec3& position);
    const glm::quat& local_rotation() const { return m_rotation; }
    void local_rotation(const glm::quat& rotation);
    const glm::vec3& local_scale() const { return m_scale; }
    void local_scale(const glm::vec3& scale);
    /// The local rotation as Euler angles in degrees, applied z, then x, then y.
    glm::vec3 local_euler_angles() const;
    void local_euler_angles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void position(const glm::vec3& position);
    glm::quat rotation() const;
    void rotation(const glm::quat& rotation);
    /// The world scale, ignoring any skew that rotated parents with uneven scales give.
    glm::vec3 lossy_scale() const;

    const glm::mat4& local_to_world() const;
    glm::mat4 world_to_local() const;
    glm::mat4 local_matrix() const;

    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    /// Directions take rotation and scale, not position.
    glm::vec3 TransformVector(const glm::vec3& vector) const;
    glm::vec3 InverseTransformVector(const glm::vec3& vector) const;

    /// Turns by `degrees` about `axis`, in world space.
    void RotateWorld(const glm::vec3& axis, float degrees);

    /// Marks the cached world values of this object and everything below it as stale.
    void Invalidate();

    /// Copies the local values of another transform.
    void CopyLocal(const Transform& other);

private:
    Object* m_object;
    glm::vec3 m_position{0.0f};
    glm::quat m_rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_scale{1.0f};
    mutable glm::mat4 m_world{1.0f};
    mutable bool m_world_valid = false;
};

/// A rotation of `degrees` about the z axis, the only rotation that the flat world uses often.
glm::quat RotationZ(float degrees);
/// A rotation from Euler angles in degrees, applied z, then x, then y.
glm::quat Euler(const glm::vec3& degrees);

}  // namespace engine

#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

namespace sevenfold {

/// A character built from its model file on the shared rig: one skinned mesh with an index range per expression,
/// the joints it hangs on and the rig's poses. A model may scale its whole figure (`size` on the root) and bring poses
/// of its own, which replace the rig's of the same name. Models are built once per name and shared by every copy.
class CharacterModel {
public:
    struct Joint {
        std::string name;
        int parent = -1;
        glm::vec3 at{0};
    };
    /// One joint of a pose, relative to its parent.
    struct JointPose {
        glm::vec3 move{0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
    };
    struct Pose {
        float yaw = 28;
        std::vector<JointPose> joints;
        /// Which joints the pose sets; the others are at rest.
        std::vector<bool> given;
    };
    /// The triangles of one expression: the outlined solids first (the hulls draw them), then the other solids,
    /// then the paint.
    struct Expression {
        uint32_t first = 0;
        uint32_t outlined = 0;
        uint32_t solid = 0;
        uint32_t paint = 0;
    };
    /// A soft glow drawn over a joint.
    struct Halo {
        int joint = 0;
        glm::vec3 at{0};
        glm::vec3 color{1};
        float radius = 0;
        std::string mood;
    };

    /// The model at resource `path` (its file names the rig's poses by `pose_prefix`), built once and shared; none,
    /// with the fault logged, when it cannot be read.
    static std::shared_ptr<const CharacterModel> Load(std::string_view path);
    /// Builds from the texts of a model and of the rig; none, with the fault in `error`, when they are malformed.
    static std::shared_ptr<CharacterModel> Build(std::string_view model, std::string_view rig, std::string& error);

    /// What the model file says of how the character moves and where its attack comes from.
    struct Style {
        std::string poses;  // the prefix of its poses in the rig ("cat" for "cat-idle")
        std::string anchor = "handL";
        glm::vec3 anchor_at{0};
        float strike = 0.55F;  // seconds from the start of the attack to the blow
        float reach = 0;       // how far the body lunges forward in the blow
        std::string burst;     // the hit's particle template, when not the one its skill gives
    };
    Style style;

    std::string title;
    std::vector<Joint> joints;
    std::shared_ptr<engine::Mesh> mesh;
    std::map<std::string, Expression, std::less<>> expressions;
    std::map<std::string, Pose, std::less<>> poses;
    std::vector<Halo> halos;
    /// The head's shadow: the height of its centre above the head joint, and its radius.
    glm::vec2 head_shadow{0.4F, 0.5F};
    int head = 3;
    size_t triangle_count = 0;
    int line_count = 0;

    int joint(std::string_view name) const;
    const Expression& expression(std::string_view mood) const;
    /// Whether a node whose `mood` lists these moods (by spaces; none lists all) shows in an expression.
    static bool Shows(std::string_view moods, std::string_view face);
    /// The named pose, or the idle one.
    const Pose& pose(std::string_view name) const;
    bool has_pose(std::string_view name) const { return poses.contains(name); }
    Pose rest() const;
    /// From `a` (t = 0) to `b` (t = 1), or beyond either end to exaggerate.
    static Pose Blend(const Pose& a, const Pose& b, float t);
    /// The same into `out`, which keeps its storage: what a frame uses, so that it allocates nothing.
    static void Blend(const Pose& a, const Pose& b, float t, Pose& out);
    /// `base` with the joints that `over` gives taken from it.
    static Pose Overlay(const Pose& base, const Pose& over);
    /// World placements of the joints in model space for a pose.
    void Place(const Pose& pose, std::vector<glm::mat4>& out) const;
};

/// The expressions every character has: its own where the model gives them, else made from its idle face.
inline constexpr std::array<std::string_view, 5> EXPRESSIONS = {"idle", "blink", "attack", "victory", "defeat"};

}  // namespace sevenfold

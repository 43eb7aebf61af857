#pragma once

#include <glm/mat4x4.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/state_machine.h"
#include "engine/scene/component.h"
#include "engine/scene/weak.h"
#include "presentation/characters/character_model.h"

namespace sevenfold {

/// Draws a character: its model in a pose and with an expression, toon-shaded, painted and outlined by two hulls,
/// in four draws. It plays the motions that its animation-state machine asks for, breathes and blinks.
class CharacterBody : public engine::Component, public engine::MotionPlayer {
public:
    /// A motion: poses at times, each with the face it shows, eased from one to the next.
    struct Key {
        float time = 0;
        int pose = 0;  // in `poses`
        std::string expression = "idle";
        /// Added lift of the whole body (a hop or a crouch), in model units.
        float lift = 0;
    };
    struct Motion {
        std::string name;
        float length = 1;
        std::vector<Key> keys;
        /// How deep the breath is while it plays.
        float breath = 1;
    };

    std::shared_ptr<const CharacterModel> model;
    std::vector<CharacterModel::Pose> poses;
    std::vector<Motion> motions;
    /// Turns the character about its height, in degrees, on top of the pose's own turn; -1 in `facing` mirrors it
    /// to face the other way.
    float facing = 1;
    float yaw = 0;
    /// Whether the soft halos are drawn (they need the game's sprites).
    bool halos = true;
    /// Kept at the attack's point on the joint `anchor_joint`, where hits come from.
    engine::Weak<engine::Object> anchor;
    int anchor_joint = 0;

    /// Shows a pose and an expression as they stand, without a machine: sheets and illustrations.
    void Show(std::string_view pose, std::string_view expression);

    float MotionLength(int motion) const override;
    void ShowMotions(int from, float from_time, int to, float to_time, float weight) override;

    void Update() override;
    void LateUpdate() override;
    void Draw(engine::DrawList& list) override;

private:
    void DrawHalos(engine::DrawList& list, std::string_view face) const;
    void Sample(int motion, float time, std::string_view& expression, float& lift, CharacterModel::Pose& out) const;

    CharacterModel::Pose m_pose;
    CharacterModel::Pose m_next;
    CharacterModel::Pose m_drawn;
    std::string m_expression = "idle";
    float m_lift = 0;
    float m_breath = 1;
    float m_clock = 0;
    float m_next_blink = 2;
    float m_blink = 0;
    std::vector<glm::mat4> m_joints;
    glm::mat4 m_placement{1};
    float m_unit = 1;
};

}  // namespace sevenfold

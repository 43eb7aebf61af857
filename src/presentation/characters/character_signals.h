/*
 * Forwards the board's questions about an attack to static members of ActorControl, so an instance
 * holds no state and speaks for no single character; both position queries answer with the same
 * point.
 */
#pragma once

#include "battle/board/field_view.h"
#include "engine/scene/transform.h"
#include "presentation/characters/actor_control.h"

namespace sevenfold {

/// The characters' attack signals as the board reads them.
class CharacterSignals : public AttackSignals {
public:
    bool IsActionEvent() const override { return ActorControl::IsActionEvent(); }
    int GetActionNotify() const override { return ActorControl::GetActionNotify(); }
    glm::vec3 GetActionAnchor() const override { return ActorControl::GetActionPos(); }
    glm::vec3 GetActionPos() const override { return ActorControl::GetActionPos(); }
};

}  // namespace sevenfold

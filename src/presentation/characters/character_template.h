#pragma once

#include <string_view>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace sevenfold {

/// Makes a character object from its model's resource path: the body, its animation-state machine with the
/// scenarios, the attack (its blow, its two cues and a follow-through), the charge reaction, idle variations and
/// sleep, the attack anchor and the `ActorControl`. None when the model cannot be read.
engine::Object* MakeCharacter(engine::Scene& scene, std::string_view path, engine::Object* parent);

}  // namespace sevenfold

#pragma once

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace sevenfold {

/// The scene file of the splash screen: the first thing a player sees, shown before anything else of the game exists.
inline constexpr const char* SPLASH_SCENE = "UI/Splash/Splash";

/// Builds the splash screen (its camera and its canvas) in `scene` from its scene file. The engine's component
/// types must be registered. Null, with the fault logged, when the file is missing.
engine::Object* ShowSplash(engine::Scene& scene);

}  // namespace sevenfold

/*
 * Loads the splash scene file into the caller's scene.
 */
#include "app/splash_screen.h"

#include "engine/scene/scene_file.h"

namespace sevenfold {

engine::Object* ShowSplash(engine::Scene& scene) { return engine::SceneFile::Load(scene, SPLASH_SCENE); }

}  // namespace sevenfold

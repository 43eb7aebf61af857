#pragma once

namespace engine {

/// Registers the engine's own component types with their scene-file names (the canvas, images, texts, layout
/// groups, keyframe clips). The program and the scene checker call it once at start, before the game's layers
/// register theirs.
void RegisterComponents();

}  // namespace engine

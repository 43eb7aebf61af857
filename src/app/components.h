#pragma once

namespace sevenfold {

/// Registers every component type that scene files may name: the engine's, then each layer's. The game calls it
/// once at start, and the build's scene checker calls it too, so that a layer's new component is added here once.
void RegisterComponents();

}  // namespace sevenfold

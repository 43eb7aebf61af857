#pragma once

namespace sevenfold {

/// Registers the components that the presentation's scene files name: the pieces' looks and the effects' parts.
void RegisterPresentationComponents();

}  // namespace sevenfold

#pragma once

namespace sevenfold {

/// Registers the interface's scene components and controls by name, so that scene files can place and set them.
void RegisterUIComponents();

}  // namespace sevenfold

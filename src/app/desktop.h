#pragma once

#include "app/options.h"

namespace sevenfold {

/// Runs the game in a desktop window until the player closes it. Returns the process's exit status: 1, after one
/// line on standard error, when there is no display, no OpenGL ES 3 context or no baked assets.
int RunDesktop(const Options& options);

}  // namespace sevenfold

#pragma once

#include "app/options.h"

namespace sevenfold {

/// Runs the game in a desktop window until the player closes it or the game asks to start again (`relaunch`).
/// Returns the process's exit status: 1, after one line on standard error, when there is no display, no OpenGL ES 3
/// context, no baked assets or no server to play on.
int RunDesktop(const Options& options, bool& relaunch);

}  // namespace sevenfold

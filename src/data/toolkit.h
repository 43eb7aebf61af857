#pragma once

#include <string_view>

namespace sevenfold {

/// Small operations that several parts of the game share.
namespace Toolkit {

/// The smallest multiple of `div` (> 0) that is not below `x`: chest rewards come in round amounts.
int RoundUp(int x, int div);

/// Turns "major.minor[.more]" into one integer that orders versions by major and then by minor number (1.10 is
/// after 1.9 and before 2.0); later parts are ignored. False, with `version` 0, for anything else.
bool SplitVersion(std::string_view data, int& version);

/// Starts the game again as a new process with the same arguments, and ends this one.
void RestartAndroidApplication();

}  // namespace Toolkit
}  // namespace sevenfold

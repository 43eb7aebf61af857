#pragma once

#include <string>

namespace engine {

/// Tells the player something that ends the game before its window opens, in a small dialog of the desktop's, for
/// a game started from a menu, where nobody reads the terminal. Waits until the player closes it. False at once
/// when there is no display to show it on.
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine

#pragma once

#include <string_view>

namespace engine {

/// Opens a web address in the player's browser through the desktop's own opener (xdg-open), without waiting for it.
/// Only http, https and file addresses are opened; the address reaches the opener as one argument and never passes
/// through a shell. False, with a warning, when the address is refused or no opener could be started.
bool OpenInBrowser(std::string_view url);

}  // namespace engine

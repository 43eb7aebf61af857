#pragma once

#include <filesystem>

namespace playtest {

/// Writes characters.png into `folder`: every character, named, in idle, attack, victory and defeat, from the side
/// and from behind. False, with the fault printed, when it cannot.
bool WriteCharacterSheet(const std::filesystem::path& folder);

}  // namespace playtest

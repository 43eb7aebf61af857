#pragma once

#include <string>
#include <string_view>

namespace sevenfold {

class AudioDriver;

/// The sound table: which clip or family of clips each sound identifier plays, and at what priority.
namespace AudioSetup {

/// Fills the driver's table.
void Initialize(AudioDriver& driver);

/// The attack voice of a character, by the resource path of its character template ("Characters/Hitton").
std::string CharacterVoice(std::string_view character);

}  // namespace AudioSetup
}  // namespace sevenfold

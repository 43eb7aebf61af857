#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The bytes of a whole file, or none when it is missing or cannot be read to its end.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace engine

#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sevenfold {

/// Fills the placeholders "{0}", "{1}"… of an interface template with the arguments; a placeholder without an
/// argument, and any other brace, stays as written. Values are inserted as they are and never read as placeholders.
std::string FormatTemplate(std::string_view pattern, std::span<const std::string> args);
std::string FormatTemplate(std::string_view pattern, std::string_view arg0);

}  // namespace sevenfold

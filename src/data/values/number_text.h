#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sevenfold {

/// A decimal integer written as people and the save files write it: an optional sign and digits, with blanks
/// around them allowed. None when the text is anything else or does not fit 32 bits.
std::optional<int32_t> ParseInteger(std::string_view text);

}  // namespace sevenfold

#pragma once

#include <cstdint>
#include <span>

namespace services::wire {

/// Messages nest a few levels at most; anything deeper is refused before it is parsed.
inline constexpr int MAX_CBOR_DEPTH = 16;

/// False when the CBOR bytes nest arrays or maps deeper than MAX_CBOR_DEPTH or carry a tag. Other faults are left
/// to the parser: this walk only has to see every level that the parser would descend into.
bool IsShallowCbor(std::span<const std::uint8_t> bytes);

}  // namespace services::wire

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace services::wire {

/// Bytes written as lower-case hex, two digits a byte: how secrets, device identifiers, write tokens, room names and
/// public player identifiers travel and are stored.
std::string Hex(std::span<const unsigned char> bytes);

/// `count` bytes from the system's generator, as hex, for what must not be guessed; none when it has no generator.
std::optional<std::string> SecretHex(std::size_t count);

/// `count` random bytes as hex, for what need only be unique: from the system's generator, or without one from a
/// seeded generator of this process.
std::string UniqueHex(std::size_t count);

}  // namespace services::wire

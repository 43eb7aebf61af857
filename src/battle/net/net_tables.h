#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace sevenfold {

/// A value of the tables that travel between the two players: an integer, a text or a list of integers.
using NetValue = std::variant<int32_t, std::string, std::vector<int32_t>>;

/// A command's content, keyed by bytes (0 the command order, 1 the code, 2 the operation).
using NetContent = std::map<uint8_t, NetValue>;

/// A player's published properties, keyed by text ("RNG", "NNE", ...).
using NetProps = std::map<std::string, NetValue>;

}  // namespace sevenfold

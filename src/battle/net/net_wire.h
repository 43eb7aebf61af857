#pragma once

#include <nlohmann/json.hpp>

#include <optional>

#include "battle/net/net_tables.h"

namespace sevenfold {

/// The tables that travel between the two players as the room service carries them: maps whose keys are the
/// byte or text keys written out, holding integers, texts and lists of integers. Reading accepts only that shape,
/// so anything else that a peer sends is refused here and never reaches the battle.
nlohmann::json ToWire(const NetContent& content);
nlohmann::json ToWire(const NetProps& props);
std::optional<NetContent> ContentFromWire(const nlohmann::json& data);
std::optional<NetProps> PropsFromWire(const nlohmann::json& data);
/// An integer that fits the tables' integers.
std::optional<int32_t> IntFromWire(const nlohmann::json& data);

}  // namespace sevenfold

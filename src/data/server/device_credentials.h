#pragma once

#include <optional>
#include <string_view>

#include "engine/core/storage.h"
#include "services/net/credentials.h"

namespace sevenfold {

/// The device's secret lives in the profile in a file of its own, readable by its owner only and apart from the
/// saves, so that deleting or sharing a save never gives the account away.
inline constexpr std::string_view DEVICE_SECRET_FILE = "device.key";

/// The device's credentials: the stored secret, or a new one stored on first use. None only when the system has
/// no random source; when the new secret cannot be stored it still serves this run.
std::optional<services::Credentials> LoadDeviceCredentials(const engine::Storage& storage);

}  // namespace sevenfold

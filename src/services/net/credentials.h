#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/wire/device_id.h"

namespace services {

/// What a device proves itself with. The secret stays on the device; the device identifier is its hash, so the
/// identifier may be logged and shown while only the holder of the secret can log in as it. The server keeps the
/// identifier alone.
struct Credentials {
    std::string secret;

    /// A new secret of SECRET_BYTES random bytes from the system's generator, as hex; none when it has none.
    static std::optional<Credentials> Generate();
    /// Whether a stored text can be a secret (the right length, hex digits only).
    static bool IsValidSecret(std::string_view secret);

    std::string device_id() const { return wire::DeviceIdOf(secret); }
};

inline constexpr std::size_t SECRET_BYTES = 32;

/// A random token that marks one write, kept by the caller across its retries.
std::string NewWriteToken();

}  // namespace services

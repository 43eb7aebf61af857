/*
 * Reads the stored device secret, or generates and stores a fresh one when none is usable.
 */
#include "data/server/device_credentials.h"

#include "engine/core/log.h"

namespace sevenfold {

std::optional<services::Credentials> LoadDeviceCredentials(const engine::Storage& storage) {
    if (const auto stored = storage.Read(DEVICE_SECRET_FILE)) {
        if (services::Credentials::IsValidSecret(*stored)) return services::Credentials{.secret = *stored};
        engine::LogWarning("The device key is damaged; making a new one");
    }
    // A missing file and a damaged one both end here, but only the damaged one is logged.
    auto made = services::Credentials::Generate();
    if (!made) return std::nullopt;
    if (!storage.Write(DEVICE_SECRET_FILE, made->secret)) engine::LogWarning("Cannot store the device key");
    return made;
}

}  // namespace sevenfold

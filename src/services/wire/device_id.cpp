/*
 * Turns a secret into its SHA-256 digest and passes those 32 bytes through Hex, so equal secrets
 * give equal ids.
 */
#include "services/wire/device_id.h"

#include <openssl/sha.h>

#include <array>

#include "services/wire/hex_text.h"

namespace services::wire {

std::string DeviceIdOf(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return Hex(digest);
}

}  // namespace services::wire

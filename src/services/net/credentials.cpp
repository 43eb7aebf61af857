#include "services/net/credentials.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <random>

namespace services {
namespace {

constexpr std::size_t TOKEN_BYTES = 16;
constexpr char HEX_DIGITS[] = "0123456789abcdef";

std::string Hex(const unsigned char* bytes, std::size_t size) {
    std::string text(size * 2, '0');
    for (std::size_t i = 0; i < size; ++i) {
        text[2 * i] = HEX_DIGITS[bytes[i] >> 4];
        text[2 * i + 1] = HEX_DIGITS[bytes[i] & 0xf];
    }
    return text;
}

}  // namespace

std::optional<Credentials> Credentials::Generate() {
    std::array<unsigned char, SECRET_BYTES> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return std::nullopt;
    return Credentials{.secret = Hex(bytes.data(), bytes.size())};
}

bool Credentials::IsValidSecret(std::string_view secret) {
    return secret.size() == SECRET_BYTES * 2 && std::all_of(secret.begin(), secret.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string Credentials::DeviceIdOf(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
    return Hex(digest.data(), digest.size());
}

std::string NewWriteToken() {
    std::array<unsigned char, TOKEN_BYTES> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        // A token need not be secret, only unique: without the system's generator, fall back to a seeded one.
        static std::mt19937_64 fallback{std::random_device{}()};
        for (auto& byte : bytes) byte = static_cast<unsigned char>(fallback());
    }
    return Hex(bytes.data(), bytes.size());
}

}  // namespace services

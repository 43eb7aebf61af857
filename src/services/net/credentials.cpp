/*
 * Makes and checks the random secret and the write tokens, both kept as hex text.
 */
#include "services/net/credentials.h"

#include <algorithm>

#include "services/wire/hex_text.h"

namespace services {
namespace {

constexpr std::size_t TOKEN_BYTES = 16;

}  // namespace

std::optional<Credentials> Credentials::Generate() {
    std::optional<std::string> secret = wire::SecretHex(SECRET_BYTES);
    if (!secret) return std::nullopt;
    return Credentials{.secret = std::move(*secret)};
}

// Each byte takes two digits, so 32 bytes make exactly 64 characters. Upper-case digits are
// refused, as are an empty text and surrounding spaces.
bool Credentials::IsValidSecret(std::string_view secret) {
    return secret.size() == SECRET_BYTES * 2 && std::all_of(secret.begin(), secret.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// A token need not be secret, only unique.
std::string NewWriteToken() { return wire::UniqueHex(TOKEN_BYTES); }

}  // namespace services

/*
 * Writes bytes as hex text and makes random hex strings. SecretHex and UniqueHex draw from the
 * same system generator and differ in what they do when it fails: the first returns nothing, the
 * second goes on with a weaker source.
 */
#include "services/wire/hex_text.h"

#include <openssl/rand.h>

#include <random>
#include <vector>

namespace services::wire {
namespace {

constexpr char HEX_DIGITS[] = "0123456789abcdef";
constexpr int HIGH_NIBBLE = 4;
constexpr unsigned char LOW_NIBBLE = 0xf;

bool SystemRandom(std::vector<unsigned char>& bytes) {
    return RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) == 1;
}

}  // namespace

std::string Hex(std::span<const unsigned char> bytes) {
    std::string text(bytes.size() * 2, '0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The high half comes first: 0x3f becomes '3' then 'f'.
        text[2 * i] = HEX_DIGITS[bytes[i] >> HIGH_NIBBLE];
        text[2 * i + 1] = HEX_DIGITS[bytes[i] & LOW_NIBBLE];
    }
    return text;
}

std::optional<std::string> SecretHex(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    if (!SystemRandom(bytes)) return std::nullopt;
    return Hex(bytes);
}

std::string UniqueHex(std::size_t count) {
    std::vector<unsigned char> bytes(count);
    if (!SystemRandom(bytes)) {
        // Seeded once, on the first failure, and then continued from call to call; each byte keeps
        // the low eight bits of one draw.
        static std::mt19937_64 fallback{std::random_device{}()};
        for (auto& byte : bytes) byte = static_cast<unsigned char>(fallback());
    }
    return Hex(bytes);
}

}  // namespace services::wire

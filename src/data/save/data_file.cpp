/*
 * Stores a text under a name with a header that carries its version and checksum, and takes it
 * apart again on loading. Save passes the output of Encode to the host's storage, and Load hands
 * what it reads there to Decode. Decode recognizes the scrambled form by its first byte, so both
 * forms load the same way. A checksum that does not match is reported in the block and does not
 * make the load fail.
 */
#include "data/save/data_file.h"

#include <fmt/core.h>

#include <vector>

#include "engine/core/host.h"

namespace sevenfold {
namespace {

constexpr uint32_t ADLER_MODULUS = 65521;
constexpr int ADLER_SHIFT = 16;
constexpr unsigned char LAST_ASCII = 127;
constexpr char NOT_ASCII = '?';
constexpr unsigned char LAST_BLANK = 32;

// The scramble: each byte is combined with a mask that repeats every SCRAMBLE_PERIOD bytes.
constexpr size_t SCRAMBLE_PERIOD = 251;
constexpr unsigned SCRAMBLE_STEP = 167;
constexpr unsigned SCRAMBLE_SEED = 0x5B;
constexpr unsigned BYTE_MASK = 0xFF;

// Position 0 gives 91, position 1 gives (167 + 91) & 255 = 2, and position 251 starts over with
// 91.
char Mask(size_t position) {
    return static_cast<char>(((position % SCRAMBLE_PERIOD) * SCRAMBLE_STEP + SCRAMBLE_SEED) & BYTE_MASK);
}

// XOR with the same mask undoes itself, so Encode and Decode share this one function.
void Scramble(std::string& bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ Mask(i));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

uint32_t DataFile::Adler32(std::string_view strval) {
    uint32_t a = 1;
    uint32_t b = 0;
    for (unsigned char unit : strval) {
        // Reducing at every step keeps both sums below the modulus, so neither can overflow. For
        // "a" both end at 98, which gives the signature 00620062.
        a = (a + unit) % ADLER_MODULUS;
        b = (b + a) % ADLER_MODULUS;
    }
    return (b << ADLER_SHIFT) | a;
}

std::string DataFile::GetSignature(std::string_view data) { return fmt::format("{:08X}", Adler32(data)); }

std::string DataFile::Encode(std::string_view content, std::string_view version, bool obfuscated) {
    std::string bytes =
        fmt::format("{}{};{}{};{}", _hdr_version_w, version, _hdr_signature_w, GetSignature(content), content);
    for (char& c : bytes) {
        if (static_cast<unsigned char>(c) > LAST_ASCII) c = NOT_ASCII;
    }
    if (obfuscated) {
        Scramble(bytes);
        // Must follow the scrambling, or the marker would be scrambled too. The byte it overwrites
        // is not kept, which is why Decode puts MARKER_TXT there.
        bytes[0] = static_cast<char>(MARKER_BIN);
    }
    return bytes;
}

DataFile::RawDataBlock DataFile::Decode(std::string_view bytes) {
    std::string text(bytes);
    if (!text.empty() && static_cast<unsigned char>(text[0]) == MARKER_BIN) {
        Scramble(text);
        text[0] = static_cast<char>(MARKER_TXT);
    }
    for (char& c : text) {
        if (static_cast<unsigned char>(c) > LAST_ASCII) c = NOT_ASCII;
    }

    // The header: lines opened by "#" and closed by ";", "#" or the start of the body.
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    // Stays at the end of the text, giving empty content, if no body is found.
    size_t body = text.size();
    auto close = [&] {
        if (open && !line.empty()) lines.push_back(line);
        line.clear();
        open = false;
    };
    // In "#a:1;#b:2;{x}" the lines are "a:1" and "b:2", and the body starts at "{". Blanks and
    // control characters are dropped up to that point; the body itself is cut from the text
    // unchanged.
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) <= LAST_BLANK) continue;
        if (c == '#') {
            close();
            open = true;
        } else if (c == ';') {
            close();
        } else if (c == '{' || !open) {
            close();
            body = i;
            break;
        } else {
            line.push_back(c);
        }
    }

    RawDataBlock block;
    block.content = text.substr(body);
    std::optional<std::string> signature;
    for (const std::string& entry : lines) {
        const size_t colon = entry.find(':');
        if (colon == std::string::npos) continue;
        const std::string_view name = std::string_view(entry).substr(0, colon);
        std::string_view value = std::string_view(entry).substr(colon + 1);
        // Anything after a second colon is ignored: "a:1:2" has the value "1".
        value = value.substr(0, value.find(':'));
        if (EqualsIgnoringCase(name, _hdr_version)) {
            block.version = value;
        } else if (EqualsIgnoringCase(name, _hdr_signature)) {
            if (!signature) signature = GetSignature(block.content);
            // Without a signature line the field keeps its initial value, so a text that was never
            // signed can be told from a mismatch, which is -1.
            block.verified = EqualsIgnoringCase(value, *signature) ? 1 : -1;
        }
    }
    return block;
}

bool DataFile::Save(std::string_view name, std::string_view content, std::string_view version, bool obfuscated) {
    return engine::Host::current().storage().Write(name, Encode(content, version, obfuscated));
}

std::optional<DataFile::RawDataBlock> DataFile::Load(std::string_view name) {
    std::optional<std::string> bytes = engine::Host::current().storage().Read(name);
    if (!bytes) return std::nullopt;
    return Decode(*bytes);
}

}  // namespace sevenfold

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sevenfold {

/// One save file in the profile: a header with the format version and a checksum of the body, then the body,
/// stored as ASCII with a position-dependent scramble and a marker first byte. Plain files (first byte "#") are
/// read as well. What a missing or unverified file means is the caller's business.
class DataFile {
public:
    static constexpr uint8_t MARKER_BIN = 27;
    static constexpr uint8_t MARKER_TXT = '#';
    static constexpr std::string_view _hdr_version_w = "#version:";
    static constexpr std::string_view _hdr_signature_w = "#signature:";
    static constexpr std::string_view _hdr_version = "version";
    static constexpr std::string_view _hdr_signature = "signature";

    struct RawDataBlock {
        /// The body: everything after the header.
        std::string content;
        /// The header's version; empty when there is none.
        std::string version;
        /// 1: the signature matches the body; -1: it does not; 0: there is no signature.
        int32_t verified = 0;
    };

    /// Replaces the profile file `name` as a whole (a crash leaves the old file or the new one). False when the
    /// file could not be written; the old one is then untouched.
    static bool Save(std::string_view name, std::string_view content, std::string_view version, bool obfuscated);
    /// None when the file is missing or cannot be read.
    static std::optional<RawDataBlock> Load(std::string_view name);

    /// The bytes of a file, and what a file's bytes hold. Any bytes decode.
    static std::string Encode(std::string_view content, std::string_view version, bool obfuscated);
    static RawDataBlock Decode(std::string_view bytes);

    /// The Adler-32 of the text as 8 upper-case hexadecimal digits.
    static std::string GetSignature(std::string_view data);
    static uint32_t Adler32(std::string_view strval);
};

}  // namespace sevenfold

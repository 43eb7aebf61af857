#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The baked form of atlas and glyph pages: a short header and the pixels as the GPU takes them (rows from the top,
/// premultiplied alpha), so that loading a page is reading it. PNG would take a tenth of a second a page to decode.
namespace pixel_file {

inline constexpr std::string_view MAGIC = "SVNPIX1\n";

struct Header {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t channels = 0;
};

inline constexpr size_t HEADER_SIZE = MAGIC.size() + sizeof(Header);

inline std::string Encode(const Header& header, const uint8_t* pixels) {
    const size_t size = size_t(header.width) * header.height * header.channels;
    std::string bytes(MAGIC);
    bytes.append(reinterpret_cast<const char*>(&header), sizeof(Header));
    bytes.append(reinterpret_cast<const char*>(pixels), size);
    return bytes;
}

/// The header of a pixel file whose size matches it; none for anything else.
inline std::optional<Header> Parse(std::string_view bytes) {
    Header header;
    if (bytes.size() < HEADER_SIZE || bytes.substr(0, MAGIC.size()) != MAGIC) {
        return std::nullopt;
    }
    std::memcpy(&header, bytes.data() + MAGIC.size(), sizeof(Header));
    constexpr uint32_t MAX_SIDE = 16384;
    if (header.width == 0 || header.height == 0 || header.width > MAX_SIDE || header.height > MAX_SIDE ||
        (header.channels != 1 && header.channels != 4) ||
        bytes.size() != HEADER_SIZE + size_t(header.width) * header.height * header.channels) {
        return std::nullopt;
    }
    return header;
}

}  // namespace pixel_file

}  // namespace engine

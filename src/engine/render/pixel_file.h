#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The baked form of atlas and glyph pages: a short header and the pixels as the GPU takes them (rows from the top,
/// premultiplied alpha), so that loading a page is reading it. PNG would take a tenth of a second a page to decode.
namespace pixel_file {

inline constexpr std::string_view MAGIC = "SVNPIX2\n";

/// The image's size, and how many levels follow one another: the full image, then each half the size of the one
/// before (rounded down, at least 1) for the GPU's minification.
struct Header {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t channels = 0;
    uint32_t levels = 1;
};

inline constexpr size_t HEADER_SIZE = MAGIC.size() + sizeof(Header);

inline uint32_t LevelSide(uint32_t side, uint32_t level) { return std::max(1U, side >> level); }

/// Bytes of all levels together.
inline size_t DataSize(const Header& header) {
    size_t size = 0;
    for (uint32_t level = 0; level < header.levels; ++level) {
        size += size_t(LevelSide(header.width, level)) * LevelSide(header.height, level) * header.channels;
    }
    return size;
}

/// `pixels` holds the levels one after another, `DataSize(header)` bytes.
inline std::string Encode(const Header& header, const uint8_t* pixels) {
    std::string bytes(MAGIC);
    bytes.append(reinterpret_cast<const char*>(&header), sizeof(Header));
    bytes.append(reinterpret_cast<const char*>(pixels), DataSize(header));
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
    constexpr uint32_t MAX_LEVELS = 15;
    if (header.width == 0 || header.height == 0 || header.width > MAX_SIDE || header.height > MAX_SIDE ||
        (header.channels != 1 && header.channels != 4) || header.levels == 0 || header.levels > MAX_LEVELS ||
        bytes.size() != HEADER_SIZE + DataSize(header)) {
        return std::nullopt;
    }
    return header;
}

/// Appends the levels below the full image in `pixels` (premultiplied, so that a plain average is right), halving
/// until both sides are 1. Returns the number of levels.
inline uint32_t AppendLevels(std::vector<uint8_t>& pixels, uint32_t width, uint32_t height, uint32_t channels) {
    uint32_t levels = 1;
    size_t source = 0;
    while (LevelSide(width, levels - 1) > 1 || LevelSide(height, levels - 1) > 1) {
        const uint32_t from_w = LevelSide(width, levels - 1);
        const uint32_t from_h = LevelSide(height, levels - 1);
        const uint32_t to_w = LevelSide(width, levels);
        const uint32_t to_h = LevelSide(height, levels);
        const size_t target = pixels.size();
        pixels.resize(target + size_t(to_w) * to_h * channels);
        for (uint32_t y = 0; y < to_h; ++y) {
            for (uint32_t x = 0; x < to_w; ++x) {
                for (uint32_t c = 0; c < channels; ++c) {
                    uint32_t sum = 0;
                    for (uint32_t dy = 0; dy < 2; ++dy) {
                        for (uint32_t dx = 0; dx < 2; ++dx) {
                            const uint32_t sx = std::min(from_w - 1, x * 2 + dx);
                            const uint32_t sy = std::min(from_h - 1, y * 2 + dy);
                            sum += pixels[source + (size_t(sy) * from_w + sx) * channels + c];
                        }
                    }
                    pixels[target + (size_t(y) * to_w + x) * channels + c] = uint8_t((sum + 2) / 4);
                }
            }
        }
        source = target;
        ++levels;
    }
    return levels;
}

}  // namespace pixel_file

}  // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, rows from the top. Colour images are RGBA with premultiplied alpha, as the renderer blends
/// them; one-channel images hold coverage or distance. `revision` grows with every change that the GPU copy must
/// follow.
struct Image {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<uint8_t> pixels;
    uint32_t revision = 0;
    /// Levels of smaller copies that follow the full image in `pixels` (pixel_file.h), 1 for none.
    int levels = 1;

    Image() = default;
    Image(int width, int height, int channels)
        : width(width), height(height), channels(channels), pixels(static_cast<size_t>(width) * height * channels) {}

    uint8_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * width * channels; }
    const uint8_t* row(int y) const { return pixels.data() + static_cast<size_t>(y) * width * channels; }

    /// Reads a baked pixel file (pixel_file.h) or a PNG, as `DecodePng` does; none when it is neither.
    static std::optional<Image> Decode(std::string_view bytes, int channels = 4);
    /// Decodes a PNG (straight alpha, as PNGs are) into a premultiplied image of 4 channels, or into 1 channel of
    /// its first; none when it is not one.
    static std::optional<Image> DecodePng(std::string_view bytes, int channels = 4);
    /// Writes the image as a PNG with straight alpha. False when the file cannot be written.
    bool WritePng(const std::filesystem::path& file) const;
};

}  // namespace engine

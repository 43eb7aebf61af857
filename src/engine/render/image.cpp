/*
 * Turns file bytes into premultiplied images and writes them back as straight-alpha PNGs. Decode
 * looks for a baked header first and hands anything else to DecodePng. Baked pixels are copied as
 * stored, while PNG colours are multiplied by alpha on the way in and divided by it on the way
 * out.
 */
#include "engine/render/image.h"

#include "engine/render/pixel_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {

namespace {

constexpr int MAX_ALPHA = 255;

uint8_t Scale(uint8_t value, uint8_t alpha) {
    return static_cast<uint8_t>((value * alpha + MAX_ALPHA / 2) / MAX_ALPHA);
}

uint8_t Unscale(uint8_t value, uint8_t alpha) {
    // Undoes Scale as far as 8 bits allow: 200 at alpha 128 is stored as 100 and comes back as
    // 199. The cap holds a colour larger than its alpha at 255.
    return alpha == 0 ? 0 : static_cast<uint8_t>(std::min(MAX_ALPHA, (value * MAX_ALPHA + alpha / 2) / alpha));
}

}  // namespace

std::optional<Image> Image::Decode(std::string_view bytes, int channels) {
    const auto header = pixel_file::Parse(bytes);
    if (!header) {
        return DecodePng(bytes, channels);
    }
    // A baked file is not converted: a channel count other than the one asked for gives none.
    if (int(header->channels) != (channels == 1 ? 1 : 4)) {
        return std::nullopt;
    }
    Image image;
    image.width = int(header->width);
    image.height = int(header->height);
    image.channels = int(header->channels);
    image.levels = int(header->levels);
    // Parse has matched the byte count to the header, so this takes all levels, not just the full
    // image.
    image.pixels.assign(bytes.begin() + pixel_file::HEADER_SIZE, bytes.end());
    return image;
}

std::optional<Image> Image::DecodePng(std::string_view bytes, int wanted) {
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, &channels, wanted == 1 ? 1 : 4),
        stbi_image_free);
    if (!data) {
        return std::nullopt;
    }
    Image image(width, height, wanted == 1 ? 1 : 4);
    std::copy_n(data.get(), image.pixels.size(), image.pixels.begin());
    if (image.channels == 1) {
        return image;
    }
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        const uint8_t alpha = image.pixels[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            image.pixels[i + c] = Scale(image.pixels[i + c], alpha);
        }
    }
    return image;
}

bool Image::WritePng(const std::filesystem::path& file) const {
    std::vector<uint8_t> straight = pixels;
    if (channels == 4) {
        for (size_t i = 0; i < straight.size(); i += 4) {
            const uint8_t alpha = straight[i + 3];
            for (size_t c = 0; c < 3; ++c) {
                straight[i + c] = Unscale(straight[i + c], alpha);
            }
        }
    }
    return stbi_write_png(file.c_str(), width, height, channels, straight.data(), width * channels) != 0;
}

}  // namespace engine

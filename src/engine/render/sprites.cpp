/*
 * Looks up sprites in text atlas indexes and cuts their pixels out of the page image. Find maps a
 * path to its index file, parses that file through ReadAtlas on first use and keeps the result in
 * a map for the rest of the run. Pixels builds on Find and turns the sprite's texture coordinates
 * back into a pixel rectangle. Failures come back as an empty optional.
 */
#include "engine/render/sprites.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/textures.h"

namespace engine {

namespace {

struct Atlas {
    std::map<std::string, Sprite, std::less<>> sprites;
};

// The fields of one tab-separated line; paths may hold spaces ("Illustrations/Battle Signs/...").
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    // The comparison includes the end, so that a trailing tab yields a last empty field and an
    // empty line yields one empty field. The views point into the line and last only as long as
    // its text.
    while (start <= line.size()) {
        const size_t tab = std::min(line.find('\t', start), line.size());
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    return fields;
}

// The whole text has to be a number: "12" is read, while "12px", " 12" and an empty field are
// refused.
std::optional<float> Number(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// Reads "page <tab> RESOURCE <tab> W <tab> H" and then one line per sprite: path, x, y, w, h, size x, size y.
std::optional<Atlas> ReadAtlas(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);
    const auto head = Fields(line);
    constexpr size_t HEAD_FIELDS = 4;
    constexpr size_t SPRITE_FIELDS = 7;
    if (head.size() != HEAD_FIELDS || head[0] != "page") {
        return std::nullopt;
    }
    const auto width = Number(head[2]);
    const auto height = Number(head[3]);
    if (!width || !height || *width <= 0 || *height <= 0) {
        return std::nullopt;
    }
    Atlas atlas;
    // Done before the loop, which reads into the same line that the header's fields point into.
    const TextureId texture = Textures::FromResource(head[1]);
    while (std::getline(in, line)) {
        const auto fields = Fields(line);
        // A bad sprite line is passed over and the others still count, whereas a bad header
        // rejects the whole atlas.
        if (fields.size() != SPRITE_FIELDS) {
            continue;
        }
        std::array<float, SPRITE_FIELDS - 1> numbers{};
        bool read = true;
        for (size_t i = 1; i < SPRITE_FIELDS; ++i) {
            const auto number = Number(fields[i]);
            read = read && number.has_value();
            numbers[i - 1] = number.value_or(0);
        }
        if (!read) {
            continue;
        }
        const auto [x, y, w, h, size_x, size_y] = numbers;
        // The second and fourth coordinates are the lower and upper edges, with y counted
        // downwards. On a 1024 by 512 page, x 256, y 128, w 128, h 64 gives {0.25, 0.375, 0.375,
        // 0.25}. A repeated path replaces the earlier sprite.
        atlas.sprites[std::string(fields[0])] = {.texture = texture,
                                                 .uv = {x / *width, (y + h) / *height, (x + w) / *width, y / *height},
                                                 .size = {size_x, size_y},
                                                 .pixels = {w, h}};
    }
    return atlas;
}

}  // namespace

std::optional<Sprite> Sprites::Find(std::string_view path) {
    static std::map<std::string, Atlas, std::less<>> atlases;
    Resources::OpenDefault();
    const auto file = Resources::File(path);
    if (!file || file->extension() != ".atlas") {
        LogError("No sprite {}", path);
        return std::nullopt;
    }
    auto atlas = atlases.find(file->string());
    if (atlas == atlases.end()) {
        auto text = Resources::Load(path);
        auto read = text ? ReadAtlas(*text) : std::nullopt;
        // Nothing is stored on failure, so the next request for a sprite of this atlas tries the
        // file again.
        if (!read) {
            LogError("The atlas of {} cannot be read", path);
            return std::nullopt;
        }
        atlas = atlases.emplace(file->string(), std::move(*read)).first;
    }
    const auto sprite = atlas->second.sprites.find(path);
    if (sprite == atlas->second.sprites.end()) {
        LogError("No sprite {}", path);
        return std::nullopt;
    }
    return sprite->second;
}

std::optional<Image> Sprites::Pixels(std::string_view path) {
    const auto sprite = Find(path);
    if (!sprite) {
        return std::nullopt;
    }
    const auto bytes = Resources::Load(Textures::Get(sprite->texture).resource);
    auto page = bytes ? Image::Decode(*bytes) : std::nullopt;
    if (!page) {
        return std::nullopt;
    }
    // Rounded rather than truncated, because the division and multiplication may land just under
    // the whole pixel and lose one.
    const int left = static_cast<int>(std::lround(sprite->uv.x * float(page->width)));
    const int top = static_cast<int>(std::lround(sprite->uv.w * float(page->height)));
    Image image(static_cast<int>(sprite->pixels.x), static_cast<int>(sprite->pixels.y), 4);
    // Checked against the decoded page, whose size may differ from the one in the index, before
    // any row is copied.
    if (left < 0 || top < 0 || left + image.width > page->width || top + image.height > page->height) {
        return std::nullopt;
    }
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(page->row(top + y) + static_cast<size_t>(left) * 4, static_cast<size_t>(image.width) * 4,
                    image.row(y));
    }
    return image;
}

}  // namespace engine

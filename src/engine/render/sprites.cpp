#include "engine/render/sprites.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/textures.h"

namespace engine {

namespace {

struct Atlas {
    std::map<std::string, Sprite, std::less<>> sprites;
};

// Reads "page <tab> RESOURCE <tab> W <tab> H" and then one line per sprite: path, x, y, w, h, size x, size y.
std::optional<Atlas> ReadAtlas(const std::string& text) {
    std::istringstream in(text);
    std::string word;
    std::string page;
    float width = 0;
    float height = 0;
    if (!(in >> word >> page >> width >> height) || word != "page" || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    Atlas atlas;
    const TextureId texture = Textures::FromResource(page);
    std::string path;
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    glm::vec2 size;
    while (in >> path >> x >> y >> w >> h >> size.x >> size.y) {
        atlas.sprites[path] = {.texture = texture,
                               .uv = {x / width, (y + h) / height, (x + w) / width, y / height},
                               .size = size,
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
    const int left = static_cast<int>(std::lround(sprite->uv.x * float(page->width)));
    const int top = static_cast<int>(std::lround(sprite->uv.w * float(page->height)));
    Image image(static_cast<int>(sprite->pixels.x), static_cast<int>(sprite->pixels.y), 4);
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

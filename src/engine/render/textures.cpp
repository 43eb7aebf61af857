/*
 * Hands out texture ids that are positions in one table; entries are only ever appended, which
 * keeps the ids valid.
 */
#include "engine/render/textures.h"

#include <vector>

namespace engine {

namespace {

std::vector<Textures::Entry>& Table() {
    // Entry 0 is the white texel, made by the renderer itself.
    static std::vector<Textures::Entry> table(1);
    return table;
}

}  // namespace

TextureId Textures::FromResource(std::string_view path) {
    auto& table = Table();
    // Starts at 1 because entry 0 has neither path nor image and would match an empty path.
    for (size_t id = 1; id < table.size(); ++id) {
        if (table[id].image == nullptr && table[id].resource == path) {
            return static_cast<TextureId>(id);
        }
    }
    table.push_back({.resource = std::string(path)});
    return static_cast<TextureId>(table.size() - 1);
}

TextureId Textures::FromImage(const Image& image) {
    auto& table = Table();
    table.push_back({.image = &image});
    return static_cast<TextureId>(table.size() - 1);
}

// An unknown id throws. Adding a texture may move the entries, so the reference should not be
// kept.
const Textures::Entry& Textures::Get(TextureId id) { return Table().at(id); }

size_t Textures::count() { return Table().size(); }

}  // namespace engine

#pragma once

#include <string>
#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace engine {

/// The process's table of textures, kept apart from the GPU so that scenes can name textures before (and without)
/// a renderer. The renderer loads a resource's image when it first draws with it and follows a dynamic image's
/// revision. Ids stay valid for the whole run.
class Textures {
public:
    struct Entry {
        std::string resource;          // a baked PNG by resource path, or empty
        const Image* image = nullptr;  // a dynamic image, owned by whoever registered it
    };

    /// The texture of a baked image; the same id each time for the same path.
    static TextureId FromResource(std::string_view path);
    /// A texture that shows `image`, which must outlive every frame that draws with it.
    static TextureId FromImage(const Image& image);

    static const Entry& Get(TextureId id);
    static size_t count();
};

}  // namespace engine

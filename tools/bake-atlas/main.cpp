// bake-atlas: rasterises SVG sprites and packs them into one atlas page.
//
//   bake-atlas --scale S --page NAME --output BASE [RESOURCE=FILE.svg]...
//
// writes BASE.pixels (a pixel file, engine/render/pixel_file.h) and BASE.atlas, a text index with one line per sprite:
//   RESOURCE <tab> x <tab> y <tab> width <tab> height <tab> size x <tab> size y
// after a first line "page <tab> NAME <tab> width <tab> height". Positions are pixels of the page, sizes are the SVG's
// own units. A malformed SVG stops the bake with its file and line.

#include <librsvg/rsvg.h>
#include <stb_rect_pack.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/pixel_file.h"

namespace {

constexpr int PADDING = 3;
constexpr int EXTRUDE = 2;  // of the padding
constexpr int MAX_PAGE = 4096;

struct Sprite {
    std::string resource;
    std::string file;
    std::vector<uint8_t> rgba;  // premultiplied
    int width = 0;
    int height = 0;
    double size_x = 0;
    double size_y = 0;
    int x = 0;
    int y = 0;
};

int LineOf(const std::string& text, ptrdiff_t offset) {
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + std::min<ptrdiff_t>(offset, text.size()), '\n'));
}

bool Fail(const std::string& file, int line, const std::string& message) {
    std::fprintf(stderr, "%s:%d: error: %s\n", file.c_str(), line, message.c_str());
    return false;
}

bool Rasterise(Sprite& sprite, double scale) {
    std::ifstream in(sprite.file, std::ios::binary);
    if (!in) {
        return Fail(sprite.file, 1, "cannot be read");
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // librsvg says little about where a document goes wrong; the XML parser says exactly.
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        return Fail(sprite.file, LineOf(text, parsed.offset), parsed.description());
    }
    if (std::string(document.document_element().name()) != "svg") {
        return Fail(sprite.file, 1, "is not an SVG document");
    }
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
    if (handle == nullptr) {
        const std::string message = error != nullptr ? error->message : "cannot be read as SVG";
        g_clear_error(&error);
        return Fail(sprite.file, 1, message);
    }
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> owned(handle, g_object_unref);
    gdouble width = 0;
    gdouble height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        RsvgRectangle box{};
        gboolean has_width = false;
        gboolean has_height = false;
        gboolean has_box = false;
        RsvgLength length_w{};
        RsvgLength length_h{};
        rsvg_handle_get_intrinsic_dimensions(handle, &has_width, &length_w, &has_height, &length_h, &has_box, &box);
        if (!has_box) {
            return Fail(sprite.file, 1, "has no size: give the svg element width and height or a viewBox");
        }
        width = box.width;
        height = box.height;
    }
    sprite.size_x = width;
    sprite.size_y = height;
    sprite.width = std::max(1, static_cast<int>(std::ceil(width * scale)));
    sprite.height = std::max(1, static_cast<int>(std::ceil(height * scale)));

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sprite.width, sprite.height);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(sprite.width), static_cast<double>(sprite.height)};
    const bool drawn = rsvg_handle_render_document(handle, cairo, &viewport, &error) != 0;
    cairo_destroy(cairo);
    if (!drawn) {
        const std::string message = error != nullptr ? error->message : "cannot be drawn";
        g_clear_error(&error);
        cairo_surface_destroy(surface);
        return Fail(sprite.file, 1, message);
    }
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    sprite.rgba.resize(static_cast<size_t>(sprite.width) * sprite.height * 4);
    for (int y = 0; y < sprite.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < sprite.width; ++x) {
            // Cairo keeps premultiplied ARGB words, and the GPU takes premultiplied RGBA bytes.
            const uint32_t pixel = row[x];
            uint8_t* out = &sprite.rgba[(static_cast<size_t>(y) * sprite.width + x) * 4];
            out[0] = static_cast<uint8_t>(pixel >> 16 & 0xFF);
            out[1] = static_cast<uint8_t>(pixel >> 8 & 0xFF);
            out[2] = static_cast<uint8_t>(pixel & 0xFF);
            out[3] = static_cast<uint8_t>(pixel >> 24);
        }
    }
    cairo_surface_destroy(surface);
    return true;
}

// Packs into the squarest page, trying widths from the widest sprite up. Pages need not be powers of two.
bool Pack(std::vector<Sprite>& sprites, int& page_width, int& page_height) {
    constexpr int WIDTH_STEP = 64;
    int widest = 0;
    for (const Sprite& sprite : sprites) {
        widest = std::max(widest, sprite.width + PADDING * 2);
    }
    long best_cost = 0;
    std::vector<stbrp_rect> best;
    for (int width = widest; width <= MAX_PAGE; width += WIDTH_STEP) {
        std::vector<stbrp_node> nodes(static_cast<size_t>(width));
        stbrp_context context{};
        stbrp_init_target(&context, width, MAX_PAGE, nodes.data(), static_cast<int>(nodes.size()));
        std::vector<stbrp_rect> rects(sprites.size());
        for (size_t i = 0; i < sprites.size(); ++i) {
            rects[i] = {
                .id = static_cast<int>(i), .w = sprites[i].width + PADDING * 2, .h = sprites[i].height + PADDING * 2};
        }
        if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 1) {
            continue;
        }
        int height = 1;
        for (const stbrp_rect& rect : rects) {
            height = std::max(height, rect.y + rect.h);
        }
        // Squarer pages first, then smaller ones: every GPU takes a page of 4096 by 4096, not every one more.
        const long cost = static_cast<long>(std::max(width, height)) * MAX_PAGE * 4 + static_cast<long>(width) * height;
        if (best.empty() || cost < best_cost) {
            best_cost = cost;
            best = rects;
            page_width = width;
            page_height = height;
        }
    }
    for (const stbrp_rect& rect : best) {
        sprites[static_cast<size_t>(rect.id)].x = rect.x + PADDING;
        sprites[static_cast<size_t>(rect.id)].y = rect.y + PADDING;
    }
    return !best.empty() || sprites.empty();
}

}  // namespace

// Under the leak checker of the sanitizer build: fontconfig, which draws the SVGs' texts, keeps its caches for the
// life of the process by design.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig.so\nleak:libpango\nleak:libglib\nleak:libgobject\n";
}

int main(int argc, char** argv) {
    double scale = 1;
    std::string page_name;
    std::string output;
    std::vector<Sprite> sprites;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--scale" && i + 1 < argc) {
            scale = std::stod(argv[++i]);
        } else if (argument == "--page" && i + 1 < argc) {
            page_name = argv[++i];
        } else if (argument == "--output" && i + 1 < argc) {
            output = argv[++i];
        } else if (const size_t equals = argument.find('='); equals != std::string::npos) {
            sprites.push_back({.resource = argument.substr(0, equals), .file = argument.substr(equals + 1)});
        } else {
            std::fprintf(stderr, "bake-atlas: unknown argument %s\n", argument.c_str());
            return 2;
        }
    }
    if (output.empty() || page_name.empty()) {
        std::fprintf(stderr, "bake-atlas: --page and --output are needed\n");
        return 2;
    }
    bool ok = true;
    for (Sprite& sprite : sprites) {
        ok = Rasterise(sprite, scale) && ok;
    }
    if (!ok) {
        return 1;
    }
    int width = 0;
    int height = 0;
    if (!Pack(sprites, width, height)) {
        std::fprintf(stderr, "%s: error: the sprites of this folder do not fit on one %d px page; split the folder\n",
                     output.c_str(), MAX_PAGE);
        return 1;
    }
    std::vector<uint8_t> page(static_cast<size_t>(width) * height * 4, 0);
    std::ostringstream index;
    index << "page\t" << page_name << '\t' << width << '\t' << height << '\n';
    for (const Sprite& sprite : sprites) {
        // The sprite's edge pixels are repeated into the padding, so that filtering at its border never mixes in
        // the empty page: a sprite that fills the screen shows no seam at the screen's edge.
        for (int y = -EXTRUDE; y < sprite.height + EXTRUDE; ++y) {
            const int from_y = std::clamp(y, 0, sprite.height - 1);
            for (int x = -EXTRUDE; x < sprite.width + EXTRUDE; ++x) {
                const int from_x = std::clamp(x, 0, sprite.width - 1);
                std::copy_n(&sprite.rgba[(static_cast<size_t>(from_y) * sprite.width + from_x) * 4], 4,
                            &page[(static_cast<size_t>(sprite.y + y) * width + sprite.x + x) * 4]);
            }
        }
        index << sprite.resource << '\t' << sprite.x << '\t' << sprite.y << '\t' << sprite.width << '\t'
              << sprite.height << '\t' << sprite.size_x << '\t' << sprite.size_y << '\n';
    }
    std::ofstream pixels(output + ".pixels", std::ios::binary);
    const uint32_t levels = engine::pixel_file::AppendLevels(page, uint32_t(width), uint32_t(height), 4);
    pixels << engine::pixel_file::Encode(
        {.width = uint32_t(width), .height = uint32_t(height), .channels = 4, .levels = levels}, page.data());
    if (!pixels) {
        std::fprintf(stderr, "%s.pixels: error: cannot be written\n", output.c_str());
        return 1;
    }
    std::ofstream atlas(output + ".atlas");
    atlas << index.str();
    return atlas ? 0 : 1;
}

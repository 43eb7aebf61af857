// bake-font: renders every glyph of a font as a signed distance field and packs them into one page.
//
//   bake-font --pixels N --spread S --output BASE FONT
//
// writes BASE.pixels (a pixel file of one channel; 0.5 on a glyph's edge, rising inside) and BASE.glyphs, a text index:
// a first line "glyphs <tab> pixels <tab> spread <tab> page width <tab> page height", then one line per glyph: glyph
// index, x, y, width, height, left and top (the bitmap's offset from the pen, in pixels, y up). Rendering a distance
// field takes milliseconds a glyph, far too long for the first frame of a screen.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <stb_rect_pack.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/pixel_file.h"

namespace {

constexpr int PADDING = 1;
constexpr int PAGE_WIDTH = 2048;
constexpr int MAX_HEIGHT = 8192;

struct Glyph {
    unsigned index = 0;
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int x = 0;
    int y = 0;
    std::vector<unsigned char> pixels;
};

// Each thread has a library and face of its own: FreeType objects are not shared between threads.
void Render(const std::string& file, int pixels, int spread, std::vector<Glyph>& glyphs, std::atomic<size_t>& next,
            std::atomic<bool>& failed) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &face) != 0 ||
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0) {
        failed = true;
        return;
    }
    FT_Int spread_value = spread;
    FT_Property_Set(library, "sdf", "spread", &spread_value);
    for (size_t i = next++; i < glyphs.size(); i = next++) {
        Glyph& glyph = glyphs[i];
        if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            face->glyph->outline.n_points == 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) {
            continue;  // blank glyphs (spaces) have no bitmap
        }
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        glyph.left = face->glyph->bitmap_left;
        glyph.top = face->glyph->bitmap_top;
        glyph.pixels.resize(static_cast<size_t>(glyph.width) * glyph.height);
        for (int row = 0; row < glyph.height; ++row) {
            std::copy_n(bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch, glyph.width,
                        glyph.pixels.data() + static_cast<ptrdiff_t>(row) * glyph.width);
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

}  // namespace

int main(int argc, char** argv) {
    int pixels = 0;
    int spread = 0;
    std::string output;
    std::string font;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--pixels" && i + 1 < argc) {
            pixels = std::stoi(argv[++i]);
        } else if (argument == "--spread" && i + 1 < argc) {
            spread = std::stoi(argv[++i]);
        } else if (argument == "--output" && i + 1 < argc) {
            output = argv[++i];
        } else {
            font = argument;
        }
    }
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (pixels <= 0 || spread <= 0 || output.empty() || FT_Init_FreeType(&library) != 0 ||
        FT_New_Face(library, font.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "%s:1: error: cannot be read as a font\n", font.c_str());
        return 1;
    }
    std::vector<Glyph> glyphs(static_cast<size_t>(face->num_glyphs));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i].index = static_cast<unsigned>(i);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);

    std::atomic<size_t> next = 0;
    std::atomic<bool> failed = false;
    std::vector<std::thread> threads;
    const unsigned count = std::max(1U, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < count; ++i) {
        threads.emplace_back(Render, font, pixels, spread, std::ref(glyphs), std::ref(next), std::ref(failed));
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    if (failed) {
        std::fprintf(stderr, "%s:1: error: cannot be rendered\n", font.c_str());
        return 1;
    }

    std::vector<stbrp_rect> rects;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (glyphs[i].width > 0) {
            rects.push_back(
                {.id = static_cast<int>(i), .w = glyphs[i].width + PADDING, .h = glyphs[i].height + PADDING});
        }
    }
    std::vector<stbrp_node> nodes(PAGE_WIDTH);
    stbrp_context context{};
    stbrp_init_target(&context, PAGE_WIDTH, MAX_HEIGHT, nodes.data(), PAGE_WIDTH);
    if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 1) {
        std::fprintf(stderr, "%s:1: error: its glyphs do not fit on one page\n", font.c_str());
        return 1;
    }
    int height = 1;
    for (const stbrp_rect& rect : rects) {
        height = std::max(height, rect.y + rect.h);
    }
    std::vector<unsigned char> page(static_cast<size_t>(PAGE_WIDTH) * height, 0);
    std::ofstream index(output + ".glyphs");
    index << "glyphs\t" << pixels << '\t' << spread << '\t' << PAGE_WIDTH << '\t' << height << '\n';
    for (const stbrp_rect& rect : rects) {
        Glyph& glyph = glyphs[static_cast<size_t>(rect.id)];
        glyph.x = rect.x;
        glyph.y = rect.y;
        for (int row = 0; row < glyph.height; ++row) {
            std::copy_n(glyph.pixels.data() + static_cast<ptrdiff_t>(row) * glyph.width, glyph.width,
                        page.data() + static_cast<ptrdiff_t>(glyph.y + row) * PAGE_WIDTH + glyph.x);
        }
        index << glyph.index << '\t' << glyph.x << '\t' << glyph.y << '\t' << glyph.width << '\t' << glyph.height
              << '\t' << glyph.left << '\t' << glyph.top << '\n';
    }
    std::ofstream page_file(output + ".pixels", std::ios::binary);
    page_file << engine::pixel_file::Encode({.width = PAGE_WIDTH, .height = uint32_t(height), .channels = 1},
                                            page.data());
    if (!page_file || !index) {
        std::fprintf(stderr, "%s: error: cannot be written\n", output.c_str());
        return 1;
    }
    return 0;
}

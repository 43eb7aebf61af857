// Renders every hero from its character model, in its idle pose, into an SVG that holds the picture, so that the
// sprite baker puts it on an atlas page like the drawn sprites: the heroes' illustrations
// ("Illustrations/Units/unit_N"). The models are read from the source assets, since the baked ones are indexed only
// after the sprites.
//
//     character-art ASSETS OUT_FOLDER

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "meta/setup/heroes_setup.h"
#include "meta/setup/titans_setup.h"
#include "presentation/characters/character_body.h"
#include "presentation/characters/character_model.h"

namespace {

constexpr int BAD_USAGE = 2;
constexpr int FAILED = 1;
// The picture's pixels and the size it is declared at in the SVG (the baker scales SVG units by 1.5).
constexpr glm::ivec2 PIXELS{384, 480};
constexpr glm::vec2 UNITS{256, 320};
constexpr float FIGURE_SCALE = 160;
constexpr float FOOT = 40;
// A little left of the middle, since most heroes hold their prop out to their left (the picture's right).
constexpr float CENTRE = 0.45F;
// A hero whose prop reaches past the picture's sides is drawn smaller and moved in, to keep this margin in pixels.
constexpr float MARGIN = 10;
// The figure is measured at this share of its size, where the longest prop still fits the picture.
constexpr float MEASURE_SHARE = 0.5F;
constexpr float BYTE = 255;

std::string Base64(const std::string& bytes) {
    static constexpr char DIGITS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t n =
            uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        for (int k = 18; k >= 0; k -= 6) out += DIGITS[(n >> k) & 63];
    }
    if (i < bytes.size()) {
        uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
        if (i + 1 < bytes.size()) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += DIGITS[(n >> 18) & 63];
        out += DIGITS[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? DIGITS[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

/// Where the figure stands in the picture (its feet, in pixels) and how many pixels a model unit takes.
struct Framing {
    float x = float(PIXELS.x) * CENTRE;
    float scale = FIGURE_SCALE;
};

/// The figure drawn on `background`.
std::optional<engine::Image> Render(const std::shared_ptr<const sevenfold::CharacterModel>& model, glm::vec4 background,
                                    Framing framing) {
    engine::Scene scene;
    engine::Object& object = scene.CreateObject("Hero");
    object.transform().local_position({framing.x, FOOT, 0});
    object.transform().local_scale(glm::vec3(framing.scale));
    auto& body = object.AddComponent<sevenfold::CharacterBody>();
    body.model = model;
    body.halos = false;
    body.Show(model->style.poses + "-idle", "idle");
    engine::FrameRunner runner(scene);
    engine::DrawList list;
    runner.Frame(&list);
    list.camera = {.center = glm::vec2(PIXELS) / 2.0F, .half_height = float(PIXELS.y) / 2, .near = -1000, .far = 1000};
    list.background = background;
    std::string error;
    auto image = engine::RenderToImage(list, PIXELS, &error);
    if (!image) std::fprintf(stderr, "character-art: %s\n", error.c_str());
    return image;
}

/// The framing that keeps the whole figure inside the picture: measured small, on black, where anything drawn shows.
Framing Fit(const std::shared_ptr<const sevenfold::CharacterModel>& model) {
    const Framing standard;
    const Framing small{.x = standard.x, .scale = standard.scale * MEASURE_SHARE};
    const auto image = Render(model, {0, 0, 0, 1}, small);
    if (!image) return standard;
    int left = PIXELS.x;
    int right = -1;
    for (int y = 0; y < PIXELS.y; ++y) {
        for (int x = 0; x < PIXELS.x; ++x) {
            const size_t i = (size_t(y) * size_t(PIXELS.x) + size_t(x)) * 4;
            if (image->pixels[i] != 0 || image->pixels[i + 1] != 0 || image->pixels[i + 2] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    if (right < left) return standard;
    // The extent at full size, about the feet.
    const float from = standard.x + (float(left) - small.x) / MEASURE_SHARE;
    const float to = standard.x + (float(right + 1) - small.x) / MEASURE_SHARE;
    if (from >= MARGIN && to <= float(PIXELS.x) - MARGIN) return standard;
    const float shrink = std::min(1.0F, (float(PIXELS.x) - 2 * MARGIN) / (to - from));
    const float middle = (from + to) / 2;
    return {.x = float(PIXELS.x) / 2 - (middle - standard.x) * shrink, .scale = standard.scale * shrink};
}

/// The figure with its coverage: drawn once on black and once on white, the difference is what shows through.
std::optional<engine::Image> Cutout(const std::shared_ptr<const sevenfold::CharacterModel>& model) {
    const Framing framing = Fit(model);
    auto black = Render(model, {0, 0, 0, 1}, framing);
    auto white = Render(model, {1, 1, 1, 1}, framing);
    if (!black || !white) return std::nullopt;
    for (size_t i = 0; i + 3 < black->pixels.size(); i += 4) {
        float cover = 0;
        for (int c = 0; c < 3; ++c) cover += 1 - (float(white->pixels[i + c]) - float(black->pixels[i + c])) / BYTE;
        cover = std::clamp(cover / 3, 0.0F, 1.0F);
        for (int c = 0; c < 3; ++c) {
            const float value = cover > 0 ? float(black->pixels[i + c]) / cover : 0;
            black->pixels[i + c] = uint8_t(std::clamp(value, 0.0F, BYTE));
        }
        black->pixels[i + 3] = uint8_t(std::lround(cover * BYTE));
    }
    return black;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: character-art ASSETS OUT_FOLDER\n");
        return BAD_USAGE;
    }
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path out = argv[2];
    engine::Host host({.clock = engine::Clock(engine::Clock::TimePoint{}, date::locate_zone("UTC")),
                       .profile = std::filesystem::temp_directory_path() / "character-art-profile"});
    std::filesystem::create_directories(out);
    const auto rig = engine::ReadWholeFile(assets / "Characters/Rig.xml");
    if (!rig) {
        std::fprintf(stderr, "character-art: no rig in %s\n", assets.c_str());
        return FAILED;
    }
    int index = 1;
    for (const auto& hero : sevenfold::DataSetup::HeroesSetup) {
        const std::filesystem::path source = assets / (std::string(hero.assetchr) + ".xml");
        const auto text = engine::ReadWholeFile(source);
        std::string error;
        const auto model = text ? sevenfold::CharacterModel::Build(*text, *rig, error) : nullptr;
        if (!model) {
            std::fprintf(stderr, "%s: %s\n", source.c_str(), text ? error.c_str() : "cannot be read");
            return FAILED;
        }
        const auto picture = Cutout(model);
        const std::filesystem::path png = out / ("unit_" + std::to_string(index) + ".png");
        if (!picture || !picture->WritePng(png)) return FAILED;
        const auto bytes = engine::ReadWholeFile(png);
        std::filesystem::remove(png);
        std::ofstream svg(out / ("unit_" + std::to_string(index) + ".svg"));
        svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << UNITS.x << "\" height=\"" << UNITS.y
            << "\" viewBox=\"0 0 " << UNITS.x << " " << UNITS.y << "\"><image width=\"" << UNITS.x << "\" height=\""
            << UNITS.y << "\" href=\"data:image/png;base64," << Base64(bytes.value_or("")) << "\"/></svg>\n";
        if (!svg) return FAILED;
        ++index;
    }
    std::vector<std::string> others{"Characters/Sensei"};
    for (const auto& titan : sevenfold::DataSetup::TitansSetup) others.emplace_back(titan.character);
    for (const std::string& path : others) {
        const std::filesystem::path source = assets / (path + ".xml");
        const auto text = engine::ReadWholeFile(source);
        std::string error;
        if (!text || !sevenfold::CharacterModel::Build(*text, *rig, error)) {
            std::fprintf(stderr, "%s: %s\n", source.c_str(), text ? error.c_str() : "cannot be read");
            return FAILED;
        }
    }
    return 0;
}

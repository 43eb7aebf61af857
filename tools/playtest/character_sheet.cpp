#include "tools/playtest/character_sheet.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "presentation/characters/character_body.h"
#include "presentation/characters/character_model.h"

namespace playtest {

namespace {

struct Entry {
    const char* path;
    const char* pose;
};

constexpr Entry CHARACTERS[] = {
    {"Characters/Hitton", "cat"},
    {"Characters/Rowrian", "knight"},
    {"Characters/Turnoid", "robot"},
    {"Characters/Linkong", "dragon"},
};

constexpr int CELL_WIDTH = 1400;
constexpr int ROW_HEIGHT = 300;
constexpr float FIGURE_SCALE = 118;
constexpr float STEP = 230;
constexpr glm::vec4 BACKGROUND{0.16F, 0.14F, 0.42F, 1};

}  // namespace

bool WriteCharacterSheet(const std::filesystem::path& folder) {
    engine::Scene scene;
    const int count = int(std::size(CHARACTERS));
    const glm::ivec2 size{CELL_WIDTH, ROW_HEIGHT * count};
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        auto model = sevenfold::CharacterModel::Load(CHARACTERS[i].path);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!model) return false;
        std::printf("%s: %d lines, %zu triangles, built in %.1f ms\n", CHARACTERS[i].path, model->line_count,
                    model->triangle_count, ms);
        const std::string prefix = CHARACTERS[i].pose;
        struct Figure {
            std::string pose;
            const char* expression;
            float yaw;
        };
        const Figure figures[] = {{prefix + "-idle", "idle", 0},       {prefix + "-attack", "attack", 0},
                                  {prefix + "-victory", "victory", 0}, {prefix + "-defeat", "defeat", 0},
                                  {prefix + "-idle", "idle", 62},      {prefix + "-idle", "idle", 152}};
        for (size_t f = 0; f < std::size(figures); ++f) {
            engine::Object& object = scene.CreateObject(CHARACTERS[i].path);
            object.transform().local_position(
                {STEP * 0.6F + STEP * float(f), float(size.y - ROW_HEIGHT * i - ROW_HEIGHT + 40), 0});
            object.transform().local_scale(glm::vec3(FIGURE_SCALE));
            auto& body = object.AddComponent<sevenfold::CharacterBody>();
            body.model = model;
            body.yaw = figures[f].yaw;
            body.Show(figures[f].pose, figures[f].expression);
        }
    }
    engine::FrameRunner runner(scene);
    engine::DrawList list;
    runner.Frame(&list);
    list.camera = {.center = glm::vec2(size) / 2.0F, .half_height = float(size.y) / 2, .near = -1000, .far = 1000};
    list.background = BACKGROUND;
    std::string error;
    const auto image = engine::RenderToImage(list, size, &error);
    if (!image) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return false;
    }
    return image->WritePng(folder / "characters.png");
}

}  // namespace playtest

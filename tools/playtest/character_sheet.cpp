/*
 * Poses every hero, every titan and one extra character in a single scene, renders that scene once
 * and saves it as one picture. The roster's order fills a two-column grid, and each entry gets a
 * title and a row of six figures taken from a shared table of poses. World units are laid out to
 * match pixels, with y growing upwards, so positions can be read as places in the picture. Two
 * frames are run: the first settles the attack anchors before the blows are fired, the second
 * records the draw list. Titles stay outside the scene and are added to that list afterwards.
 */
#include "tools/playtest/character_sheet.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/state_machine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/text/text_layout.h"
#include "meta/setup/heroes_setup.h"
#include "meta/setup/titans_setup.h"
#include "presentation/characters/actor_control.h"
#include "presentation/characters/character_body.h"
#include "presentation/characters/character_model.h"
#include "presentation/characters/character_template.h"

namespace playtest {

namespace {

constexpr int COLUMNS = 2;
constexpr int FIGURES = 6;
constexpr float FIGURE_STEP = 200;
constexpr float FIGURE_SCALE = 92;
// Six figures of 200 plus 40 spare make 1240 pixels, so the two columns give a picture 2480 wide.
constexpr int COLUMN_WIDTH = int(FIGURE_STEP * FIGURES) + 40;
constexpr int ROW_HEIGHT = 260;
constexpr float FOOT_ROOM = 22;
constexpr float NAME_SIZE = 22;
constexpr glm::vec4 BACKGROUND{0.16F, 0.13F, 0.40F, 1};
constexpr glm::vec4 NAME_COLOR{0.91F, 0.89F, 1.0F, 0.9F};
// An index into FIGURES_SHOWN, to be kept on the entry that holds the attack pose: if the table is
// reordered without it, the blow and its burst go to another figure.
constexpr int ATTACK_FIGURE = 1;
// The attack figure shows its hit's burst this long after the blow.
constexpr float BURST_SHOWN = 0.12F;

struct Character {
    std::string path;
    std::string name;
};

// The order here is the order on the sheet, left to right and then down: heroes, titans, and the
// one character that is in neither table.
std::vector<Character> Roster() {
    std::vector<Character> all;
    for (const auto& hero : sevenfold::DataSetup::HeroesSetup) {
        all.push_back({std::string(hero.assetchr), std::string(hero.uid) + " " + std::string(hero.forename)});
    }
    for (const auto& titan : sevenfold::DataSetup::TitansSetup) {
        all.push_back({std::string(titan.character), std::string(titan.uid) + " " + std::string(titan.forename)});
    }
    all.push_back({"Characters/Sensei", "Sensei"});
    return all;
}

// What each figure of a row shows: a motion at a moment, turned by so much.
struct Figure {
    int motion;
    float time;
    float yaw;
};
// Motion, moment and turn are handed to ShowMotions and yaw as they stand. A table shorter than
// FIGURES would still compile, its tail filled with zeroes and shown as more idle figures.
constexpr Figure FIGURES_SHOWN[FIGURES] = {
    {.motion = 0, .time = 0, .yaw = 0},     // idle
    {.motion = 6, .time = 0.8F, .yaw = 0},  // the attack's blow, with its burst
    {.motion = 4, .time = 0.3F, .yaw = 0},  // victory, at the top of a hop
    {.motion = 5, .time = 0, .yaw = 0},     // defeat
    {.motion = 0, .time = 0, .yaw = 62},    // from the side
    {.motion = 0, .time = 0, .yaw = 152},   // from behind
};

}  // namespace

bool WriteCharacterSheet(const std::filesystem::path& folder) {
    engine::Scene scene;
    const std::vector<Character> roster = Roster();
    // Rounds up so that an odd last character still gets a row: 5 characters give (5 + 1) / 2 = 3
    // rows.
    const int rows = int((roster.size() + COLUMNS - 1) / COLUMNS);
    const glm::ivec2 size{COLUMN_WIDTH * COLUMNS, ROW_HEIGHT * rows};
    // The text runs keep bare pointers to these layouts. Holding each by unique_ptr keeps its
    // address fixed while the vector grows, and the vector has to live until the picture is
    // rendered.
    std::vector<std::unique_ptr<engine::TextLayout>> names;
    std::vector<engine::TextRun> runs;
    bool complete = true;
    std::vector<sevenfold::ActorControl*> attacks;
    for (size_t i = 0; i < roster.size(); ++i) {
        const int row = int(i) / COLUMNS;
        const int column = int(i) % COLUMNS;
        const float left = float(column * COLUMN_WIDTH);
        // Rows count down from the top while y counts up: with 3 rows the tops are at 780, 520 and
        // 260.
        const float top = float(size.y - row * ROW_HEIGHT);
        const auto start = std::chrono::steady_clock::now();
        auto model = sevenfold::CharacterModel::Load(roster[i].path);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        auto& layout = names.emplace_back(std::make_unique<engine::TextLayout>());
        const std::string title = roster[i].name + "  ·  " + (model ? model->title : std::string("missing"));
        layout->Build(title, {.size = NAME_SIZE}, {0, 0});
        runs.push_back({.layout = layout.get(),
                        .origin = {left + 20, top - 8, 0},
                        .color = NAME_COLOR,
                        .color_bottom = NAME_COLOR});
        if (!model) {
            // A character that fails to load keeps its title, marked as missing, above an empty
            // cell. The sheet is still written, but the result is false.
            complete = false;
            continue;
        }
        std::printf("%-50s %3d lines %6zu triangles %5.1f ms\n", roster[i].path.c_str(), model->line_count,
                    model->triangle_count, ms);
        for (int f = 0; f < FIGURES; ++f) {
            engine::Object* object = sevenfold::MakeCharacter(scene, roster[i].path, nullptr);
            if (object == nullptr) continue;
            // Figures stand at 120, 320 and so on to 1120 from the column's left edge, with their
            // origin 22 pixels above the row's lower edge.
            object->transform().local_position(
                {left + FIGURE_STEP * (0.6F + float(f)), top - float(ROW_HEIGHT) + FOOT_ROOM, 0});
            object->transform().local_scale(glm::vec3(FIGURE_SCALE));
            auto* body = object->GetComponent<sevenfold::CharacterBody>();
            body->yaw = FIGURES_SHOWN[f].yaw;
            body->ShowMotions(FIGURES_SHOWN[f].motion, FIGURES_SHOWN[f].time, -1, 0, 0);
            // The sheet shows the poses as they stand, without the machine moving them on.
            if (auto* machine = object->GetComponent<engine::Animator>()) machine->enabled(false);
            if (f == ATTACK_FIGURE) attacks.push_back(object->GetComponent<sevenfold::ActorControl>());
        }
    }
    engine::FrameRunner runner(scene);
    // A first frame puts the attack anchors on their joints; then the blows land and their bursts run on a little.
    runner.Frame();
    for (sevenfold::ActorControl* attack : attacks) {
        if (attack == nullptr) continue;
        attack->ActionEvent();
        std::vector<engine::ParticleSystem*> systems;
        attack->object().GetComponentsInChildren(systems);
        for (engine::ParticleSystem* system : systems) {
            if (system->isPlaying()) system->Simulate(BURST_SHOWN);
        }
    }
    engine::DrawList list;
    runner.Frame(&list);
    for (const engine::TextRun& run : runs) list.Add(run);
    // Half the picture's height as half height makes one world unit one pixel: a picture 780 high
    // shows y from 0 to 780.
    list.camera = {.center = glm::vec2(size) / 2.0F, .half_height = float(size.y) / 2, .near = -1000, .far = 1000};
    list.background = BACKGROUND;
    std::string error;
    const auto image = engine::RenderToImage(list, size, &error);
    if (!image) {
        std::fprintf(stderr, "playtest: %s\n", error.c_str());
        return false;
    }
    if (!image->WritePng(folder / "characters.png")) {
        std::fprintf(stderr, "playtest: cannot write %s\n", (folder / "characters.png").c_str());
        return false;
    }
    return complete;
}

}  // namespace playtest

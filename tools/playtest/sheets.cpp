// playtest sheets DIR: contact sheets of the game's art as the game draws it. pieces.png shows every piece kind
// in every colour (a dice shows the worth of its column) and the cells; effects.png shows every effect at four
// moments after its start, named; characters.png shows the characters (character_sheet.h).

#include <fmt/core.h>

#include <array>
#include <string>

#include "battle/board/item_traits.h"
#include "battle/play_setup.h"
#include "engine/canvas/image.h"
#include "engine/scene/camera.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_file.h"
#include "presentation/board/board_stage.h"
#include "presentation/board/piece_look.h"
#include "presentation/effects/effect_driver.h"
#include "tools/playtest/character_sheet.h"
#include "tools/playtest/playtest.h"

namespace playtest {

namespace {

using namespace sevenfold;

// The scale of pieces.png; effects.png uses half of it, 40 pixels to a unit.
constexpr int PIXELS_PER_UNIT = 80;
constexpr glm::vec4 GROUND{0.16f, 0.12f, 0.38f, 1};
constexpr std::array<std::string_view, 6> COLORS{"blue", "red", "amber", "cyan", "green", "magenta"};
// Indexed by the numeric value of a piece's type, as OWN_COLUMN is, so both tables must keep the
// order of that enumeration and grow with it.
constexpr std::array<std::string_view, 17> KIND_NAMES{"Star",    "Rhomb",    "Triangle", "Square",  "Penta", "Circle",
                                                      "Skull",   "BombIced", "Ball",     "Boxing",  "Mine",  "RocketV",
                                                      "RocketH", "Bomb",     "Lighting", "Pumpkin", "Dice"};
// The column a piece of one look shows in: its own colour (the skull is magenta's, the pumpkin amber's).
constexpr std::array<int, 17> OWN_COLUMN{0, 1, 2, 3, 4, 5, 5, 0, 2, 5, 3, 0, 0, 0, 0, 2, 0};

// Lays the sheet out in world units, one unit to a cell, with y growing upwards: colour names in
// the top row, a row for each entry of ItemsTraits, and the cells at the bottom. Returns false
// when a template is missing, the drawing fails or the file cannot be written.
bool WritePieces(const std::filesystem::path& dir) {
    engine::Scene scene;
    engine::FrameRunner runner(scene);
    constexpr float NAME_WIDTH = 2.6f;
    // The extra row is for the cells, and `height` adds one more for the colour names. With 17
    // entries that makes 18 rows and a height of 19: the first piece row is centred at 17.5, the
    // last at 1.5 and the cells at 0.5.
    const int rows = static_cast<int>(PlaySetup::ItemsTraits.size()) + 1;
    const float width = NAME_WIDTH + 6;
    const float height = static_cast<float>(rows) + 1;
    for (int row = 0; row < rows - 1; ++row) {
        const ItemTraits& traits = PlaySetup::ItemsTraits[static_cast<size_t>(row)];
        const float y = height - 1.5f - static_cast<float>(row);
        Label(scene, KIND_NAMES[static_cast<size_t>(traits.type)], {NAME_WIDTH / 2, y, 0}, 0.32f);
        for (int color = 0; color < 6; ++color) {
            // The piece is created before it is known whether this column shows it, because the
            // test for a PieceLook needs the instance.
            engine::Object* piece = engine::SceneFile::Instantiate(scene, traits.nameTemplate, nullptr);
            if (!piece) {
                fmt::print(stderr, "playtest: no template {}\n", traits.nameTemplate);
                return false;
            }
            // A plain piece's colour is its kind, and some specials have one look: those show once, in their
            // colour's column. The others wear each colour, a dice with the worth of its column.
            const bool colored = piece->GetComponentInChildren<PieceLook>(true) != nullptr;
            const int own = OWN_COLUMN[static_cast<size_t>(traits.type)];
            if (!colored && color != own) {
                piece->Destroy();
                continue;
            }
            piece->transform().position({NAME_WIDTH + 0.5f + static_cast<float>(color), y, 0});
            // Columns count from 0 but worths from 1, so blue gets 1 and magenta gets 6.
            if (colored) PieceLook::Apply(*piece, ItemTraits::ColorOverlay(color), color + 1);
        }
    }
    for (int color = 0; color < 6; ++color) {
        Label(scene, COLORS[static_cast<size_t>(color)],
              {NAME_WIDTH + 0.5f + static_cast<float>(color), height - 0.5f, 0}, 0.26f);
    }
    // The cells: both turns' looks, both squares of the chessboard, and the charged cell's frame over a piece.
    const float cellsY = 0.5f;
    Label(scene, "cells", {NAME_WIDTH / 2, cellsY, 0}, 0.32f);
    constexpr std::array<std::string_view, 5> CELLS{"Pieces/cell_own_a", "Pieces/cell_own_b", "Pieces/cell_rival_a",
                                                    "Pieces/cell_rival_b", "Pieces/cell_tesla"};
    for (size_t i = 0; i < CELLS.size(); ++i) {
        engine::Object& cell = scene.CreateObject(std::string(CELLS[i]));
        cell.transform().position({NAME_WIDTH + 0.5f + static_cast<float>(i), cellsY, 1});
        cell.transform().local_scale({1 / 0.96f, 1 / 0.96f, 1});
        cell.AddComponent<engine::SpriteImage>().sprite(CELLS[i]);
    }
    // One frame passes undrawn before the one that is recorded into the list.
    runner.Frame();
    engine::DrawList list;
    runner.Frame(&list);
    list.background = GROUND;
    std::string error;
    // The picture and the camera's view have the same proportions, and the view is centred on the
    // layout, so it covers exactly 0 to `height` and a unit comes out 80 pixels high.
    const auto image =
        Render(list, {static_cast<int>(width * PIXELS_PER_UNIT), static_cast<int>(height * PIXELS_PER_UNIT)},
               {width / 2, height / 2}, height / 2, &error);
    if (!image) {
        fmt::print(stderr, "playtest: {}\n", error);
        return false;
    }
    return image->WritePng(dir / "pieces.png");
}

// One effect to show and how to start it. A negative variant and a zero overlay mean that none is
// passed; a shot with neither is started according to its producer's behaviour.
struct Shot {
    EffectId id;
    int variant = -1;
    uint32_t overlay = 0;
};

// What a tile starts an effect with: a source at its left and a target at its right for the kinds that move or
// span, a variant for the messages and the dice.
VisualEffect* StartShot(EffectDriver& driver, const Shot& shot, glm::vec3 centre, engine::Object& anchor) {
    constexpr float REACH = 1.5f;
    const glm::vec3 src = centre - glm::vec3(REACH, 0, 0);
    const glm::vec3 dst = centre + glm::vec3(REACH, 0.3f, 0);
    EffectProducer* producer = driver.GetProducer(shot.id);
    // An effect without a producer leaves its tile empty instead of failing the sheet, so callers
    // must expect null.
    if (!producer) return nullptr;
    // Tested before the variant alone, since a shot with an overlay may carry a variant too and
    // would otherwise lose its colour.
    if (shot.overlay != 0) return driver.StartEffect(shot.id, centre, shot.variant, shot.overlay);
    if (shot.variant >= 0) return driver.StartEffect(shot.id, centre, shot.variant);
    switch (producer->behavior()) {
        case EffectBehavior::FallToTarget:
            // This kind takes a transform as its source instead of a point, so the shared anchor
            // is first moved to the tile's left end, 0.8 units up.
            anchor.transform().position(src + glm::vec3(0, 0.8f, 0));
            return driver.StartEffect(shot.id, &anchor.transform(), dst);
        case EffectBehavior::OneShot:
        case EffectBehavior::OneShotBounded:
        case EffectBehavior::OneShotTarget: return driver.StartEffect(shot.id, centre);
        case EffectBehavior::MiddlePoint:
            // The two ends are 1.2 units apart here, against 3 for the default kinds.
            return driver.StartEffect(shot.id, centre - glm::vec3(0.6f, 0, 0), centre + glm::vec3(0.6f, 0, 0));
        case EffectBehavior::OneShotOriented: return driver.StartEffect(shot.id, src + glm::vec3(0.6f, 0, 0), dst);
        default: return driver.StartEffect(shot.id, src, dst);
    }
}

// Starts every shot together, once for each moment, and takes one picture per pass. The first
// picture becomes the sheet, and each later one gives it only the columns of its own moment.
bool WriteEffects(const std::filesystem::path& dir) {
    constexpr std::array<float, 4> MOMENTS{0.08f, 0.2f, 0.4f, 0.75f};
    constexpr float NAME_WIDTH = 3.2f;
    constexpr float TILE_W = 4.2f;
    constexpr float TILE_H = 2.7f;
    constexpr int PER_COLUMN = 30;
    const float blockWidth = NAME_WIDTH + TILE_W * MOMENTS.size();
    std::vector<Shot> shots;
    // Walks the ids as consecutive numbers from 1 up to and including DebrisSplash, so an effect
    // numbered after that one would not be shown.
    for (int id = 1; id <= static_cast<int>(EffectId::DebrisSplash); ++id) {
        Shot shot{.id = static_cast<EffectId>(id)};
        // Show what players see most: the round message past the fifth, the opponent's turn, a green five.
        if (shot.id == EffectId::MsgStartRound) shot.variant = 6;
        if (shot.id == EffectId::MsgNextTurnLong) shot.variant = 1;
        if (shot.id == EffectId::CollectDice) {
            shot.variant = 5;
            shot.overlay = ItemTraits::ColorOverlay(4);
        }
        shots.push_back(shot);
    }
    // Rounds up, so that a partly filled block still gets its width: 30 shots need 1 block, 31
    // need 2.
    const int columns = (static_cast<int>(shots.size()) + PER_COLUMN - 1) / PER_COLUMN;
    const float width = blockWidth * static_cast<float>(columns);
    // The extra half tile makes room for the moments' headings above the first row.
    const float height = TILE_H * (PER_COLUMN + 0.5f);
    const glm::ivec2 size{static_cast<int>(width * PIXELS_PER_UNIT / 2),
                          static_cast<int>(height * PIXELS_PER_UNIT / 2)};

    engine::Scene scene;
    engine::FrameRunner runner(scene);
    BoardStage stage(scene);
    engine::Object& anchor = scene.CreateObject("Anchor");
    // Messages keep inside the screen's width; the sheet's camera is as wide as the sheet.
    if (auto* camera = engine::OrthographicCamera::main()) camera->orthographic_size = height;
    // Gives the centre of a tile. Shots fill a block from top to bottom and then go on in the next
    // block to the right: index 31 is column 1, row 1, and at moment 0 its x is 20 + 3.2 + 2.1 =
    // 25.3.
    auto tile = [&](size_t index, size_t moment) {
        const int column = static_cast<int>(index) / PER_COLUMN;
        const int row = static_cast<int>(index) % PER_COLUMN;
        return glm::vec3(
            blockWidth * static_cast<float>(column) + NAME_WIDTH + TILE_W * (static_cast<float>(moment) + 0.5f),
            height - TILE_H * (static_cast<float>(row) + 0.75f), -5);
    };
    // The names are placed once, centred in the strip to the left of the first moment's tile, and
    // stay in the scene for all passes.
    for (size_t i = 0; i < shots.size(); ++i) {
        const glm::vec3 first = tile(i, 0);
        Label(scene, EffectName(shots[i].id), {first.x - TILE_W / 2 - NAME_WIDTH / 2, first.y, -6}, 0.3f);
    }
    for (size_t m = 0; m < MOMENTS.size(); ++m) {
        // The heading takes its x from the block's first tile; index PER_COLUMN is the first tile
        // of the second block.
        Label(scene, fmt::format("{:.2f} s", MOMENTS[m]), {tile(0, m).x, height - 0.3f, -6}, 0.3f);
        if (columns > 1)
            Label(scene, fmt::format("{:.2f} s", MOMENTS[m]), {tile(PER_COLUMN, m).x, height - 0.3f, -6}, 0.3f);
    }
    std::optional<engine::Image> sheet;
    for (size_t m = 0; m < MOMENTS.size(); ++m) {
        std::vector<VisualEffect*> started;
        // Only the tiles of this pass's moment are filled. The results are kept, nulls included,
        // so that the effects can be stopped after the picture.
        for (size_t i = 0; i < shots.size(); ++i)
            started.push_back(StartShot(stage.effects(), shots[i], tile(i, m), anchor));
        // Each pass starts its effects afresh, so the time run is the whole moment and not the
        // difference from the previous one: 0.08 s, then 0.2 s from a new start.
        runner.RunFor(MOMENTS[m]);
        engine::DrawList list;
        runner.Frame(&list);
        list.background = GROUND;
        std::string error;
        auto image = Render(list, size, {width / 2, height / 2}, height / 2, &error);
        if (!image) {
            fmt::print(stderr, "playtest: {}\n", error);
            return false;
        }
        if (!sheet) {
            // The first picture is kept whole, since it already holds the names, the headings and
            // the first moment's tiles.
            sheet = std::move(image);
        } else {
            // The moment's strip is copied in every block, its world x turned into pixels by its
            // share of the sheet's width. For the second moment in the first block it runs from
            // 7.4 to 11.6 units, about pixels 296 to 464. What an earlier pass drew into this
            // strip is replaced.
            for (int c = 0; c < columns; ++c) {
                const float x0 = blockWidth * static_cast<float>(c) + NAME_WIDTH + TILE_W * static_cast<float>(m);
                CopyColumns(*image, *sheet, static_cast<int>(x0 / width * static_cast<float>(size.x)),
                            static_cast<int>((x0 + TILE_W) / width * static_cast<float>(size.x)));
            }
        }
        // Effects still running would otherwise carry on into the next pass's picture; those that
        // have ended need no stop. The frame after the loop runs before new effects start.
        for (VisualEffect* effect : started) {
            if (effect && effect->isPlaying()) effect->Stop();
        }
        runner.Frame();
    }
    // The sheet is set by now: the first pass either stored its picture or returned.
    return sheet->WritePng(dir / "effects.png");
}

// The session comes first because the writers need the registered components and the game's
// tables. Each result is stored before any is tested, so one failed sheet does not keep the others
// from being written; the paths are printed only when all three succeeded.
void RunSheets(const std::string& dir) {
    Session session(1);
    std::filesystem::create_directories(dir);
    const bool pieces = WritePieces(dir);
    const bool effects = WriteEffects(dir);
    const bool characters = WriteCharacterSheet(dir);
    if (!pieces || !effects || !characters) std::exit(1);
    for (const char* name : {"pieces.png", "effects.png", "characters.png"}) {
        fmt::print("{}\n", (std::filesystem::path(dir) / name).string());
    }
}

}  // namespace

void AddSheets(CLI::App& app) {
    auto* command = app.add_subcommand("sheets",
                                       "writes pieces.png (every kind in every colour), effects.png "
                                       "(every effect at four moments) and characters.png into DIR");
    // The option writes into this string while the command line is parsed, after this function has
    // returned. The callback's copy of the pointer keeps the string alive until then.
    auto dir = std::make_shared<std::string>();
    command->add_option("DIR", *dir, "the folder to write into")->required();
    command->callback([dir] { RunSheets(*dir); });
}

}  // namespace playtest

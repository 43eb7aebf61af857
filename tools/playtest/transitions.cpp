// playtest transitions DIR [--rate HZ]: every piece transition drawn as a strip of frames, one PNG each, from its
// start to its end, on a board of its own. With --rate the frames run at another display rate, to compare.

#include <fmt/core.h>

#include <functional>
#include <optional>
#include <vector>

#include "battle/board/item.h"
#include "battle/board/item_traits.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/object.h"
#include "presentation/board/board_presentation.h"
#include "presentation/board/board_stage.h"
#include "presentation/board/field_view.h"
#include "presentation/board/item_view.h"
#include "tools/playtest/playtest.h"

namespace playtest {

namespace {

using namespace sevenfold;

// Plays a fixed list of scenarios and samples twelve pictures of each into one wide PNG. The
// command's callback calls RunTransitions, which passes the scenarios in turn to WriteStrip. That
// builds a fresh scene and board, lets the scenario put its pieces through a Bench and start the
// transition, then steps the frame runner and copies chosen frames side by side. A strip that
// cannot be drawn or written ends the whole run.
constexpr int FRAME_PIXELS = 300;
// Must stay above 1, since WriteStrip divides by one less than this to land the last picture on
// the final frame.
constexpr int STRIP_FRAMES = 12;
constexpr glm::vec4 GROUND{0.16f, 0.12f, 0.38f, 1};
constexpr int SKILL_COLOR = 0;

/// A little board for one transition: the pieces it needs, made as the battle makes them.
struct Bench {
    FieldView& board;
    // Shared ownership keeps the pieces alive until the strip is finished, and keeps the
    // references from Put valid when this vector grows.
    std::vector<std::shared_ptr<Item>> items;

    // The view is attached before the piece is returned, so a scenario can start a transition on
    // it at once. Nothing stops two pieces from sharing a cell, which the replace scenarios rely
    // on.
    Item& Put(int x, int y, int color, ItemType type = ItemType::MaxValue) {
        auto item = Item::CreateInstance(x, y, color, type, SKILL_COLOR);
        item->SetView(board.CreateItemView(*item).handle());
        items.push_back(item);
        return *item;
    }
    // The cast is unchecked and holds because Put gave the piece a view made by the board.
    ItemView& View(Item& item) { return static_cast<ItemView&>(*item.view); }
    // Shifts only the picture; the piece keeps its own cell. A piece put at (3, 3) and moved to
    // (2, 3) therefore has one cell to travel back.
    void Move(Item& item, int x, int y) { View(item).transform().local_position({x, y, 0}); }
};

struct Scenario {
    const char* name;
    // The stretch of time the strip covers, turned into a frame count at the chosen rate.
    float seconds;
    // Runs once and only sets the transition going; the frames stepped afterwards play it.
    std::function<void(Bench&)> start;
};

// Built on the first call and kept. The order matters, because a scenario's place in the list
// becomes the number in its file name.
const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> list = {
        {"TransitToItemPos", 0.15f,
         [](Bench& b) {
             Item& a = b.Put(3, 3, 2);
             b.Move(a, 2, 3);
             a.view->TransitToItemPos(true, AudioID::NONE);
         }},
        {"TransitSwing", 0.22f, [](Bench& b) { b.Put(3, 3, 3).view->TransitSwing(Point(4, 3), true, AudioID::NONE); }},
        {"FallingToItemPos", 0.6f,
         [](Bench& b) {
             // Rows 3 to 6 get colours 5, 2, 3 and 4, and pass 0 to 3 to the fall.
             for (int y = 3; y < 7; ++y) b.Put(3, y, 2 + y % 4).view->FallingToItemPos(y - 3);
         }},
        {"ShuffleToItemPos", 1.05f,
         [](Bench& b) {
             Item& a = b.Put(3, 3, 4);
             b.Move(a, 1, 5);
             a.view->ShuffleToItemPos();
         }},
        {"DestroyRotate", 1.05f, [](Bench& b) { b.Put(3, 3, 5).view->DestroyRotate(); }},
        {"RemoveInPlace", 0.7f, [](Bench& b) { b.Put(3, 3, 2).view->RemoveInPlace(EffectId::ItemRemove_3); }},
        {"DestroyWithEffect", 0.7f, [](Bench& b) { b.Put(3, 3, 0).view->DestroyWithEffect(EffectId::ChargeSkill_1); }},
        {"DestroyEffectVariant", 0.9f,
         [](Bench& b) {
             b.Put(3, 3, 4, ItemType::Bomb)
                 .view->DestroyEffectVariant(EffectId::CollectDice, 4, ItemTraits::ColorOverlay(4));
         }},
        {"RemoveAtPoint", 0.25f, [](Bench& b) { b.Put(3, 3, 3).view->RemoveAtPoint(Point(5, 3)); }},
        {"RemoveThrowPoint", 0.45f,
         [](Bench& b) { b.Put(1, 2, 0, ItemType::Ball).view->RemoveThrowPoint(Point(5, 4)); }},
        {"RemoveThrowDiagonal", 0.45f,
         [](Bench& b) { b.Put(1, 1, 5, ItemType::Boxing).view->RemoveThrowDiagonal(Point(5, 5)); }},
        {"RemoveThrowLineSides", 0.6f,
         [](Bench& b) { b.Put(3, 3, 1, ItemType::RocketH).view->RemoveThrowLineSides(1, EffectId::FireballLarge); }},
        {"RemoveWithImpact", 0.6f,
         [](Bench& b) {
             auto& bolt = b.Put(3, 3, 4, ItemType::Lighting);
             b.Put(5, 4, 4);
             b.Put(1, 5, 4);
             b.Put(2, 1, 4);
             // Indices 1 to 3 are the pieces put after the bolt, which is itself item 0.
             bolt.view->RemoveWithImpact({b.items[1], b.items[2], b.items[3]}, EffectId::GlowTrail);
         }},
        {"AppearReplaceInstant", 0.55f,
         [](Bench& b) {
             // The old piece goes into the same cell first, because the new one's transition needs
             // its view.
             Item& old = b.Put(3, 3, 2);
             b.Put(3, 3, 3).view->AppearReplaceInstant(*old.view);
         }},
        {"AppearReplacePulse", 0.8f,
         [](Bench& b) {
             Item& old = b.Put(3, 3, 2);
             b.Put(3, 3, 0).view->AppearReplacePulse(*old.view);
         }},
        {"AppearReplaceJumping", 1.5f,
         [](Bench& b) {
             Item& src = b.Put(1, 3, 5);
             Item& old = b.Put(4, 3, 2);
             b.Put(4, 3, 5).view->AppearReplaceJumping(*src.view, *old.view);
         }},
        {"AppearThrowFromPoint", 1.3f,
         [](Bench& b) {
             Item& old = b.Put(4, 3, 2);
             // A point offset from the board's own position, not a cell.
             const glm::vec3 hand = b.board.transform().position() + glm::vec3(0.5f, 6.5f, 0);
             b.Put(4, 3, 1, ItemType::Bomb).view->AppearThrowFromPoint(*old.view, hand);
         }},
        {"AppearReplaceSpiral", 0.8f,
         [](Bench& b) {
             Item& old = b.Put(5, 4, 2);
             b.Put(5, 4, 0).view->AppearReplaceSpiral(*old.view, EffectId::SlamLinger);
         }},
        {"RelocateToItemPos", 0.15f,
         [](Bench& b) {
             Item& a = b.Put(3, 4, 3);
             b.Move(a, 3, 3);
             a.view->RelocateToItemPos();
         }},
        {"FallDownToItemPos", 0.85f,
         [](Bench& b) {
             Item& a = b.Put(3, 2, 4);
             b.Move(a, 3, 5);
             a.view->FallDownToItemPos();
         }},
        {"ShakeInPlace", 0.32f,
         [](Bench& b) {
             for (int x = 2; x <= 4; ++x) b.Put(x, 3, x).view->ShakeInPlace(x == 3 ? 1.0f : 0.5f);
         }},
    };
    return list;
}

bool WriteStrip(const Scenario& scenario, int index, const std::filesystem::path& dir, float rate) {
    engine::Scene scene;
    engine::FrameRunner runner(scene, 1.0f / rate);
    BoardStage stage(scene);
    auto link = stage.presentation().CreateFieldView(std::nullopt);
    link->Activate();
    FieldView& board = *stage.presentation().board();
    // Runs while the board is still empty, and is not counted among the strip's frames.
    runner.Frame();
    Bench bench{board, {}};
    scenario.start(bench);
    engine::Image strip(FRAME_PIXELS * STRIP_FRAMES, FRAME_PIXELS, 4);
    const glm::vec3 centre = board.GetCenterPos();
    // Rounded up so that the end is covered: 0.22 seconds at 60 frames a second is 13.2, so 14
    // frames.
    const int frames = static_cast<int>(std::ceil(scenario.seconds * rate));
    for (int shot = 0; shot < STRIP_FRAMES; ++shot) {
        // Spreads the pictures evenly in whole frames. With 14 frames, shots 0, 1, 4 and 11 fall
        // due after 0, 1, 5 and 14 frames.
        const int due = shot * frames / (STRIP_FRAMES - 1);
        static thread_local int done = 0;
        // The counter outlives the call, so each strip has to start it again from zero.
        if (shot == 0) done = 0;
        engine::DrawList list;
        // Frames between two pictures are run without being drawn. When there are fewer than 11
        // frames in all, this loop has nothing to skip and the strip shows twelve frames in a row,
        // running past the end.
        while (done < due) {
            runner.Frame();
            ++done;
        }
        runner.Frame(&list);
        list.background = GROUND;
        // The drawn frame advances the scene too, so it counts like the others.
        ++done;
        std::string error;
        const auto image = Render(list, {FRAME_PIXELS, FRAME_PIXELS}, {centre.x, centre.y}, 4.2f, &error);
        if (!image) {
            fmt::print(stderr, "playtest: {}\n", error);
            return false;
        }
        for (int y = 0; y < FRAME_PIXELS; ++y) {
            // Four bytes a pixel: shot 2 starts 2400 bytes into each row of the strip.
            std::copy(image->row(y), image->row(y) + FRAME_PIXELS * 4, strip.row(y) + shot * FRAME_PIXELS * 4);
        }
    }
    // The first scenario gives 01_TransitToItemPos.png, so the files sort in list order.
    const auto file = dir / fmt::format("{:02}_{}.png", index + 1, scenario.name);
    fmt::print("{}\n", file.string());
    return strip.WritePng(file);
}

void RunTransitions(const std::string& dir, float rate) {
    Session session(1);
    std::filesystem::create_directories(dir);
    const auto& list = Scenarios();
    for (size_t i = 0; i < list.size(); ++i) {
        if (!WriteStrip(list[i], static_cast<int>(i), dir, rate)) std::exit(1);
    }
}

}  // namespace

void AddTransitions(CLI::App& app) {
    auto* command = app.add_subcommand("transitions", "draws every piece transition as a strip of frames into DIR");
    // Shared pointers, because the parser fills these values and runs the callback after this
    // function has returned.
    auto dir = std::make_shared<std::string>();
    auto rate = std::make_shared<float>(60.0f);
    command->add_option("DIR", *dir, "the folder to write into")->required();
    // The range also keeps the frame length, one divided by the rate, finite and positive.
    command->add_option("--rate", *rate, "frames a second (60)")->check(CLI::Range(10.0f, 500.0f));
    command->callback([dir, rate] { RunTransitions(*dir, *rate); });
}

}  // namespace playtest

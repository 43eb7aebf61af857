// The piece views and the busy mask: what the battle field waits on, and the poses that transitions leave.

#include <optional>

#include "battle/board/item.h"
#include "engine/canvas/image.h"
#include "presentation/board/board_presentation.h"
#include "presentation/board/field_view.h"
#include "presentation/board/item_view.h"
#include "tests/presentation/board/board_fixture.h"

namespace sevenfold {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

class ItemViewTest : public testing::BoardFixture {
protected:
    // The base has already built the stage here. The link comes first because the board is fetched
    // only after the field view has been created, and members are initialised in their declared
    // order. One frame runs after activation, before any test puts a piece.
    ItemViewTest() : link(stage->presentation().CreateFieldView(std::nullopt)), board(*stage->presentation().board()) {
        link->Activate();
        runner.Frame();
    }

    // Makes a piece for a cell, gives it a view from the board and keeps it alive in the list.
    // Nothing here checks whether the cell is taken, and the replacement tests rely on that to
    // stack an old and a new piece. The returned reference survives later calls, since a growing
    // vector moves only its shared pointers.
    Item& Put(int x, int y, int color, ItemType type = ItemType::MaxValue) {
        items.push_back(Item::CreateInstance(x, y, color, type, 0));
        Item& item = *items.back();
        item.SetView(board.CreateItemView(item).handle());
        return item;
    }
    ItemView& View(const Item& item) { return static_cast<ItemView&>(*item.view); }
    /// Frames until the board is at rest, at most `limit`.
    int FramesToRest(int limit = 600) {
        // The frame runs before the check, so a board already at rest gives 1, not 0. Callers can
        // therefore treat a result above zero as success and -1 as still busy.
        for (int frame = 1; frame <= limit; ++frame) {
            runner.Frame();
            if (!board.isBusy()) return frame;
        }
        return -1;
    }

    std::unique_ptr<IFieldView> link;
    FieldView& board;
    std::vector<std::shared_ptr<Item>> items;
};

TEST_F(ItemViewTest, EveryCellHasItsOwnBusyBit) {
    board.SetBusy(48, true);
    EXPECT_EQ(board.busyFlags(), uint64_t{1} << 48);
    // Bit 48 is set a second time here, which must not clear it.
    for (int i = 0; i < 49; ++i) board.SetBusy(i, true);
    board.SetBusy(20, false);
    EXPECT_EQ(board.busyFlags(), ((uint64_t{1} << 49) - 1) & ~(uint64_t{1} << 20));
    board.SetBusy(49, true);  // beyond the board: ignored
    board.SetBusy(-1, true);
    EXPECT_EQ(board.busyFlags() >> 49, 0u);
}

TEST_F(ItemViewTest, AMoveEndsInTheFrameAfterItsDurationAndClearsItsCell) {
    Item& item = Put(3, 3, 2);
    // The view starts one column left of its piece, so that there is a way to go.
    View(item).transform().local_position({2, 3, 0});
    item.view->TransitToItemPos(false, AudioID::NONE);
    EXPECT_EQ(board.busyFlags(), uint64_t{1} << (3 + 7 * 3));
    // 0.125 s is 7.5 frames: eight frames of motion, then the frame that ends it.
    EXPECT_EQ(FramesToRest(), 9);
    EXPECT_EQ(View(item).transform().local_position(), glm::vec3(3, 3, 0));
}

TEST_F(ItemViewTest, ACascadeDelayKeepsTheBoardBusyBeforeTheRemoval) {
    Item& item = Put(1, 1, 3);
    item.SetCollected(3);  // chain 3: frozen 1.2 s
    item.view->RemoveInPlace(EffectId::ItemRemove_4);
    const int frames = FramesToRest();
    // The freeze of 1.2 s and a removal of 0.2 s make 1.4 s, or 84 frames; fewer than four more
    // are allowed on top.
    EXPECT_GE(frames * FRAME, 1.2f + 0.2f);
    EXPECT_LT(frames * FRAME, 1.2f + 0.2f + 4 * FRAME);
    EXPECT_FALSE(View(item).object().active_self());  // back in the pool
}

TEST_F(ItemViewTest, ARefusedSwapEndsWhereItStarted) {
    Item& a = Put(2, 2, 2);
    Item& b = Put(3, 2, 4);
    a.view->TransitSwing(Point(3, 2), true, AudioID::NONE);
    b.view->TransitSwing(Point(2, 2), false, AudioID::NONE);
    runner.Run(6);
    EXPECT_GT(View(a).transform().local_position().x, 2.5f);  // over there at half time
    ASSERT_GT(FramesToRest(), 0);
    // The piece swung with true ends one unit off in z, the other at zero; both are back at their
    // own x and y.
    EXPECT_EQ(View(a).transform().local_position(), glm::vec3(2, 2, -1));
    EXPECT_EQ(View(b).transform().local_position(), glm::vec3(3, 2, 0));
}

TEST_F(ItemViewTest, RefilledPiecesDropOneAfterAnother) {
    std::vector<Item*> column;
    for (int y = 0; y < 4; ++y) column.push_back(&Put(5, y, 2 + y));
    for (int y = 0; y < 4; ++y) column[static_cast<size_t>(y)]->view->FallingToItemPos(y);
    // The fourth waits 0.225 s, shows, then falls 4 rows in 0.3 s; each phase's end costs a frame.
    int landed = -1;
    // Waits for bit 26 alone, the cell (5, 3). If it does not clear in time, landed stays -1 and
    // the lower bound fails.
    for (int frame = 1; frame < 120 && landed < 0; ++frame) {
        runner.Frame();
        if ((board.busyFlags() & (uint64_t{1} << (5 + 7 * 3))) == 0) landed = frame;
    }
    // The sum is 0.525 s, or 31.5 frames, so the landing has to come in frames 32 to 36.
    EXPECT_GE(landed * FRAME, 0.225f + 0.3f);
    EXPECT_LE(landed * FRAME, 0.225f + 0.3f + 5 * FRAME);
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(View(*column[static_cast<size_t>(y)]).transform().local_position(), glm::vec3(5, y, 0));
}

TEST_F(ItemViewTest, TheSecondOfTwoTransitionsInOneFrameIsTheOneThatRuns) {
    Item& item = Put(4, 4, 5);
    item.view->DestroyRotate();
    // Had the removal run as well, the view would end inactive and shrunk, which the last two
    // checks would show.
    item.view->ShakeInPlace(1);
    EXPECT_GT(FramesToRest(), 0);
    EXPECT_TRUE(View(item).object().active_self());  // not recycled by the dropped removal
    EXPECT_EQ(View(item).transform().local_scale(), glm::vec3(1));
}

TEST_F(ItemViewTest, AViewFromThePoolStartsFromItsNewPiecesPose) {
    Item& old = Put(2, 5, 3);
    old.view->DestroyRotate();
    ASSERT_GT(FramesToRest(), 0);
    ItemView& recycled = View(old);
    // The pooled view still has the tiny scale its removal left, so the next piece to get it
    // depends on a reset.
    EXPECT_LT(recycled.transform().local_scale().x, 0.01f);
    Item& fresh = Put(6, 0, 3);
    EXPECT_EQ(&View(fresh), &recycled);
    EXPECT_EQ(recycled.transform().local_position(), glm::vec3(6, 0, 0));
    EXPECT_EQ(recycled.transform().local_scale(), glm::vec3(1));
    EXPECT_FLOAT_EQ(recycled.transform().local_rotation().w, 1);
}

// A removal overtaken by a replacement gives its view back once; a late call on a pooled view changes nothing.
TEST_F(ItemViewTest, AViewGoesBackToThePoolOnce) {
    Item& old = Put(3, 3, 2);
    old.view->RemoveInPlace(EffectId::None);
    Item& fresh = Put(3, 3, 2);
    fresh.view->AppearReplaceInstant(*old.view);
    ASSERT_GT(FramesToRest(), 0);
    ASSERT_FALSE(View(old).object().active_self());
    old.view->ShakeInPlace(1);
    EXPECT_FALSE(board.isBusy());
    // If the view had been pooled twice, both new pieces would get the same one.
    EXPECT_NE(&View(Put(0, 0, 2)), &View(Put(1, 0, 2)));
}

TEST_F(ItemViewTest, ReplacementsRecycleTheOldViewAndLeaveTheNewOneInPlace) {
    // A failed ASSERT in here leaves only the lambda, so the replacements after it still run.
    const auto replaceWith = [&](auto start) {
        Item& old = Put(3, 3, 2);
        Item& fresh = Put(3, 3, 0);
        start(fresh, old);
        ASSERT_GT(FramesToRest(), 0);
        EXPECT_FALSE(View(old).object().active_self());
        EXPECT_EQ(glm::vec2(View(fresh).transform().local_position()), glm::vec2(3, 3));
        EXPECT_EQ(View(fresh).transform().local_scale(), glm::vec3(1));
        // A quaternion and its negative are the same rotation, so a full turn may end with w at
        // -1.
        EXPECT_NEAR(std::abs(View(fresh).transform().local_rotation().w), 1, 1e-4f);
        View(fresh).DestroyImmediate();
    };
    replaceWith([](Item& fresh, Item& old) { fresh.view->AppearReplaceInstant(*old.view); });
    replaceWith([](Item& fresh, Item& old) { fresh.view->AppearReplacePulse(*old.view); });
    replaceWith([](Item& fresh, Item& old) { fresh.view->AppearReplaceSpiral(*old.view, EffectId::SlamLinger); });
    replaceWith([&](Item& fresh, Item& old) {
        fresh.view->AppearThrowFromPoint(*old.view, board.transform().position() + glm::vec3(0, 9, 0));
    });
    Item& source = Put(0, 3, 0);
    replaceWith([&](Item& fresh, Item& old) { fresh.view->AppearReplaceJumping(*source.view, *old.view); });
    EXPECT_EQ(View(source).transform().local_position(), glm::vec3(0, 3, 0));
}

TEST_F(ItemViewTest, ASpecialPieceWearsItsColoursDrawingAndADiceItsWorth) {
    Item& rocket = Put(1, 1, 4, ItemType::RocketH);  // colour 4 is green for both sides
    const auto* image = View(rocket).object().GetComponentInChildren<engine::SpriteImage>(true);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite_path(), "Pieces/rocket_h_green");
    Item& dice = Put(2, 1, 2, ItemType::Dice);
    const auto* face = View(dice).object().GetComponentInChildren<engine::SpriteImage>(true);
    // The score is read from the piece instead of being written out, so the check holds for
    // whatever worth the dice was given.
    EXPECT_EQ(face->sprite_path(), "Pieces/dice_amber_" + std::to_string(dice.score()));
}

// Once the views and effects of a cascade have been made, the same cascade again makes no scene object.
TEST_F(ItemViewTest, AWarmCascadeMakesNoObject) {
    const auto cascade = [&] {
        std::vector<Item*> removed;
        for (int x = 0; x < 7; ++x) {
            for (int y = 0; y < 7; ++y) removed.push_back(&Put(x, y, 2 + (x + y) % 4));
        }
        for (Item* item : removed) {
            // The rows get the chain values 0, 1 and 2 in turn, so the removals do not all start
            // together.
            item->SetCollected(static_cast<float>(item->y % 3));
            item->view->RemoveInPlace(item->traits->effectId);
        }
        ASSERT_GT(FramesToRest(), 0);
        for (int x = 0; x < 7; ++x) {
            for (int y = 0; y < 7; ++y) Put(x, y, 2 + (x * y) % 4).view->FallingToItemPos(y);
        }
        ASSERT_GT(FramesToRest(), 0);
        runner.RunFor(1);  // the effects end
        for (int x = 0; x < 7; ++x) {
            for (int y = 0; y < 7; ++y) {
                // The list only grows, so the refilled pieces are its last 49: offset 0 is the
                // piece at (6, 6) and offset 48 the one at (0, 0). Older pieces must be left
                // alone, since their views may already serve newer ones.
                items[items.size() - 1 - static_cast<size_t>(x * 7 + y)]->view->DestroyRotate();
            }
        }
        ASSERT_GT(FramesToRest(), 0);
    };
    cascade();
    const size_t warm = stage->ObjectCount();
    cascade();
    EXPECT_EQ(stage->ObjectCount(), warm);
}

}  // namespace
}  // namespace sevenfold

/*
 * Checks how a piece finds its row in the traits table, what its welding and shape flags convert
 * it to, and how its look depends on the viewing device. The pieces are built bare, without a
 * board.
 */
#include <gtest/gtest.h>

#include "battle/play_setup.h"
#include "tests/battle/board/board_fixture.h"

namespace sevenfold {
namespace {

TEST(PiecesTest, TraitsTableFindsEveryKindButNone) {
    EXPECT_EQ(PlaySetup::GetTraits(ItemType::Dice), &PlaySetup::ItemsTraits[15]);
    EXPECT_EQ(PlaySetup::GetTraits(ItemType::Dice)->effectId, EffectId::None);
    EXPECT_EQ(PlaySetup::GetTraits(ItemType::Skull), &PlaySetup::ItemsTraits[16]);
    EXPECT_EQ(PlaySetup::GetTraits(ItemType::MaxValue), nullptr);
    // MaxValue means no special kind, so the row comes from the colour: colour 3 gives row 3,
    // whose name counts from one, item_4.
    const auto plain = Item::CreateInstance(0, 0, 3, ItemType::MaxValue, 0);
    EXPECT_EQ(plain->traits, &PlaySetup::ItemsTraits[3]);
    EXPECT_EQ(plain->traits->nameTemplate, "Items/item_4");
}

TEST(PiecesTest, WeldingDecidesTheConversion) {
    struct Case {
        int welding, flags;
        ItemType expected;
    };
    // At welding 4 the flags choose the rocket, and 3, with both bits set, goes to RocketV like 2.
    // Welding 3 converts to nothing.
    for (const Case& c : {Case{4, 1, ItemType::RocketH}, Case{4, 2, ItemType::RocketV}, Case{4, 3, ItemType::RocketV},
                          Case{5, 1, ItemType::Bomb}, Case{6, 3, ItemType::Lighting}, Case{7, 3, ItemType::Lighting},
                          Case{3, 1, ItemType::MaxValue}}) {
        ItemRegular item(0, 0, 2, 0);
        item.welding = c.welding;
        item.shapeFlags = c.flags;
        EXPECT_EQ(item.convertTo(), c.expected) << c.welding << " " << c.flags;
    }
    ItemColorJoin skull(0, 0, 5);
    EXPECT_EQ(skull.convertTo(), ItemType::MaxValue);
    // Three are enough here, where a regular piece needs four.
    skull.welding = 3;
    EXPECT_EQ(skull.convertTo(), ItemType::Boxing);
    EXPECT_EQ(ItemTransformer(0, 0, 2, 0).convertTo(), ItemType::Bomb);
}

TEST(PiecesTest, EachDeviceShowsItsOwnColourAsStar) {
    EXPECT_EQ(Item::CreateInstance(0, 0, 1, ItemType::Star, 1)->typeId(), ItemType::Star);
    EXPECT_EQ(Item::CreateInstance(0, 0, 1, ItemType::Star, 0)->typeId(), ItemType::Rhomb);
    EXPECT_EQ(Item::CreateInstance(0, 0, 4, ItemType::Star, 0)->typeId(), ItemType::Penta);
    // The last argument is the viewer's own colour; when it equals the piece's colour, the piece
    // gets overlay 0.
    const ItemColumnRemover own(0, 0, 1, 1), other(0, 0, 1, 0);
    EXPECT_EQ(own.colorize(), ItemTraits::ColorOverlay(0));
    EXPECT_EQ(other.colorize(), ItemTraits::ColorOverlay(1));
    EXPECT_EQ(ItemTraits::ColorOverlay(0), 0xFF0032FFu);
}

}  // namespace
}  // namespace sevenfold

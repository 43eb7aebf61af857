/*
 * Builds a small model from text on a two-joint rig and compares how much each expression shows,
 * then checks the matching of mood lists on its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "presentation/characters/character_model.h"

namespace sevenfold {
namespace {

constexpr const char* RIG = R"(<rig><joint name="root"/><joint name="head" parent="root" at="0 1 0"/>
  <pose name="t-idle"/><pose name="t-attack"/></rig>)";

// A head with a face for calm moments, a grin for the blow, and a hat in every expression.
constexpr const char* MODEL = R"(<model name="Test" poses="t"><part joint="head">
  <ellipsoid size=".5" color="#ffffff" mood="idle blink victory"/>
  <box at="0 0 .1" size=".4 .2 .2" color="#ff0000" mood="attack"/>
  <box at="0 .6 0" size=".3 .1 .3" color="#0000ff"/>
</part></model>)";

TEST(CharacterModelTest, AShapeShowsInEveryExpressionItsMoodsName) {
    std::string error;
    const auto model = CharacterModel::Build(MODEL, RIG, error);
    ASSERT_TRUE(model) << error;
    const auto shown = [&](const char* face) {
        const auto& e = model->expression(face);
        return e.outlined + e.solid;
    };
    EXPECT_GT(shown("idle"), 0U);
    EXPECT_EQ(shown("blink"), shown("idle"));
    EXPECT_EQ(shown("victory"), shown("idle"));
    // The box takes the place of the ellipsoid here while the hat is in both, so the totals differ
    // through the face alone.
    EXPECT_NE(shown("attack"), shown("idle"));
    // An expression the model does not design is made from its idle one.
    EXPECT_EQ(shown("defeat"), shown("idle"));
}

TEST(CharacterModelTest, AMoodListIsReadWordByWord) {
    struct Case {
        const char* moods;
        const char* face;
        bool shows;
    };
    // An empty list shows in every expression. The fragments lin of blink and victor of victory
    // must not match, which a plain substring search would get wrong.
    constexpr Case CASES[] = {
        {.moods = "", .face = "attack", .shows = true},
        {.moods = "idle", .face = "idle", .shows = true},
        {.moods = "idle blink", .face = "blink", .shows = true},
        {.moods = "idle blink", .face = "lin", .shows = false},
        {.moods = "attack victory", .face = "idle", .shows = false},
        {.moods = "victory", .face = "victor", .shows = false},
    };
    for (const Case& c : CASES) {
        EXPECT_EQ(CharacterModel::Shows(c.moods, c.face), c.shows) << c.moods << " / " << c.face;
    }
}

}  // namespace
}  // namespace sevenfold

/*
 * Builds short strings into boxes and reads back the line count, glyph rectangles, extent and
 * chosen size. Widths are checked as ranges, because they depend on the default font. Apart from
 * the alignment test, each test calls Build several times on one layout, so a later Build must
 * replace all that an earlier one left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/text_layout.h"

namespace engine {
namespace {

float Widest(const TextLayout& layout) { return layout.extent().x; }

TEST(TextLayoutTest, MeasuresAndWrapsAtSpaces) {
    const TextStyle style{.size = 40};
    // The style has no wrap, so the result is one line and its y is the height of a line. The
    // font's line_height() is a factor of the size, hence the product with 40.
    const glm::vec2 one_line = TextLayout::Measure("Arena Chest", style);
    EXPECT_GT(one_line.x, 150);
    EXPECT_LT(one_line.x, 300);
    const float line_height = one_line.y;
    EXPECT_NEAR(line_height, 40 * Font::Default()->line_height(), 0.01);

    TextLayout layout;
    const TextStyle wrapping{.size = 40, .wrap = true};
    // These 18 characters at size 40 are too wide for 180, so at least one space must become a
    // line break.
    ASSERT_TRUE(layout.Build("Win three in a row", wrapping, {180, 0}));
    EXPECT_GE(layout.line_count(), 2);
    EXPECT_LE(Widest(layout), 180);
    // Only left edges are compared, so ink that reaches slightly past its line does not fail the
    // check.
    for (const auto& glyph : layout.glyphs()) {
        EXPECT_LT(glyph.min.x, 180);
    }
    // A word longer than the line stays whole on its own line; a new line starts a line.
    ASSERT_TRUE(layout.Build("Extraordinarily\nlong", wrapping, {50, 0}));
    EXPECT_EQ(layout.line_count(), 2);
    // The empty line between the two breaks counts: "a", nothing, "b" make 3.
    ASSERT_TRUE(layout.Build("a\n\nb", wrapping, {0, 0}));
    EXPECT_EQ(layout.line_count(), 3);
}

TEST(TextLayoutTest, ShrinksToFitItsBox) {
    TextLayout layout;
    const TextStyle style{.size = 52, .shrink = true, .min_size = 18};
    ASSERT_TRUE(layout.Build("12,450", style, {400, 80}));
    EXPECT_FLOAT_EQ(layout.size(), 52);  // fits already
    ASSERT_TRUE(layout.Build("1,234,567,890", style, {200, 80}));
    EXPECT_LT(layout.size(), 52);
    EXPECT_GE(layout.size(), 18);
    // Together with the next check this pins the width between 190 and 200.5, so a search that
    // stops far too small fails as well as one that overflows.
    EXPECT_LE(Widest(layout), 200.5F);
    EXPECT_GT(Widest(layout), 190);  // as large as fits, not smaller
    // Without wrap this cannot fit 40 even at size 18. Build still succeeds and leaves the text
    // overflowing.
    ASSERT_TRUE(layout.Build("far too long to fit at all", style, {40, 80}));
    EXPECT_FLOAT_EQ(layout.size(), 18);  // never below the smallest size
    // Size 0 is not an error: Build returns true and makes no glyphs.
    ASSERT_TRUE(layout.Build("none", {.size = 0}, {40, 80}));
    EXPECT_TRUE(layout.glyphs().empty());
}

TEST(TextLayoutTest, BreaksAWordThatFitsNoLineOnlyWhenAsked) {
    TextLayout layout;
    TextStyle style{.size = 40, .wrap = true, .shrink = true, .min_size = 18};
    const std::string longest_name(32, 'W');
    // To fit on one line each W could be at most 300 / 32, about 9.4 wide, which size 18 does not
    // reach, so the name overflows whole.
    ASSERT_TRUE(layout.Build(longest_name, style, {300, 80}));
    EXPECT_EQ(layout.line_count(), 1);
    EXPECT_GT(Widest(layout), 300);
    style.break_words = true;
    // With breaking allowed, the pieces must fit the height as well as the width, so more lines
    // may need a smaller size.
    ASSERT_TRUE(layout.Build(longest_name, style, {300, 80}));
    EXPECT_GE(layout.line_count(), 2);
    EXPECT_LE(Widest(layout), 300.5F);
    EXPECT_LE(layout.extent().y, 80.5F);
    // Texts that fit keep their words whole, and shrink before they break.
    ASSERT_TRUE(layout.Build("Win three", style, {300, 80}));
    EXPECT_EQ(layout.line_count(), 1);
    ASSERT_TRUE(layout.Build("Extraordinarily", style, {200, 80}));
    EXPECT_EQ(layout.line_count(), 1);
}

TEST(TextLayoutTest, AlignsInsideTheBox) {
    TextLayout layout;
    ASSERT_TRUE(layout.Build("VS", {.size = 40, .align = TextAlign::Center, .vertical = TextVerticalAlign::Middle},
                             {400, 200}));
    // The extremes start far outside the box, so the first glyph replaces all four.
    float left = 1e9F;
    float right = -1e9F;
    float top = 1e9F;
    float bottom = -1e9F;
    for (const auto& glyph : layout.glyphs()) {
        left = std::min(left, glyph.min.x);
        right = std::max(right, glyph.max.x);
        top = std::min(top, glyph.min.y);
        bottom = std::max(bottom, glyph.max.y);
    }
    EXPECT_NEAR((left + right) / 2, 200, 4);
    // The tolerance is wider than for x because a line also has room for descenders, which these
    // capitals lack, so their middle is off the line's middle.
    EXPECT_NEAR((top + bottom) / 2, 100, 12);
}

TEST(TextLayoutTest, ColourTagsColourWhatTheyEncloseOnly) {
    TextLayout layout;
    const TextStyle tagged{.size = 30, .color_tags = true};
    ASSERT_TRUE(layout.Build("a<color=#0000DD>bc</color>d", tagged, {0, 0}));
    // Tag characters make no glyphs, so indexes 0 to 3 are a, b, c and d.
    ASSERT_EQ(layout.glyphs().size(), 4U);
    EXPECT_FALSE(layout.glyphs()[0].tinted);
    EXPECT_TRUE(layout.glyphs()[1].tinted);
    EXPECT_TRUE(layout.glyphs()[2].tinted);
    EXPECT_FALSE(layout.glyphs()[3].tinted);
    EXPECT_NEAR(layout.glyphs()[1].color.b, 0xDD / 255.0F, 1e-5);

    // Malformed tags are text; without tags enabled, tags are text too.
    ASSERT_TRUE(layout.Build("<color=#XYZ>x", tagged, {0, 0}));
    // The 12 characters of the bad tag plus the x.
    EXPECT_EQ(layout.glyphs().size(), 13U);
    ASSERT_TRUE(layout.Build("<color=#0000DD>x</color>", {.size = 30}, {0, 0}));
    EXPECT_GT(layout.glyphs().size(), 20U);
}

}  // namespace
}  // namespace engine

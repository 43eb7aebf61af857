#include <gtest/gtest.h>

#include "engine/render/batcher.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprites.h"
#include "engine/render/textures.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

// A picture of 100 x 200 pixels over a world 10 x 20 units wide: ten pixels a unit, origin in the middle.
constexpr glm::ivec2 SIZE{100, 200};
constexpr glm::vec4 RED{1, 0, 0, 1};
constexpr glm::vec4 BLUE{0, 0, 1, 1};
constexpr glm::vec4 FULL_UV{0, 1, 1, 0};

DrawList MakeList() {
    DrawList list;
    list.camera.half_height = 10;
    list.background = {0, 0, 0, 1};
    return list;
}

// The pixel at (x, y) counted from the top left.
glm::ivec4 At(const Image& image, int x, int y) {
    const uint8_t* pixel = image.row(y) + static_cast<size_t>(x) * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

Image Render(const DrawList& list) {
    std::string error;
    auto image = RenderToImage(list, SIZE, &error);
    if (!image) {
        ADD_FAILURE() << error;
        return Image(SIZE.x, SIZE.y, 4);
    }
    return *image;
}

TEST(RendererTest, QuadsLandWhereTheCameraPutsThemInOrderAdded) {
    DrawList list = MakeList();
    list.Add(Quad::Rect({-5, 0}, {0, 10}, 0, FULL_UV, RED));  // the top-left quarter
    list.Add(Quad::Rect({-2, 2}, {2, 6}, 0, FULL_UV, BLUE));  // over it, and past it to the right
    const Image image = Render(list);
    EXPECT_EQ(At(image, 10, 10), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(At(image, 40, 60), glm::ivec4(0, 0, 255, 255));  // world (-1, 4)
    EXPECT_EQ(At(image, 60, 60), glm::ivec4(0, 0, 255, 255));  // world (1, 4)
    EXPECT_EQ(At(image, 60, 10), glm::ivec4(0, 0, 0, 255));
    EXPECT_EQ(At(image, 10, 150), glm::ivec4(0, 0, 0, 255));
    // Edges fall on pixel boundaries: x = -5 .. 0 is columns 0 .. 49.
    EXPECT_EQ(At(image, 49, 5).r, 255);
    EXPECT_EQ(At(image, 50, 5).r, 0);
}

TEST(RendererTest, ClipsNestAndOpacityMultiplies) {
    DrawList list = MakeList();
    list.PushClip({-5, 0}, {5, 10});   // the upper half
    list.PushClip({0, -10}, {5, 10});  // and of that the right half
    list.Add(Quad::Rect({-5, -10}, {5, 10}, 0, FULL_UV, RED));
    list.PopClip();
    list.PushOpacity(0.5F);
    list.PushOpacity(0.5F);
    list.Add(Quad::Rect({-5, 5}, {-3, 10}, 0, FULL_UV, BLUE));  // top left, a quarter strong
    list.PopOpacity();
    list.PopOpacity();
    list.PopClip();
    list.Add(Quad::Rect({-5, -10}, {-3, -8}, 0, FULL_UV, BLUE));  // unclipped again
    const Image image = Render(list);
    EXPECT_EQ(At(image, 75, 50), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(At(image, 25, 80).r, 0);   // left of the inner clip
    EXPECT_EQ(At(image, 75, 150).r, 0);  // below the outer clip
    EXPECT_NEAR(At(image, 10, 20).b, 64, 2);
    EXPECT_EQ(At(image, 10, 195), glm::ivec4(0, 0, 255, 255));
}

TEST(RendererTest, AdditiveQuadsAddLight) {
    DrawList list = MakeList();
    list.background = {0.5F, 0, 0, 1};
    Quad glow = Quad::Rect({-5, -10}, {5, 10}, 0, FULL_UV, {0, 0.5F, 0, 1});
    glow.blend = Blend::Additive;
    list.Add(glow);
    const glm::ivec4 pixel = At(Render(list), 50, 100);
    EXPECT_NEAR(pixel.r, 128, 1);
    EXPECT_NEAR(pixel.g, 128, 1);
}

TEST(RendererTest, NeighboursThatShareTheirPagesShareADrawCall) {
    TextLayout label;
    ASSERT_TRUE(label.Build("PLAY", {.size = 10}, {0, 0}));
    DrawList list = MakeList();
    for (int i = 0; i < 100; ++i) {
        list.Add(Quad::Rect({-5 + i * 0.1F, 0}, {-4.9F + i * 0.1F, 1}, 0, FULL_UV, RED));
        // A label on each: glyphs come from their own page but draw in the same call as sprites.
        list.Add(TextRun{.layout = &label, .origin = {-5 + i * 0.1F, 1, 0}, .scale = 0.01F});
    }
    Image dot(1, 1, 4);
    dot.pixels = {255, 255, 255, 255};
    list.Add(Quad::Rect({0, 0}, {1, 1}, 0, FULL_UV, BLUE, Textures::FromImage(dot)));
    list.PushClip({-1, -1}, {1, 1});
    list.Add(Quad::Rect({0, 0}, {1, 1}, 0, FULL_UV, BLUE));
    list.PopClip();

    Batcher batcher;
    BatchedFrame frame;
    batcher.Build(list, 0.5F, frame);
    ASSERT_EQ(frame.batches.size(), 3U);
    EXPECT_EQ(frame.batches[0].texture, WHITE_TEXTURE);
    EXPECT_EQ(frame.batches[0].glyphs, label.font()->texture());
    EXPECT_EQ(frame.vertices.size(), (100U * 5 + 2) * 4);
    std::string error;
    ASSERT_TRUE(RenderToImage(list, SIZE, &error)) << error;
}

// A quad whose second coordinates run from `uv2_min` at its lower left to `uv2_max` at its upper right.
Quad Shaded(glm::vec2 min, glm::vec2 max, glm::vec4 color, Shading shading, glm::vec2 uv2_min, glm::vec2 uv2_max) {
    Quad quad = Quad::Rect(min, max, 0, FULL_UV, color);
    quad.shading = shading;
    quad.corners[0].uv2 = uv2_min;
    quad.corners[1].uv2 = {uv2_max.x, uv2_min.y};
    quad.corners[2].uv2 = uv2_max;
    quad.corners[3].uv2 = {uv2_min.x, uv2_max.y};
    return quad;
}

// The brightest column of a row, and how bright it is.
std::pair<int, int> Brightest(const Image& image, int y) {
    std::pair<int, int> best{0, 0};
    for (int x = 0; x < SIZE.x; ++x) {
        if (At(image, x, y).g > best.second) best = {x, At(image, x, y).g};
    }
    return best;
}

TEST(RendererTest, ShadingsReadTheSecondCoordinatesAndStillBatch) {
    constexpr glm::vec4 GREY{0.5F, 0.5F, 0.5F, 1};
    DrawList list = MakeList();
    // One surface of two quads, as a sliced image is: the second coordinates run across both.
    list.Add(Shaded({-5, -5}, {0, 5}, GREY, Shading::Sheen, {0, 0}, {0.5F, 1}));
    list.Add(Shaded({0, -5}, {5, 5}, GREY, Shading::Sheen, {0.5F, 0}, {1, 1}));
    // Two glows of one colour, half a turn apart.
    list.Add(Shaded({-5, 6}, {0, 9}, {1, 1, 1, 1}, Shading::Glow, {0, 0}, {0, 0}));
    list.Add(Shaded({0, 6}, {5, 9}, {1, 1, 1, 1}, Shading::Glow, {0.5F, 0}, {0.5F, 0}));
    Batcher batcher;
    BatchedFrame frame;
    batcher.Build(list, 0.5F, frame);
    EXPECT_EQ(frame.batches.size(), 1U);
    EXPECT_FLOAT_EQ(frame.vertices[6].u2, 1);
    EXPECT_FLOAT_EQ(frame.vertices[6].v2, 1);
    EXPECT_FLOAT_EQ(frame.vertices[12].u2, 0.5F);
    EXPECT_FLOAT_EQ(frame.vertices[12].shading, float(Shading::Glow));

    // Early in a sweep the streak crosses the left quad, later the right; it leans, its top ahead of its foot.
    constexpr int TOP = 60, MIDDLE = 100, FOOT = 140;
    list.time = 0.25;
    const Image early = Render(list);
    list.time = 0.4;
    const Image later = Render(list);
    EXPECT_LT(Brightest(early, MIDDLE).first, 50);
    EXPECT_GT(Brightest(later, MIDDLE).first, 50);
    EXPECT_GT(Brightest(later, MIDDLE).second, 128 + 60);
    EXPECT_GT(Brightest(later, TOP).first, Brightest(later, MIDDLE).first);
    EXPECT_LT(Brightest(later, FOOT).first, Brightest(later, MIDDLE).first);
    // The glow whose seed is half a turn on is at its dimmest when the other is near its brightest, and back.
    EXPECT_GT(At(later, 25, 25).g, At(later, 75, 25).g + 60);
    // Between sweeps the surface rests in its own colour.
    list.time = 3.5;
    const Image resting = Render(list);
    EXPECT_LE(Brightest(resting, MIDDLE).second, 129);
    EXPECT_LT(At(resting, 25, 25).g, At(resting, 75, 25).g - 60);
}

TEST(RendererTest, TextIsFilledOutlinedAndShadowed) {
    TextLayout layout;
    ASSERT_TRUE(layout.Build("I", {.size = 100}, {0, 0}));
    DrawList list = MakeList();
    list.background = {1, 1, 1, 1};
    // One layout unit is a tenth of a world unit: a pixel. The "I" is a stem about 19 pixels wide from x = 23.
    list.Add(TextRun{.layout = &layout,
                     .origin = {-3, 10, 0},
                     .scale = 0.1F,
                     .color = RED,
                     .color_bottom = RED,
                     .outline_color = BLUE,
                     .outline = 0.095F,
                     .shadow_color = {0, 0, 0, 1},
                     .shadow = 0.07F});
    const Image image = Render(list);
    // Scan the row through the middle of the letter: white, blue outline, red stem, blue, white.
    const int row = 60;
    int first_red = -1;
    int last_red = -1;
    int blue = 0;
    for (int x = 0; x < SIZE.x; ++x) {
        const glm::ivec4 pixel = At(image, x, row);
        if (pixel.r > 200 && pixel.g < 50 && pixel.b < 50) {
            last_red = x;
            first_red = first_red < 0 ? x : first_red;
        }
        blue += pixel.b > 200 && pixel.r < 50 ? 1 : 0;
    }
    ASSERT_GE(first_red, 0);
    EXPECT_GT(last_red - first_red, 10);
    // An outline of 9.5 pixels on each side.
    EXPECT_NEAR(blue, 19, 3);
    // Below the letter's foot lies its shadow, 7 pixels deep and dark.
    int dark_rows = 0;
    const int column = (first_red + last_red) / 2;
    for (int y = 0; y < SIZE.y; ++y) {
        const glm::ivec4 pixel = At(image, column, y);
        dark_rows += pixel.r < 40 && pixel.g < 40 && pixel.b < 40 ? 1 : 0;
    }
    EXPECT_NEAR(dark_rows, 7, 2);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A page that no frame draws for a while is let go, and comes back the same when a frame draws it again.
TEST(RendererTest, IdlePagesAreReleasedAndLoadedAgain) {
    const auto sprite = Sprites::Find("UI/Splash/gem_blue");
    ASSERT_TRUE(sprite);
    DrawList list = MakeList();
    list.Add(Quad::Rect({-5, -10}, {5, 10}, 0, sprite->uv, {1, 1, 1, 1}, sprite->texture));
    const Image first = Render(list);
    const DrawList empty = MakeList();
    constexpr int IDLE_FRAMES = 2200;
    for (int i = 0; i < IDLE_FRAMES; ++i) {
        Render(empty);
    }
    const Image again = Render(list);
    EXPECT_EQ(At(again, 50, 100), At(first, 50, 100));
    EXPECT_EQ(first.pixels, again.pixels);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(SpritesTest, ASpritesPixelsAreCutFromItsPage) {
    const auto sprite = Sprites::Find("UI/Icon/icon");
    ASSERT_TRUE(sprite);
    const auto image = Sprites::Pixels("UI/Icon/icon");
    ASSERT_TRUE(image);
    EXPECT_EQ(glm::vec2(image->width, image->height), sprite->pixels);
    EXPECT_EQ(At(*image, 0, 0).a, 0);                                   // the corner lies outside the star
    EXPECT_EQ(At(*image, image->width / 2, image->height / 2).a, 255);  // its middle is solid
    EXPECT_FALSE(Sprites::Pixels("UI/Icon/missing"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(SpritesTest, PathsMayHoldSpaces) {
    const auto sprite = Sprites::Find("Illustrations/Battle Signs/battle_sign_bomb");
    ASSERT_TRUE(sprite);
    EXPECT_GT(sprite->size.x, 0);
    EXPECT_NE(sprite->texture, WHITE_TEXTURE);
}

}  // namespace
}  // namespace engine

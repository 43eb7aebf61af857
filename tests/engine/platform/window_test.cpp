#include <gtest/gtest.h>

#include "engine/platform/window.h"

namespace engine {
namespace {

// The picture keeps its shape in any window: bars at the sides of a wide window, above and below in a tall one.
TEST(WindowTest, ThePictureFitsTheWindowAndKeepsItsShape) {
    struct Case {
        glm::ivec2 area;
        glm::vec2 shape;
        glm::ivec4 picture;
    };
    constexpr Case CASES[] = {
        {.area = {540, 1080}, .shape = {1080, 2160}, .picture = {0, 0, 540, 1080}},
        {.area = {800, 800}, .shape = {1080, 2160}, .picture = {200, 0, 400, 800}},
        {.area = {1080, 3000}, .shape = {1080, 2160}, .picture = {0, 420, 1080, 2160}},
        {.area = {1000, 1000}, .shape = {540, 960}, .picture = {218, 0, 563, 1000}},
    };
    for (const Case& c : CASES) {
        EXPECT_EQ(FitPicture(c.area, c.shape), c.picture) << c.area.x << "x" << c.area.y;
    }
}

}  // namespace
}  // namespace engine

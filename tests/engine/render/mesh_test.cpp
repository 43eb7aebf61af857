#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr glm::ivec2 SIZE{100, 200};

// A square facing the viewer (towards smaller z) at depth `z`, of one colour, its normals all `normal`.
void MakeSquare(Mesh& mesh, float z, glm::vec4 color, glm::vec3 normal = {0, 0, -1}) {
    mesh.vertices = {{{-3, -3, z}, normal, color},
                     {{3, -3, z}, normal, color},
                     {{3, 3, z}, normal, color},
                     {{-3, 3, z}, normal, color}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    mesh.Changed();
}

glm::ivec4 Centre(const Image& image) {
    const uint8_t* pixel = image.row(image.height / 2) + static_cast<size_t>(image.width / 2) * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST(MeshTest, TheNearerMeshWinsWhateverTheOrder) {
    Mesh near;
    Mesh far;
    MakeSquare(near, -1, {1, 0, 0, 1});
    MakeSquare(far, 1, {0, 0, 1, 1});
    DrawList list;
    list.camera.half_height = 10;
    list.Add(MeshDraw{.mesh = &near, .material = Material::Unlit});
    list.Add(MeshDraw{.mesh = &far, .material = Material::Unlit});
    std::string error;
    auto image = RenderToImage(list, SIZE, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(Centre(*image), glm::ivec4(255, 0, 0, 255));

    // Moved in front, the blue square covers the red one although it is still drawn last.
    MakeSquare(far, -2, {0, 0, 1, 1});
    image = RenderToImage(list, SIZE, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(Centre(*image), glm::ivec4(0, 0, 255, 255));
}

TEST(MeshTest, ToonShadingHasALitAndAShadedStep) {
    Mesh lit;
    Mesh shaded;
    MakeSquare(lit, 0, {1, 1, 1, 1}, {-0.55F, 0.65F, -0.52F});
    MakeSquare(shaded, 0, {1, 1, 1, 1}, {0.55F, -0.65F, 0.52F});
    DrawList list;
    list.camera.half_height = 10;
    std::string error;
    list.Add(MeshDraw{.mesh = &lit});
    auto image = RenderToImage(list, SIZE, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(Centre(*image), glm::ivec4(255, 255, 255, 255));

    list.Clear();
    list.camera.half_height = 10;
    list.Add(MeshDraw{.mesh = &shaded});
    image = RenderToImage(list, SIZE, &error);
    ASSERT_TRUE(image) << error;
    const glm::ivec4 shade = Centre(*image);
    // Violet in the shade: blue above green, darker than lit.
    EXPECT_LT(shade.g, 200);
    EXPECT_GT(shade.b, shade.g + 30);
}

}  // namespace
}  // namespace engine

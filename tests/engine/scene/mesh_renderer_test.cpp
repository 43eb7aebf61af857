/*
 * Places one object with a MeshRenderer, copies it, runs a frame into a draw list and reads back
 * the two mesh commands. A command carries an index that leads to its MeshDraw, which holds the
 * mesh pointer, the transform and the tint.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/scene/mesh_renderer.h"
#include "tests/engine/scene/scene_fixture.h"

namespace engine::testing {
namespace {

TEST_F(SceneTest, AMeshIsDrawnWhereItsObjectIsAndSharedByCopies) {
    Object& hero = scene.CreateObject("Hero");
    hero.transform().local_position({1, 2, 0});
    auto& body = hero.AddComponent<MeshRenderer>();
    body.mesh = std::make_shared<Mesh>();
    body.color = Color{1, 0.5f, 0.5f, 1};
    Object& copy = scene.Instantiate(hero);
    copy.transform().local_position({-1, 0, 0});

    DrawList list;
    runner.Frame(&list);
    ASSERT_EQ(list.commands().size(), 2u);
    const MeshDraw& first = list.mesh(list.commands()[0].index);
    const MeshDraw& second = list.mesh(list.commands()[1].index);
    EXPECT_EQ(first.mesh, second.mesh);
    // Column 3 of a glm matrix holds the translation.
    EXPECT_EQ(glm::vec3(first.transform[3]), glm::vec3(1, 2, 0));
    EXPECT_EQ(glm::vec3(second.transform[3]), glm::vec3(-1, 0, 0));
    EXPECT_EQ(first.tint, glm::vec4(1, 0.5f, 0.5f, 1));
}

}  // namespace
}  // namespace engine::testing

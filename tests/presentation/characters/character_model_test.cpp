#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>

#include "presentation/characters/character_model.h"

namespace sevenfold {
namespace {

constexpr std::string_view RIG = R"(<rig>
 <joint name="root"/><joint name="hips" parent="root" at="0 .5 0"/><joint name="hand" parent="hips" at=".3 0 0" mirror="1"/>
 <pose name="box-idle"><handL aim="1 -1 0"/></pose><pose name="box-attack"><handL aim="1 0 0"/></pose>
</rig>)";

std::shared_ptr<CharacterModel> Build(const std::string& model) {
    std::string error;
    auto built = CharacterModel::Build(model, RIG, error);
    EXPECT_TRUE(built) << error;
    return built;
}

glm::vec3 Corner(const CharacterModel& model) {
    glm::vec3 high(-1e9F);
    for (const auto& v : model.mesh->vertices) high = glm::max(high, v.position);
    return high;
}

TEST(CharacterModelTest, SizeScalesTheWholeFigureAndWhatIsPlacedOnIt) {
    const std::string shapes = R"(<part joint="hips"><box size=".1" round="0"/></part>)";
    const auto plain = Build(R"(<model poses="box" anchorAt="0 .2 0" headShadow=".4 .5">)" + shapes + "</model>");
    const auto big =
        Build(R"(<model size="1.5" poses="box" anchorAt="0 .2 0" headShadow=".4 .5">)" + shapes + "</model>");
    ASSERT_TRUE(plain && big);
    EXPECT_FLOAT_EQ(big->joints[size_t(big->joint("hips"))].at.y, 0.75F);
    EXPECT_FLOAT_EQ(big->joints[size_t(big->joint("handR"))].at.x, -0.45F);
    // The box sits on its joint in the figure's own units, so it grows around the joint.
    EXPECT_NEAR(Corner(*big).x, Corner(*plain).x * 1.5F, 1e-4F);
    EXPECT_FLOAT_EQ(big->style.anchor_at.y, 0.3F);
    EXPECT_FLOAT_EQ(big->head_shadow.y, 0.75F);
    EXPECT_EQ(big->triangle_count, plain->triangle_count);
}

TEST(CharacterModelTest, AModelsOwnPoseReplacesTheRigsAndAddsNewOnes) {
    const auto model = Build(R"(<model poses="box"><pose name="box-attack" yaw="40"><handL aim="0 1 0"/></pose>
        <pose name="box-victory" yaw="10"><handR aim="0 1 0"/></pose><part joint="hips"><box size=".1"/></part></model>)");
    ASSERT_TRUE(model);
    EXPECT_FLOAT_EQ(model->pose("box-attack").yaw, 40);
    EXPECT_TRUE(model->has_pose("box-victory"));
    // The rig's own idle is still there, untouched by the model's poses.
    EXPECT_TRUE(model->has_pose("box-idle"));
    const size_t hand = size_t(model->joint("handL"));
    EXPECT_TRUE(model->pose("box-attack").given[hand]);
    EXPECT_FALSE(model->pose("box-victory").given[hand]);
}

}  // namespace
}  // namespace sevenfold

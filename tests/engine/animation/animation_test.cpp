/*
 * Plays clips parsed from inline XML on a small object tree and checks the animated properties as
 * the runner advances time. Track paths are resolved from the object that holds the Animation, so
 * "Icon" and "Glow" name its children. The last test captures the log to compare the messages for
 * clips that fail to parse.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation.h"
#include "engine/animation/tinted.h"
#include "engine/core/log.h"
#include "tests/engine/scene/scene_fixture.h"

namespace engine::testing {
namespace {

// Gives the color.a track a target: the colour is written through the Tinted interface and can be
// read back here.
class Swatch : public Component, public Tinted {
public:
    Color tint() const override { return m_color; }
    void tint(const Color& color) override { m_color = color; }

private:
    Color m_color;
};

class AnimationTest : public SceneTest {
protected:
    Object& holder = scene.CreateObject("Holder");
    Object& icon = holder.CreateChild("Icon");
    Object& glow = holder.CreateChild("Glow");
};

TEST_F(AnimationTest, AClipMovesItsObjectsAndStopsAtItsEnd) {
    auto clip = Clip::Parse(R"(<clip name="Pop" length="0.5">
        <track path="Icon" property="scale" keys="0 0; 0.5 1"/>
        <track path="Icon" property="position.y" keys="0 0; 0.5 10"/>
        <track path="Glow" property="active" keys="0 0; 0.25 1"/>
        <track path="Glow" property="color.a" keys="0 1; 0.5 0"/>
    </clip>)",
                            "Pop.xml");
    ASSERT_TRUE(clip);
    auto& swatch = glow.AddComponent<Swatch>();
    auto& animation = holder.AddComponent<Animation>();
    // Switched off so that nothing moves before the explicit Play; the component takes no place in
    // the update list until then.
    animation.play_automatically = false;
    animation.AddClip(clip);
    EXPECT_EQ(scene.live_count(WorkList::Update), 0u);

    ASSERT_TRUE(animation.Play("Pop"));
    // Play applies the keys at time 0 at once, before any frame has run.
    EXPECT_EQ(icon.transform().local_scale(), glm::vec3(0));
    EXPECT_FALSE(glow.active_self());
    runner.RunFor(0.25f);
    // Halfway through 0.5 s: y is half of 10 and alpha half of 1, while `active` has just reached
    // its key at 0.25.
    EXPECT_NEAR(icon.transform().local_position().y, 5, 1e-3);
    EXPECT_TRUE(glow.active_self());
    EXPECT_NEAR(swatch.tint().a, 0.5, 1e-3);
    // 0.75 s in total overshoots the clip, which must rest exactly on its last keys and leave the
    // update list.
    runner.RunFor(0.5f);
    EXPECT_FALSE(animation.is_playing());
    EXPECT_EQ(icon.transform().local_scale(), glm::vec3(1));
    EXPECT_EQ(icon.transform().local_position().y, 10);
    EXPECT_EQ(scene.live_count(WorkList::Update), 0u);
}

TEST_F(AnimationTest, LoopingClipsWrapAndDisablingStops) {
    auto clip = Clip::Parse(R"(<clip name="Spin" length="1" wrap="Loop">
        <track path="" property="rotation.z" keys="0 0; 1 90"/>
    </clip>)",
                            "Spin.xml");
    ASSERT_TRUE(clip);
    auto& animation = holder.AddComponent<Animation>();
    animation.AddClip(clip);
    // The component was enabled before it had the clip, so it is switched off and on to bring
    // about the automatic start.
    animation.enabled(false);
    animation.enabled(true);  // plays automatically once enabled
    runner.RunFor(1.5f);
    EXPECT_TRUE(animation.is_playing());
    // 1.5 s wraps to 0.5 s of a 1 s clip, half of the 90 degrees. The empty path animates the
    // holder itself.
    EXPECT_NEAR(holder.transform().local_euler_angles().z, 45, 0.01);
    holder.SetActive(false);
    EXPECT_FALSE(animation.is_playing());
}

TEST_F(AnimationTest, ABrokenClipIsReportedWithItsLine) {
    std::vector<std::string> errors;
    LogSink previous = SetLogSink([&](LogLevel, std::string_view line) { errors.emplace_back(line); });
    EXPECT_FALSE(Clip::Parse("<clip name='X' length='1'>\n<track property='size' keys='0 1'/>\n</clip>", "X.xml"));
    EXPECT_FALSE(Clip::Parse("<clip name='Y'>\n</clip>", "Y.xml"));
    // The sink refers to the local `errors`, so the former one must be back before the test
    // returns.
    SetLogSink(previous);
    EXPECT_THAT(errors, ::testing::ElementsAre("X.xml:2: unknown property \"size\"",
                                               "Y.xml:1: a clip needs a length in seconds"));
}

}  // namespace
}  // namespace engine::testing

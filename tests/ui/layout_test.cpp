/*
 * Checks the layout adapters, mesh effects and decorations on a small scene, mostly without
 * declared screens or controls. Tests switch objects on, run frames and read the resulting
 * transforms, component fields or the quads drawn into a list. For sheen and glow the path
 * continues from that list through the batcher to the vertices the renderer gets. Timing matters
 * in many of them: some results appear at once, some a frame later and some after a delay.
 */
#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout_element.h"
#include "engine/core/resources.h"
#include "engine/render/batcher.h"
#include "tests/ui/scroll/allocation_counter.h"
#include "tests/ui/ui_fixture.h"
#include "ui/decoration/ui_delay_content.h"
#include "ui/decoration/ui_frame_glow.h"
#include "ui/decoration/ui_trajectory.h"
#include "ui/layout/aspect_ratio_scaler.h"
#include "ui/layout/canvas_ratio_adapter.h"
#include "ui/layout/content_size_scaler.h"
#include "ui/layout/layout_element_adapter.h"
#include "ui/layout/layout_place.h"
#include "ui/layout/ui_flat_map.h"
#include "ui/overlays/ui_text_flyer.h"

namespace sevenfold::testing {
namespace {

TEST(CanvasRatioAdapterTest, TallScreensShiftTowardsMatchingTheWidth) {
    struct Case {
        float width, height, match;
    };
    // The match drops as the screen gets taller, from 1 at 9:16 to 0.71 at 9:21. All widths are 9,
    // so the height printed on a failure names the case.
    constexpr Case CASES[] = {
        {.width = 9, .height = 16, .match = 1},
        {.width = 9, .height = 19.5f, .match = 0.92f},
        {.width = 9, .height = 21, .match = 0.71f},
    };
    for (const Case& c : CASES)
        EXPECT_NEAR(CanvasRatioAdapter::MatchFor(c.width / c.height), c.match, 0.01f) << c.height;
}

// Sizes are chosen to fall on both sides of each rule: Wide is 400 + 100 = 500 in a slot of 400
// and Narrow 380, Thin is narrower than its preferred height and Broad is wider. Objects marked
// inactive wait for the test that needs them, so their effects start under its control.
constexpr const char* SCREEN = R"(
    <object name="Screen_Layout"><Canvas/><Rect stretch="0 0 0 0"/>
      <object name="Slot"><Rect anchors="0.5 0.5 0.5 0.5" size="400 100"/>
        <object name="Wide"><Rect anchors="0 0 1 1" size="100 0"/><ContentSizeScaler/></object>
        <object name="Narrow"><Rect anchors="0 0 1 1" size="-20 0"/><ContentSizeScaler/></object></object>
      <object name="Thin"><Rect anchors="0.5 0.5 0.5 0.5" size="150 300"/><LayoutElement preferred-height="200"/><LayoutElementAdapter/></object>
      <object name="Broad"><Rect anchors="0.5 0.5 0.5 0.5" size="300 300"/><LayoutElement preferred-height="200"/><LayoutElementAdapter/></object>
      <object name="Place"><Rect anchors="0.5 0.5 0.5 0.5" size="300 300"/><LayoutPlace/></object>
      <object name="Glow"><Rect anchors="0.5 0.5 0.5 0.5" size="200 100"/><UIFrameGlow round="-5" width="12"/></object>
      <object name="Sheen" active="false"><Rect anchors="0.5 0.5 0.5 0.5" position="50 -300" size="260 96"/><Image style="ButtonGreen" shading="sheen"/><UIFlatMap/></object>
      <object name="Sliver" active="false"><Rect anchors="0.5 0.5 0.5 0.5" size="0 96"/><Image shading="sheen"/><UIFlatMap/></object>
      <object name="Start"><Rect anchors="0.5 0.5 0.5 0.5" position="-100 -50" size="10 10"/></object>
      <object name="Holder"><Rect anchors="0.5 0.5 0.5 0.5" size="10 10"/>
        <object name="Flying" active="false"><UITrajectory start="Root Canvas/Screen_Layout/Start" duration="1"/></object></object>
      <object name="Later" active="false"><UIDelayContent delay="1"/><object name="Child"/></object>
    </object>)";

class LayoutTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Load(SCREEN);
        // No UIManager declares this screen, so the fixture switches it on itself and runs one
        // frame to have it laid out.
        scene.Find("Root Canvas/Screen_Layout")->SetActive(true);
        runner.Frame();
    }
    // The path must exist, since the lookup's result is dereferenced unchecked.
    engine::Object& At(std::string_view path) { return *scene.Find("Root Canvas/Screen_Layout/" + std::string(path)); }
};

TEST_F(LayoutTest, AdaptersFitTheirRectanglesIntoTheirSlots) {
    // 400 of room for 500 of width gives 0.8. Narrow already fits and keeps its scale of 1, so the
    // scaler shrinks but never enlarges.
    EXPECT_NEAR(At("Slot/Wide").transform().local_scale().x, 0.8f, 1e-4f);
    EXPECT_FLOAT_EQ(At("Slot/Narrow").transform().local_scale().x, 1);
    // The preferred height is held to the width: 200 becomes 150 in a rectangle 150 wide and stays
    // 200 in one 300 wide.
    EXPECT_FLOAT_EQ(At("Thin").GetComponent<engine::LayoutElement>()->preferred_height, 150);
    EXPECT_FLOAT_EQ(At("Broad").GetComponent<engine::LayoutElement>()->preferred_height, 200);

    // A camera of aspect 0.6 is an eighth of the way to the widest setting, cubed.
    At("Start").AddComponent<AspectRatioScaler>();
    scene.screen() = {.width = 600, .height = 1000};
    // The screen size changed after the component was added. Switching the object off and on
    // enables the component again, now at 600 / 1000 = 0.6.
    At("Start").SetActive(false);
    At("Start").SetActive(true);
    EXPECT_NEAR(At("Start").transform().local_position().y, 99.375f, 1e-3f);
    EXPECT_NEAR(At("Start").transform().local_scale().x, 549.375f, 1e-3f);
}

TEST_F(LayoutTest, APlaceholderReportsOnceAFrameAfterItsChanges) {
    auto& place = *At("Place").GetComponent<LayoutPlace>();
    int calls = 0;
    place.handlerChange = [&](LayoutPlace&) { ++calls; };
    auto& rect = *At("Place").GetComponent<engine::RectTransform>();
    // Three sizes before one layout: the layout reports the change, and the handler hears of it a frame later.
    for (const float size : {310.0f, 320.0f, 330.0f}) rect.size_delta({size, size});
    runner.Frame();
    // The first frame lays the new size out but does not report it yet, so a handler never runs in
    // the middle of the layout.
    EXPECT_EQ(calls, 0);
    runner.Frame();
    EXPECT_EQ(calls, 1);
    // Further frames without a change must not report again.
    runner.Run(3);
    EXPECT_EQ(calls, 1);
    // Hidden before that frame: nothing.
    rect.size_delta({200, 200});
    runner.Frame();
    // The change is already noticed here and its report is due in the next frame; hiding the
    // object drops it for good.
    At("Place").SetActive(false);
    runner.Run(3);
    EXPECT_EQ(calls, 1);
}

// The quads of a frame that have this shading.
std::vector<engine::Quad> QuadsShaded(const engine::DrawList& list, engine::Shading shading) {
    // Holds copies, so the result stays valid when the list is cleared for another frame.
    std::vector<engine::Quad> quads;
    for (size_t i = 0; i < list.quad_count(); ++i) {
        if (list.quad(uint32_t(i)).shading == shading) quads.push_back(list.quad(uint32_t(i)));
    }
    return quads;
}

TEST_F(LayoutTest, AFlatMapSpreadsSecondCoordinatesOverItsWholeGraphic) {
    At("Glow").SetActive(false);
    At("Sheen").SetActive(true);
    engine::DrawList list;
    runner.Frame(&list);
    const auto quads = QuadsShaded(list, engine::Shading::Sheen);
    ASSERT_EQ(quads.size(), 9u) << "a sliced button";
    // Starts with the bounds the wrong way round, so the first corner replaces both. Afterwards
    // they enclose all nine slices together.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const auto& quad : quads) {
        for (const auto& corner : quad.corners) {
            lo = glm::min(lo, glm::vec2(corner.position));
            hi = glm::max(hi, glm::vec2(corner.position));
        }
    }
    // Counts corners strictly between the left and right edge. With none, the checks in the loop
    // would have compared outer edges alone.
    int inner = 0;
    for (const auto& quad : quads) {
        for (const auto& corner : quad.corners) {
            // The map runs from 0 to 1 over the whole graphic: a corner a quarter of the way
            // across must have 0.25, whichever slice it belongs to.
            const glm::vec2 expected = (glm::vec2(corner.position) - lo) / (hi - lo);
            EXPECT_NEAR(corner.uv2.x, expected.x, 1e-4f);
            EXPECT_NEAR(corner.uv2.y, expected.y, 1e-4f);
            inner += corner.uv2.x > 0.01f && corner.uv2.x < 0.99f;
        }
    }
    EXPECT_GT(inner, 0) << "the slices' seams lie inside the map";
    // Every slice tells the renderer the same shape, so that the streak runs on unbroken over the seams.
    engine::Batcher batcher;
    engine::BatchedFrame frame;
    batcher.Build(list, 0.5f, frame);
    int shaped = 0;
    for (const auto& vertex : frame.vertices) {
        if (vertex.shading != float(engine::Shading::Sheen)) continue;
        // The shape is the width over the height of the whole button, 260 / 96 or about 2.71, and
        // not that of the slice.
        EXPECT_NEAR(vertex.outline, 260.0f / 96.0f, 1e-3f);
        ++shaped;
    }
    // Guards the loop above against passing without having seen a vertex: nine slices of four
    // corners each make 36.
    EXPECT_EQ(shaped, 9 * 4);

    // Switched off, the graphic makes its mesh again without the map; a graphic with no width gets none.
    At("Sheen").GetComponent<UIFlatMap>()->enabled(false);
    At("Sliver").SetActive(true);
    // The list keeps what was drawn before, so without this the earlier quads would be counted
    // again.
    list.Clear();
    runner.Frame(&list);
    // Nine slices of the button and one quad of the sliver. The sliver's width is 0, over which a
    // position cannot be divided, so it keeps coordinates of 0 like the button without its map.
    ASSERT_EQ(QuadsShaded(list, engine::Shading::Sheen).size(), 10u);
    for (const auto& quad : QuadsShaded(list, engine::Shading::Sheen)) {
        for (const auto& corner : quad.corners) EXPECT_EQ(corner.uv2, glm::vec2(0));
    }
}

TEST_F(LayoutTest, AFrameGlowIsARingOfArcsWithANewSeedEachRebuild) {
    auto& glow = *At("Glow").GetComponent<UIFrameGlow>();
    engine::DrawList list;
    runner.Frame(&list);
    // Two rings of 32 points, the inner one first. The 32 segments between them take two triangles
    // each, which gives the 64 triangles here and the 32 quads below.
    ASSERT_EQ(glow.vertex_count(), 64u);
    EXPECT_EQ(glow.triangle_count(), 64u);
    // Untextured, u runs over the white texel as the arcs give it, held at the texture's edge past 1: the bottom left
    // arc from 1.2 (held at 1), the top left one from 0 to 0.2.
    const auto& vertices = glow.vertices();
    EXPECT_FLOAT_EQ(vertices[0].uv.x, 1);
    EXPECT_FLOAT_EQ(vertices[UIFrameGlow::SMOOTH].uv.x, 0);
    EXPECT_NEAR(vertices[2 * UIFrameGlow::SMOOTH - 1].uv.x, 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(vertices[0].uv.y, 0) << "inner ring";
    EXPECT_FLOAT_EQ(vertices[64 - 1].uv.y, 1) << "outer ring";

    const float first = glow.seed();
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 1);
    const auto quads = QuadsShaded(list, engine::Shading::Glow);
    ASSERT_EQ(quads.size(), 32u);
    for (const auto& quad : quads) {
        // The seed travels in the second coordinates of every corner, the same for the whole ring,
        // so that all of it glows in step.
        for (const auto& corner : quad.corners) EXPECT_EQ(corner.uv2, glm::vec2(first, 0));
    }
    // Asks for a rebuild although nothing about the shape changed; the rebuild alone brings the
    // new seed.
    glow.SetVerticesDirty();
    list.Clear();
    runner.Frame(&list);
    EXPECT_NE(glow.seed(), first);
    EXPECT_EQ(QuadsShaded(list, engine::Shading::Glow).front().corners[0].uv2.x, glow.seed());
}

TEST_F(LayoutTest, SheensAndGlowsAnimateWithoutRebuildingOrAllocating) {
    At("Sheen").SetActive(true);
    auto& glow = *At("Glow").GetComponent<UIFrameGlow>();
    engine::DrawList list;
    engine::Batcher batcher;
    engine::BatchedFrame frame;
    // Reuses one list, one batcher and one frame, so that their storage can be kept from one draw
    // to the next.
    const auto draw = [&] {
        list.Clear();
        runner.Frame(&list);
        batcher.Build(list, 0.5f, frame);
    };
    // Two draws before the counting let the buffers grow to their size; those allocations are
    // expected.
    draw();
    draw();
    const float seed = glow.seed();
    AllocationCounter::count = 0;
    AllocationCounter::counting = true;
    for (int i = 0; i < 120; ++i) draw();
    // Counting stops before the checks, which may allocate themselves.
    AllocationCounter::counting = false;
    // Where allocations cannot be counted, the check is left out and the rest of the test still
    // holds.
    if (AllocationCounter::available) {
        EXPECT_EQ(AllocationCounter::count, 0u);
    }
    // A rebuild would have drawn a new seed, so an unchanged one shows that none happened in these
    // 120 frames.
    EXPECT_EQ(glow.seed(), seed) << "the glow keeps its beat while nothing about it changes";
    EXPECT_GT(frame.time, 1.9f) << "the shadings follow the game time";
}

TEST_F(LayoutTest, DecorationsGlowFlyInAndAppearLate) {
    auto& glow = *At("Glow").GetComponent<UIFrameGlow>();
    engine::DrawList list;
    runner.Frame(&list);
    // The scene asks for a round of -5, which is held at 0.
    EXPECT_FLOAT_EQ(glow.m_round, 0);
    EXPECT_EQ(glow.vertex_count(), 64u);

    At("Holder/Flying").SetActive(true);
    runner.Frame();
    runner.RunFor(0.5f);
    const glm::vec3 halfway = At("Holder/Flying").transform().local_position();
    // Start is 100 to the left of the holder and the flight takes 1 second, so after half of it x
    // is near -50. The tolerance covers the frame that ran first.
    EXPECT_NEAR(halfway.x, -50, 2);
    // Together 1.1 seconds, past the duration, so the object must rest exactly on its own place
    // and not just near it.
    runner.RunFor(0.6f);
    EXPECT_EQ(At("Holder/Flying").transform().local_position(), glm::vec3(0));

    At("Later").SetActive(true);
    // The child is hidden as soon as the object is switched on, before a frame could show it.
    EXPECT_FALSE(At("Later/Child").active_self());
    runner.RunFor(0.5f);
    At("Later").SetActive(false);
    At("Later").SetActive(true);
    // 1.2 seconds after the first start but 0.7 after the second. The child would be visible by
    // now if the delay had gone on from where it stopped.
    runner.RunFor(0.7f);
    EXPECT_FALSE(At("Later/Child").active_self()) << "enabling again restarts the whole delay";
    // Brings the time since the restart to 1.1 seconds, past the delay of 1.
    runner.RunFor(0.4f);
    EXPECT_TRUE(At("Later/Child").active_self());
}

TEST_F(LayoutTest, FlyersRiseFadeAndGoBackToThePool) {
    // The template comes from a file of the test's own; everything else from the baked resources.
    engine::SceneFile::reader([](std::string_view resource) -> std::optional<engine::SceneFile::Source> {
        if (resource == "Test/Digits")
            return engine::SceneFile::Source{
                .text =
                    R"(<template><object name="Digits"><object name="Holder"><Text size="40"/></object></object></template>)",
                .file = "Digits.xml"};
        // Any other name falls through to the normal resources, and a name unknown there too is
        // reported as no source.
        auto text = engine::Resources::Load(resource);
        if (!text) return std::nullopt;
        return engine::SceneFile::Source{.text = std::move(*text), .file = std::string(resource)};
    });
    manager->Initialize([](UIManager& ui) { ui.CreateTextFlyer("Test/Digits"); });
    UITextFlyer& flyers = *manager->textFlyer();
    manager->EmitTextFlyer("+12", {1, 2, 0}, UITextFlyer::COLOR_BLUE);
    ASSERT_EQ(flyers.flyer_count(), 1u);
    // The first flyer made is the first child of the flyers' object. The pointer stays usable
    // after the flight, because a finished flyer is switched off and kept, not destroyed.
    auto* flyer = flyers.object().child(0).GetComponent<UITextFlyer::UIFlyer>();
    runner.RunFor(0.5f);
    EXPECT_NEAR(flyer->opacity(), 1, 0.02f);
    runner.RunFor(2.5f);
    EXPECT_NEAR(flyer->opacity(), 0, 0.05f);
    // About 3 seconds in, it is faded out but not yet returned; the two frames after this finish
    // the flight and put it back.
    EXPECT_TRUE(flyer->object().active_self());
    runner.Run(2);
    EXPECT_FALSE(flyer->object().active_self());
    EXPECT_EQ(flyers.idle_count(), 1u);
    // Two in flight, cleared at once; the next reuses one of them.
    manager->EmitTextFlyer("+1", {0, 0, 0}, UITextFlyer::COLOR_RED);
    // The first of these two takes the idle flyer and the second finds none left, so a new one is
    // made and the total becomes 2.
    manager->EmitTextFlyer("+2", {0, 0, 0}, UITextFlyer::COLOR_RED);
    runner.RunFor(1);
    // Both are still in flight after 1 second. Clearing returns them without waiting for the fade.
    manager->ClearTextFlyer();
    EXPECT_EQ(flyers.idle_count(), 2u);
    manager->EmitTextFlyer("+3", {0, 0, 0}, UITextFlyer::COLOR_RED);
    // The count covers flyers in flight and idle ones, so staying at 2 means that the last text
    // reused one.
    EXPECT_EQ(flyers.flyer_count(), 2u);
}

}  // namespace
}  // namespace sevenfold::testing

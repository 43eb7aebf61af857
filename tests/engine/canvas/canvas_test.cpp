/*
 * These tests build small canvases from scene text, run frames over them and check the resulting
 * rectangles, pixels, text runs and layout callbacks. Load wraps a fragment in a camera and a
 * canvas, and runs one frame so that layout has settled before a test looks. WorldRect then turns
 * world corners back into canvas pixels, which lets expectations be written in the units of the
 * scene text. Changes made after Load need another frame before they show in the layout.
 */
#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/components.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene_file.h"
#include "engine/text/text_layout.h"
#include "tests/engine/scene/scene_fixture.h"

namespace engine::testing {
namespace {

// A screen of 100 x 200 pixels over a camera 20 units high, and a canvas whose units are those pixels.
class CanvasTest : public SceneTest {
protected:
    // Component types are registered first, because Load names them in scene text. The log sink
    // collects error lines so that Load can fail a test whose scene text was not accepted.
    void SetUp() override {
        RegisterComponents();
        // With a camera of half-height 10, the 200 pixels of height cover 20 world units, so one
        // world unit is 10 pixels. WorldRect relies on this ratio.
        scene.screen() = {.width = 100, .height = 200};
        // The sink captures this fixture, so TearDown must put the previous one back before the
        // fixture goes away.
        previous = SetLogSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override { SetLogSink(previous); }

    // Places the fragment inside the Canvas object, checks that loading logged no error, and runs
    // one frame to lay it out. Returns the Canvas object so that a test can find its children by
    // relative name.
    Object& Load(std::string_view body) {
        const std::string text = R"(<scene>
            <object name="Camera"><Camera size="10" background="#000000"/></object>
            <object name="Canvas"><Canvas plane-z="0"/><CanvasScaler reference="100 200" match="1"/>)" +
                                 std::string(body) + "</object></scene>";
        SceneFile::LoadText(scene, text, "Test.xml");
        EXPECT_THAT(errors, ::testing::ElementsAre());
        runner.Frame();
        return *scene.Find("Canvas");
    }
    // Takes a path from the scene's root and returns the position of the bottom-left corner
    // together with the size, both in pixels of the fixture's 100 x 200 screen.
    Rect WorldRect(std::string_view path) {
        Object* object = scene.Find(path);
        EXPECT_NE(object, nullptr) << path;
        glm::vec3 corners[4];
        object->GetComponent<RectTransform>()->WorldCorners(corners);
        // World units back to canvas pixels, from the bottom left of the screen.
        auto pixel = [](glm::vec3 p) { return glm::vec2(p.x * 10 + 50, p.y * 10 + 100); };
        // Corners 0 and 2 are opposite ones, bottom left and top right. For example, world corners
        // (-4, -9) and (4, 9) become (10, 10) and (90, 190), which gives a size of 80 x 180.
        return {pixel(corners[0]), pixel(corners[2]) - pixel(corners[0])};
    }

    std::vector<std::string> errors;
    LogSink previous;
};

TEST_F(CanvasTest, RectanglesFollowTheirAnchorsAndGroupsArrangeTheirChildren) {
    Load(R"(
        <object name="Panel"><Rect stretch="10 10 10 10"/>
            <object name="Corner"><Rect anchors="1 1 1 1" pivot="1 1" position="-5 -5" size="20 10"/></object>
            <object name="List"><Rect anchors="0 0 0 1" pivot="0 1" position="0 0" size="40 0"/>
                <Column padding="5 0 5 5" spacing="10" control-width="true" expand-width="true"/>
                <object name="A"><Rect/><LayoutElement preferred-height="20"/></object>
                <object name="Hidden" active="false"><Rect/><LayoutElement preferred-height="99"/></object>
                <object name="B"><Rect/><LayoutElement preferred-height="30"/></object>
            </object>
            <object name="Cells"><Rect anchors="1 0 1 0" pivot="1 0" size="0 0"/>
                <Grid cell-size="10 10" cell-spacing="2 2" columns="3"/><ContentSizeFitter fit-width="true" fit-height="true"/>
                <object name="1"><Rect/></object><object name="2"><Rect/></object>
                <object name="3"><Rect/></object><object name="4"><Rect/></object>
            </object>
        </object>)");
    // Ten units are taken off each side: 100 - 20 is 80 wide and 200 - 20 is 180 high.
    EXPECT_EQ(WorldRect("Canvas/Panel"), (Rect{{10, 10}, {80, 180}}));
    // The panel's top-right corner is (90, 190). The offset of -5 puts the child's own top-right
    // pivot at (85, 185), and its 20 x 10 size leads back to (65, 175).
    EXPECT_EQ(WorldRect("Canvas/Panel/Corner"), (Rect{{65, 175}, {20, 10}}));
    // The list covers x 10 to 50 and y 10 to 190. Padding of 5 at the left, right and top leaves a
    // width of 30 and a first top edge of 185, so A, 20 high, starts at 165.
    EXPECT_EQ(WorldRect("Canvas/Panel/List/A"), (Rect{{15, 165}, {30, 20}}));
    // B follows A after the spacing of 10: its top is 155 and its bottom 125. The inactive Hidden
    // takes neither its 99 units nor a gap of its own.
    EXPECT_EQ(WorldRect("Canvas/Panel/List/B"), (Rect{{15, 125}, {30, 30}}));
    // Four cells in rows of three; the grid fits itself around them.
    EXPECT_EQ(WorldRect("Canvas/Panel/Cells"), (Rect{{56, 10}, {34, 22}}));
    // The fitted grid is 3 * 10 + 2 * 2 = 34 wide and 2 * 10 + 2 = 22 high, held by its
    // bottom-right corner at (90, 10). Cells fill from the top left, so the first is in the upper
    // row at y = 10 + 12, and the fourth wraps to the lower row.
    EXPECT_EQ(WorldRect("Canvas/Panel/Cells/1"), (Rect{{56, 22}, {10, 10}}));
    EXPECT_EQ(WorldRect("Canvas/Panel/Cells/3"), (Rect{{80, 22}, {10, 10}}));
    EXPECT_EQ(WorldRect("Canvas/Panel/Cells/4"), (Rect{{56, 10}, {10, 10}}));
}

TEST_F(CanvasTest, TheScalerBlendsWidthAndHeight) {
    CanvasScaler scaler;
    scaler.reference_resolution = {720, 1280};
    scaler.match = 1;
    // A match of 1 follows height alone, about 1.828 here, and a match of 0 follows width alone,
    // 1080 / 720 = 1.5.
    EXPECT_FLOAT_EQ(scaler.ScaleFactor({1080, 2340}), 2340.0f / 1280.0f);
    scaler.match = 0;
    EXPECT_FLOAT_EQ(scaler.ScaleFactor({1080, 2340}), 1.5f);
    scaler.match = 0.5f;
    // Halfway between them is the geometric mean, about 1.656, not the arithmetic one, about
    // 1.664. The tolerance is tight enough to tell the two apart.
    EXPECT_NEAR(scaler.ScaleFactor({1080, 2340}), std::sqrt(1.5f * 2340.0f / 1280.0f), 1e-5);
}

// The pixel at (x, y) counted from the bottom left, as the canvas counts.
glm::ivec4 At(const Image& image, int x, int y) {
    // Image rows run from the top down, so y is flipped: on a 200-pixel-high image, y = 0 reads
    // row 199. Each pixel takes four bytes.
    const uint8_t* pixel = image.row(image.height - 1 - y) + size_t(x) * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// The elements overlap on purpose. Big reaches 30 units beyond its masked parent on each side, so
// red outside the window would mean that clipping failed. Far comes last in the scene text but
// lies deeper, so green in the corner would mean that text order had won over depth.
TEST_F(CanvasTest, MasksClipAndGroupsFadeThePixelsDrawn) {
    Load(R"(
        <object name="Back"><Rect stretch="0 0 0 0"/><Image color="#0000ff"/></object>
        <object name="Window"><Rect anchors="0 0 0 0" pivot="0 0" position="10 20" size="50 40"/><RectMask/>
            <object name="Big"><Rect stretch="-30 -30 -30 -30"/><Image color="#ff0000"/></object>
        </object>
        <object name="Faded"><Rect anchors="0 1 0 1" pivot="0 1" position="10 -10" size="30 30"/><CanvasGroup alpha="0.5"/>
            <object name="Inner"><Rect stretch="0 0 0 0"/><Image color="#ffffff"/></object>
        </object>
        <object name="Far" position="0 0 5"><Rect anchors="1 1 1 1" pivot="1 1" position="0 0" size="20 20"/>
            <Image color="#00ff00"/></object>
    )");
    // The frame inside Load drew into no list, so another one is run to record the drawing
    // commands.
    DrawList list;
    runner.Frame(&list);
    std::string error;
    auto image = RenderToImage(list, {100, 200}, &error);
    ASSERT_TRUE(image) << error;
    // Inside the mask the red child shows; just outside it the blue back does.
    EXPECT_EQ(At(*image, 10, 20), glm::ivec4(255, 0, 0, 255));
    // The window covers pixels 10 to 59 across and 20 to 59 up. This is its last pixel in both
    // directions, and the blue samples below lie one pixel beyond its left, right and top edges.
    EXPECT_EQ(At(*image, 59, 59), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(At(*image, 9, 30), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(At(*image, 60, 30), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(At(*image, 30, 60), glm::ivec4(0, 0, 255, 255));
    // White at half opacity over blue.
    const glm::ivec4 faded = At(*image, 20, 180);
    // The faded square covers x 10 to 40 and y 160 to 190. Half of white over blue leaves red near
    // 127.5 while blue stays full.
    EXPECT_NEAR(faded.r, 128, 2);
    EXPECT_NEAR(faded.b, 255, 1);
    // A farther element draws before the nearer back, so the back hides it.
    EXPECT_EQ(At(*image, 95, 195), glm::ivec4(0, 0, 255, 255));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(CanvasTest, TextsWrapShrinkAndReadTagsOnlyWhereAsked) {
    Object& canvas = Load(R"(
        <object name="Title"><Rect anchors="0 1 0 1" pivot="0 1" position="10 -10" size="60 30"/><CanvasGroup alpha="0.5"/>
            <Text text="Extraordinary" size="30" shrink="true" min-size="5" color="#ffffff"/></object>
        <object name="Plain"><Rect size="100 40"/><Text text="&lt;color=#ff0000&gt;7&lt;/color&gt;" size="20"/></object>
        <object name="Tagged"><Rect size="100 40"/>
            <Text text="&lt;color=#ff0000&gt;7&lt;/color&gt;" size="20" color-tags="true"/></object>
        <object name="Fitted"><Rect anchors="0 0 0 0" pivot="0 0" size="80 0"/><ContentSizeFitter fit-height="true"/>
            <Text text="one two three four five six" size="20" wrap="true"/></object>
    )");
    (void)canvas;
    DrawList list;
    runner.Frame(&list);
    // These pointers lead into the draw list, so the list must stay alive and unchanged while they
    // are used. The runs come in the order of the scene text: Title, Plain, Tagged, Fitted.
    std::vector<const TextRun*> runs;
    for (const auto& command : list.commands()) {
        if (command.kind == DrawList::Kind::Text) runs.push_back(&list.text(command.index));
    }
    ASSERT_EQ(runs.size(), 4u);
    const TextRun& title = *runs[0];
    // At size 30 the word does not fit 60 units across, so shrinking must choose a smaller size
    // whose extent does. The group's alpha of 0.5 is multiplied into the opaque text colour.
    EXPECT_LT(title.layout->size(), 30);
    EXPECT_LE(title.layout->extent().x, 60);
    EXPECT_FLOAT_EQ(title.color.a, 0.5f);
    // The run starts at the rectangle's top-left corner, one canvas unit being a tenth of a world unit.
    EXPECT_NEAR(title.origin.x, (10 - 50) / 10.0f, 1e-4);
    EXPECT_NEAR(title.origin.y, (190 - 100) / 10.0f, 1e-4);
    EXPECT_NEAR(title.scale, 0.1f, 1e-6);

    // Without color-tags the markup is ordinary text and yields a glyph for its visible
    // characters. With them, just the 7 remains and carries the tint.
    EXPECT_GT(runs[1]->layout->glyphs().size(), 10u);
    ASSERT_EQ(runs[2]->layout->glyphs().size(), 1u);
    EXPECT_TRUE(runs[2]->layout->glyphs()[0].tinted);

    const Rect fitted = WorldRect("Canvas/Fitted");
    // The text has to wrap within 80 units, and the fitter then takes the rectangle's height from
    // the wrapped layout. The height set in the scene text is 0, so any height seen here comes
    // from the fitter.
    EXPECT_GE(runs[3]->layout->line_count(), 2);
    EXPECT_NEAR(fitted.size.y, runs[3]->layout->extent().y, 0.5);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

// Hears of its rectangle's size changes and of the end of layout, and notes the size it sees then.
class Watcher : public Component, public RectListener {
public:
    // Belongs to the test and must be set before the next frame, since Note writes through it
    // without checking.
    std::vector<std::string>* journal = nullptr;
    void OnRectSizeChanged() override { Note("resized"); }
    void LayoutComplete() override { Note("complete"); }

private:
    // Sizes are cut to whole units to make readable entries such as "complete 80x180".
    void Note(const char* what) {
        const glm::vec2 size = object().GetComponent<RectTransform>()->rect().size;
        journal->push_back(std::string(what) + " " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
    }
};

TEST_F(CanvasTest, SizeChangesAndTheEndOfLayoutAreReported) {
    Object& canvas = Load(R"(<object name="Place"><Rect stretch="10 10 10 10"/></object>)");
    // The watcher joins after Load has already laid out the rectangle. The next frame therefore
    // changes no size and reports just the end of layout.
    auto& watcher = canvas.Find("Place")->AddComponent<Watcher>();
    watcher.journal = &journal;
    runner.Frame();
    EXPECT_THAT(TakeJournal(), ::testing::ElementsAre("complete 80x180"));
    // The scale stays 200 / 200 = 1, so the canvas becomes 200 x 200 and the margins of 10 leave
    // 180 x 180. The size change must be reported before the completion.
    scene.screen() = {.width = 200, .height = 200};
    runner.Frame();
    // The canvas keeps the reference height, so it grows to 200 units wide.
    EXPECT_THAT(TakeJournal(), ::testing::ElementsAre("resized 180x180", "complete 180x180"));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(CanvasTest, MovingAnElementsTransformMovesItsAnchoredPosition) {
    Object& canvas =
        Load(R"(<object name="Card"><Rect anchors="0.5 0.5 0.5 0.5" position="0 0" size="20 20"/></object>)");
    Object& card = *canvas.Find("Card");
    // This is a copy, so the changed value has to be set again for the transform to see it.
    glm::vec3 position = card.transform().local_position();
    position.y += 30;
    card.transform().local_position(position);
    runner.Frame();
    // The move must be carried back into the anchored position, or the next layout would return
    // the card to the centre. Its centre goes from (50, 100) to (50, 130), which puts its
    // bottom-left corner at (40, 120).
    EXPECT_EQ(card.GetComponent<RectTransform>()->anchored_position(), glm::vec2(0, 30));
    EXPECT_EQ(WorldRect("Canvas/Card"), (Rect{{40, 120}, {20, 20}}));
    // And the anchors still hold it when the screen changes.
    scene.screen() = {.width = 200, .height = 200};
    runner.Frame();
    // WorldRect's offset of 50 belongs to a screen 100 wide, so on the wider one its positions no
    // longer count from the left edge. Sizes still hold, because the height and thus the scale are
    // unchanged.
    EXPECT_EQ(WorldRect("Canvas/Card").size, glm::vec2(20, 20));
    EXPECT_EQ(card.transform().local_position().y, 30);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(CanvasTest, ACanvasInsideAnotherIsOneOfItsElements) {
    Load(R"(<object name="Screen_Main"><Canvas/>
        <object name="Button"><Rect anchors="0 0 0 0" pivot="0 0" position="10 10" size="30 20"/></object>
    </object>)");
    runner.Frame();
    // The inner canvas has no Rect in the scene text, yet it fills the outer one, and its button
    // is anchored within it.
    EXPECT_EQ(WorldRect("Canvas/Screen_Main"), (Rect{{0, 0}, {100, 200}}));
    EXPECT_EQ(WorldRect("Canvas/Screen_Main/Button"), (Rect{{10, 10}, {30, 20}}));
}

}  // namespace
}  // namespace engine::testing

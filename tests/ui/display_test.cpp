/*
 * Puts one control of each display kind on a screen, binds it to a data value and checks what the
 * scene shows as the value changes. Setup creates the values, declares the controls over them and
 * shows the mode; after that the test touches only the values and reads back texts, sprites and
 * active flags. Many checks follow a SetValue directly, while fitting a name, typing and counting
 * need frames to run first.
 */
#include <gmock/gmock.h>

#include "data/values/data_condition.h"
#include "data/values/data_int.h"
#include "data/values/data_list.h"
#include "data/values/data_str.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/text/text_layout.h"
#include "tests/ui/ui_fixture.h"
#include "ui/controls/ui_container.h"
#include "ui/controls/ui_image.h"
#include "ui/controls/ui_suite.h"
#include "ui/controls/ui_switcher.h"
#include "ui/controls/ui_text.h"
#include "ui/controls/ui_type_writer.h"
#include "ui/widgets/ui_counter.h"

namespace sevenfold::testing {
namespace {

// The object names are the paths that the controls bind to and that the checks look up, so a
// rename has to be made in all three places.
constexpr const char* SCREEN = R"(
    <object name="Screen_Show"><Canvas/><Rect stretch="0 0 0 0"/>
      <object name="Cups"><Rect size="300 40"/><Text size="24"/></object>
      <object name="Name"><Rect size="200 40"/><Text size="24" shrink="true" min-size="18"/></object>
      <object name="Chat"><Rect size="400 40"/><Text size="24"/></object>
      <object name="Avatar"><Rect size="96 96"/><Image/></object>
      <object name="Badge"><Rect size="96 96"/><Image/></object>
      <object name="Switch"><Rect size="10 10"/>
        <object name="A"><Rect/></object><object name="B"><Rect/></object><object name="C"><Rect/></object></object>
      <object name="Suite"><Rect size="10 10"/>
        <object name="Low"><Rect/></object><object name="High"><Rect/></object></object>
      <object name="Typed"><Rect size="400 40"/><Text size="24"/></object>
      <object name="Counter"><Rect size="200 40"/><Text size="24"/></object>
      <object name="List"><Rect size="10 10"/>
        <object name="Item"><Rect/><object name="Label"><Rect/><Text size="20"/></object></object></object>
    </object>)";

class DisplayTest : public UITest {
protected:
    // The path is relative to the screen and must lead to an object with a Text, as neither lookup
    // is checked.
    const std::string& TextOf(std::string_view path) {
        return scene.Find("Root Canvas/Screen_Show/" + std::string(path))->GetComponent<engine::Text>()->text();
    }
    // Reads the object's own flag, which is what the switching controls set, and not whether its
    // parents are shown.
    bool Shown(std::string_view path) {
        return scene.Find("Root Canvas/Screen_Show/" + std::string(path))->active_self();
    }
};

TEST_F(DisplayTest, ControlsShowTheirValuesAsTheyChange) {
    Load(SCREEN);
    auto cups = std::make_shared<DataInt>(7);
    auto goal = std::make_shared<DataInt>(10);
    auto name = std::make_shared<DataStr>("Nova");
    auto chat = std::make_shared<DataStr>("<color=#FF0000>red</color>\x01\x7f");
    auto avatar = std::make_shared<DataStr>("Illustrations/Avatars/Avatar_3");
    // The part after # is a colour in alpha, red, green, blue order: FF00FF00 is opaque green. The
    // checks below expect it split from the sprite path and applied as the tint.
    auto badge = std::make_shared<DataStr>("Icons/cup#FF00FF00");
    auto kind = std::make_shared<DataInt>(1);
    auto level = std::make_shared<DataInt>(8);
    auto typed = std::make_shared<DataStr>("");
    auto coins = std::make_shared<DataInt>(0);
    Declare([&](UIManager& ui) {
        UIScreen& screen = ui.CreateScreen("Screen_Show");
        UIControl::BeginSetupScreen(screen);
        // The second value joins the first before the template is filled: 7 and 10 become 7/10,
        // which then takes the place of {0}.
        UIControl::Create<UIText>("Cups", cups).SetDataSecond(goal).SetTemplate("{0} Cups");
        UIControl::Create<UIText>("Name", name);
        UIControl::Create<UIText>("Chat", chat);
        UIControl::Create<UIImage>("Avatar", avatar).SetFallback("Illustrations/Avatars/Avatar_0");
        UIControl::Create<UIImage>("Badge", badge).ApplyColor();
        UIControl::Create<UISwitcher>("Switch", kind);
        // The two conditions meet at 9 without overlap: 8 shows Low, 9 shows High, and no level
        // shows both or neither.
        UIControl::Create<UISuite>("Suite", level)
            .SetShow(Operand::Less, 9, {"Low"})
            .SetShow(Operand::GreaterEqual, 9, {"High"});
        UIControl::Create<UITypeWriter>("Typed", typed);
        UIControl::Create<UICounter>("Counter", coins);
        UIControl::EndSetupScreen();
        ui.AddMode(0).AddScreen(screen, -1);
    });
    manager->SetMode(0);
    runner.Frame();

    EXPECT_EQ(TextOf("Cups"), "7/10 Cups");
    // Text from other players: control characters dropped, tags left as they are written.
    EXPECT_EQ(TextOf("Chat"), "<color=#FF0000>red</color>");
    // With colour tags off, the markup in a chat line stays plain characters and cannot colour the
    // text.
    EXPECT_FALSE(scene.Find("Root Canvas/Screen_Show/Chat")->GetComponent<engine::Text>()->style().color_tags);
    EXPECT_FALSE(Shown("Switch/A"));
    EXPECT_TRUE(Shown("Switch/B"));
    EXPECT_TRUE(Shown("Suite/Low"));
    EXPECT_FALSE(Shown("Suite/High"));
    // No frame runs between this change and the checks, so the suite has to react within SetValue.
    level->SetValue(9);
    EXPECT_FALSE(Shown("Suite/Low"));
    EXPECT_TRUE(Shown("Suite/High"));
    // The switch has three children, 0 to 2; an index past them hides all three rather than
    // keeping the last one.
    kind->SetValue(5);
    EXPECT_FALSE(Shown("Switch/A") || Shown("Switch/B") || Shown("Switch/C"));

    // A name of any length stays inside its box, cut with an ellipsis.
    name->SetValue(std::string(500, 'W'));
    // The fitting needs this frame; the text is read after it.
    runner.Frame();
    const std::string& cut = TextOf("Name");
    EXPECT_LT(cut.size(), 40u);
    EXPECT_TRUE(cut.ends_with(UIText::ELLIPSIS));
    const engine::Text& nameText = *scene.Find("Root Canvas/Screen_Show/Name")->GetComponent<engine::Text>();
    engine::TextStyle smallest = nameText.style();
    // The style allows shrinking, so the cut text is measured at the smallest size it may take, 18
    // instead of 24. Half a pixel over the 200 of the box is left for rounding.
    smallest.size = smallest.min_size;
    EXPECT_LE(engine::TextLayout::Measure(cut, smallest).x, 200.5f);

    // An avatar path that is not one of ours shows the default avatar.
    auto* image = scene.Find("Root Canvas/Screen_Show/Avatar")->GetComponent<engine::SpriteImage>();
    EXPECT_EQ(image->sprite_path(), "Illustrations/Avatars/Avatar_3");
    // The value changes but the path does not reach the image, which falls back to the avatar
    // given at setup.
    avatar->SetValue("../../etc/passwd");
    EXPECT_EQ(image->sprite_path(), "Illustrations/Avatars/Avatar_0");
    auto* tinted = scene.Find("Root Canvas/Screen_Show/Badge")->GetComponent<engine::SpriteImage>();
    EXPECT_EQ(tinted->sprite_path(), "Icons/cup");
    EXPECT_EQ(tinted->color(), engine::Color::FromArgb(0xFF00FF00));

    // One more character a frame; showing the text anew shows all of it.
    typed->SetValue("0123456789");
    auto* writer = scene.Find("Root Canvas/Screen_Show/Typed")->GetComponent<UITypeWriter>();
    int frames = 0;
    // The limit of 50 ends the loop if typing never finishes, and the count check then fails
    // instead of the test hanging.
    while (writer->typing() && frames < 50) {
        runner.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 10);

    // Counting up halves the gap every 0.05 s; a drop shows at once.
    coins->SetValue(100);
    std::vector<int> shown;
    auto* counter = scene.Find("Root Canvas/Screen_Show/Counter")->GetComponent<UICounter>();
    for (int i = 0; i < 60 && counter->shown() != 100; ++i) {
        runner.Frame();
        // Several frames pass between two steps, so a number is recorded only when it differs from
        // the last one.
        if (shown.empty() || shown.back() != counter->shown()) shown.push_back(counter->shown());
    }
    // In whole numbers the gap of 25 after 75 adds 12 and gives 87, then 6 gives 93 and 3 gives
    // 96. The last gap of 1 would halve to 0, yet the counter still has to arrive at 100.
    EXPECT_THAT(shown, ::testing::ElementsAre(50, 75, 87, 93, 96, 98, 99, 100));
    coins->SetValue(30);
    // Read without running a frame, which is what makes the drop immediate.
    EXPECT_EQ(TextOf("Counter"), "30");
}

}  // namespace
}  // namespace sevenfold::testing

/*
 * Builds one screen of markup holding buttons, a tooltip card, tabs, toggles, a progress bar and a
 * keyboard, renders it to an image and checks a few pixels. Sheet() puts the keyboard rows, made
 * by Row() and Key(), into the SHEET text, and the test loads the result, binds controls to data
 * values by object name and lets the scene settle. One more frame then goes into a draw list,
 * which becomes the picture. Names in the markup and in the Declare callback must therefore stay
 * in step.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <filesystem>

#include "data/values/data_int.h"
#include "data/values/data_str.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "tests/ui/ui_fixture.h"
#include "ui/controls/ui_tab_selector.h"
#include "ui/controls/ui_toggle_ctrl.h"
#include "ui/keyboard/ui_keyboard.h"
#include "ui/widgets/ui_progress_controls.h"

namespace sevenfold::testing {
namespace {

// A sheet of the toolkit's controls in the game's look, drawn from the shared styles and templates.
constexpr const char* SHEET = R"(
    <object name="Screen_Sheet"><Canvas/><Rect stretch="0 0 0 0"/><Image color="#2A1B6E"/>
      <object name="Buttons"><Rect anchors="0.5 0.5 0.5 0.5" position="0 500" size="660 96"/>
        <Row spacing="12" padding="0 0 0 0" control-width="true" expand-width="true" control-height="true" expand-height="true"/>
        <object name="Play"><Rect/><Image style="ButtonGreen"/>
          <object name="Label"><Rect stretch="8 14 8 4"/><Text style="ButtonLabel" text="PLAY"/></object></object>
        <object name="Info"><Rect/><Image style="ButtonBlue"/>
          <object name="Label"><Rect stretch="8 14 8 4"/><Text style="ButtonLabel" outline-color="#0A1458" text="INFO"/></object></object>
        <object name="Quit"><Rect/><Image style="ButtonRed"/>
          <object name="Label"><Rect stretch="8 14 8 4"/><Text style="ButtonLabel" outline-color="#4F051B" text="QUIT"/></object></object>
        <object name="Locked"><Rect/><Image style="ButtonGrey"/>
          <object name="Label"><Rect stretch="8 14 8 4"/><Text style="ButtonLabel" color="#C9CDE6" outline-color="#4F5380" text="LOCKED"/></object></object>
      </object>
      <object name="Tip"><Rect anchors="0.5 0.5 0.5 0.5" position="0 640" size="300 70"/><Image style="Card"/>
        <object name="Arrow"><Rect anchors="0.5 0 0.5 0" pivot="0.5 1" position="0 8" size="48 30"/><Image sprite="UI/Controls/arrow_cream"/></object>
        <object name="Text"><Rect stretch="16 10 16 10"/><Text style="Cream" text="Tap PLAY to fight!"/></object>
      </object>
      <object name="Tabs"><Rect anchors="0.5 0.5 0.5 0.5" position="0 330" size="360 70"/><Image style="Well"/>
        <object name="Strip"><Rect stretch="6 6 6 6"/>
          <object name="Selector"><Rect anchors="0 0 0 1" pivot="0 0.5" size="116 0"/><Image style="ButtonViolet"/></object>
          <object name="Daily"><Rect anchors="0 0 0 1" pivot="0 0.5" position="0 0" size="116 0"/><Text style="Label" text="Daily"/></object>
          <object name="Weekly"><Rect anchors="0 0 0 1" pivot="0 0.5" position="116 0" size="116 0"/><Text style="Label" color="#A995F0" outline="0" shadow="0" text="Weekly"/></object>
          <object name="All"><Rect anchors="0 0 0 1" pivot="0 0.5" position="232 0" size="116 0"/><Text style="Label" color="#A995F0" outline="0" shadow="0" text="All"/></object>
        </object>
      </object>
      <object name="Sound" template="UI/Templates/Toggle"><set path="" component="Rect" position="-90 200"/></object>
      <object name="Music" template="UI/Templates/Toggle"><set path="" component="Rect" position="90 200"/></object>
      <object name="Cups" template="UI/Templates/Progress">
        <set path="" component="Rect" position="0 90" size="420 40"/><set path="Text" component="Text" text="800/1,000"/>
        <UIProgress fill="./Area/Fill"/></object>
      <object name="Keyboard"><Rect anchors="0.5 0 0.5 0" pivot="0.5 0" position="0 0" size="700 420"/><Image style="PanelDark"/>
        <object name="Display"><Rect anchors="0.5 1 0.5 1" pivot="0.5 1" position="0 -20" size="440 70"/><Image style="Well"/>
          <object name="Content"><Rect anchors="0 0 0 1" pivot="0 0.5" position="20 0" size="200 0"/>
            <object name="Text"><Rect stretch="0 0 0 0"/><Text style="LabelBig" align="left" text=""/></object></object>
        </object>
        ROWS
      </object>
    </object>)";

// A key: a violet button face with its letter.
std::string Key(std::string_view name, std::string_view label, std::string_view style = "ButtonViolet",
                float width = 58) {
    // The arguments follow the order of the placeholders, not of the parameters: the label comes
    // last, after style and width. The width is a preferred one, which the row's layout may
    // stretch.
    return fmt::format(R"(<object name="{}"><Rect/><Image style="{}"/><LayoutElement preferred-width="{}"/>
        <object name="Label"><Rect stretch="2 12 2 4"/><Text style="LabelBig" text="{}"/></object></object>)",
                       name, style, width, label);
}

// Makes a strip 70 high, centred across the keyboard, around keys that are already markup. Anchor
// and pivot are both at the top edge, so y is the distance from the keyboard's top to the strip's
// top and is negative going down: -106 puts the strip between 106 and 176 below it.
std::string Row(std::string_view name, float y, float width, std::string keys) {
    return fmt::format(R"(<object name="{}"><Rect anchors="0.5 1 0.5 1" pivot="0.5 1" position="0 {}" size="{} 70"/>
        <Row spacing="6" control-width="true" expand-width="true" control-height="true" expand-height="true"/>{}</object>)",
                       name, y, width, keys);
}

std::string Sheet() {
    // Each letter gives a key named in lower case and labelled in upper case: for 'q' the name is
    // "q" and the label 'q' - 'a' + 'A', which is "Q". Only a to z may be passed, since the shift
    // means nothing for other characters.
    auto letters = [](std::string_view row) {
        std::string keys;
        for (const char c : row) keys += Key(std::string(1, c), std::string(1, char(c - 'a' + 'A')));
        return keys;
    };
    // Rows step down by 76, the 70 of a strip plus a gap of 6 equal to the spacing between keys.
    // The last one ends at 334 + 70 = 404, inside the keyboard's 420. Widths must hold the keys'
    // preferred sizes: Row1 needs 10 * 58 + 9 * 6 = 634 of its 650, and Row4 needs 630 + 2 * 6 =
    // 642.
    const std::string rows =
        Row("Row1", -106, 650, letters("qwertyuiop")) + Row("Row2", -182, 585, letters("asdfghjkl")) +
        Row("Row3", -258, 650,
            Key("Caps", "^", "ButtonBlue", 84) + letters("zxcvbnm") + Key("Delete", "<", "ButtonRed", 84)) +
        Row("Row4", -334, 650,
            Key("Close", "X", "ButtonGrey", 120) + Key("Space", "", "ButtonViolet", 330) +
                Key("Return", "OK", "ButtonGreen", 180));
    // Works on a copy, as SHEET is constant. The search is case-sensitive and takes the first
    // match, so the capitals ROWS must not appear earlier in the markup; without the word,
    // replace() would throw on the position find() returns.
    std::string sheet = SHEET;
    sheet.replace(sheet.find("ROWS"), 4, rows);
    return sheet;
}

// Reads one pixel of four bytes as plain integers, so that margins can be added to a channel
// without wrapping at 255. The point must lie inside the image, and y counts rows in the image's
// own order.
glm::ivec4 At(const engine::Image& image, int x, int y) {
    const uint8_t* pixel = image.row(y) + size_t(x) * 4;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

class LookTest : public UITest {};

// Draws the sheet and keeps the picture in the test's folder, to be looked at beside the art kit.
TEST_F(LookTest, TheControlsDrawInTheGamesLook) {
    Load(Sheet());
    // The starting values put different looks side by side: one toggle on and one off, the first
    // tab chosen, and a bar at 800. The keyboard's value starts at 0 and is raised only once the
    // mode is shown.
    auto tab = std::make_shared<DataInt>(0);
    auto sound = std::make_shared<DataInt>(1);
    auto music = std::make_shared<DataInt>(0);
    auto cups = std::make_shared<DataInt>(800);
    auto open = std::make_shared<DataInt>(0);
    auto name = std::make_shared<DataStr>("Sevenfold");
    Declare([&](UIManager& ui) {
        UIScreen& screen = ui.CreateScreen("Screen_Sheet");
        // Controls created between the begin and end calls take paths relative to this screen,
        // which is why "Tabs" is enough here while ScreenRect() below needs the path from the
        // root.
        UIControl::BeginSetupScreen(screen);
        UIControl::Create<UITabSelector>("Tabs", tab);
        UIControl::Create<UIToggleCtrl>("Sound", sound);
        UIControl::Create<UIToggleCtrl>("Music", music);
        UIControl::Create<UIRelativeProgress>("Cups", cups);
        auto& keyboard = UIControl::Create<UIKeyboard>("Keyboard", open);
        // The two characters are the first and last letter keys of the row as Sheet() builds it: q
        // to p, then a to l.
        keyboard.SetupLetters("Row1", 'q', 'p').SetupLetters("Row2", 'a', 'l').SetupDisplay("Display");
        keyboard.SetDataResult(name);
        UIControl::EndSetupScreen();
        ui.AddMode(0).AddScreen(screen, -1).HideBackground();
    });
    manager->SetMode(0);
    // Opens the keyboard through its bound value, then gives the controls a second to finish
    // moving before the frame that is drawn.
    open->SetValue(1);
    runner.RunFor(1);

    engine::DrawList list;
    runner.Frame(&list);
    std::string error;
    const auto image = engine::RenderToImage(list, {WIDTH, HEIGHT}, &error);
    // Has to be an ASSERT, since the lines below dereference the image. The PNG is written before
    // the colour checks, so there is a picture to look at even when one of them fails.
    ASSERT_TRUE(image) << error;
    image->WritePng(std::filesystem::path(::testing::TempDir()) / "ui-controls.png");
    EXPECT_THAT(logged, ::testing::ElementsAre());

    // The play button's green face, the bar's amber-free green fill at 80%, and the well beyond it.
    const engine::Rect play = ScreenRect("Root Canvas/Screen_Sheet/Buttons/Play");
    // ScreenRect() measures y upwards while image rows run downwards, hence the subtraction from
    // HEIGHT. The checks compare channels by a margin of 40 instead of naming a colour, which
    // leaves the art free to change its shade.
    const glm::ivec4 face = At(*image, int(play.min().x + play.width() * 0.15f), HEIGHT - int(play.center().y));
    EXPECT_GT(face.g, face.r + 40);
    EXPECT_GT(face.g, face.b + 40);
    const engine::Rect bar = ScreenRect("Root Canvas/Screen_Sheet/Cups");
    // The two bar samples stand on either side of the fill's end. On a bar 420 wide, 80% is 336;
    // this one is at 294 and the next at 378.
    const glm::ivec4 filled = At(*image, int(bar.min().x + bar.width() * 0.7f), HEIGHT - int(bar.center().y + 6));
    EXPECT_GT(filled.g, 120);
    const glm::ivec4 empty = At(*image, int(bar.min().x + bar.width() * 0.9f), HEIGHT - int(bar.center().y));
    EXPECT_LT(empty.g, 60);
}

}  // namespace
}  // namespace sevenfold::testing

/*
 * Sends presses, moves, releases and swipes to a screen and a popup and checks which events fire
 * and with which parameter. The fixture builds both, with two buttons over each other, two tab
 * strips and three swipe actions. Listen routes the events into the test's own list of strings, so
 * the order of firing is checked as well. The tab tests also read the bound value and the
 * selector's place, which needs time to run before it arrives.
 */
#include <gmock/gmock.h>

#include "data/values/data_int.h"
#include "tests/ui/ui_fixture.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_tab_selector.h"
#include "ui/controls/ui_tap_screen.h"
#include "ui/controls/ui_toggle_ctrl.h"
#include "ui/input_provider.h"
#include "ui/ui_event.h"

namespace sevenfold::testing {
namespace {

using ::testing::ElementsAre;

// 160 dots per inch: 63 pixels are 10 mm, 57 are 9 mm.
constexpr float TEN_MM = 63;
// At this density 10 mm are 62.99 pixels, so 63 just passes the limit, while 9 mm are 56.7 and 57
// stays clearly short of it.
constexpr float NINE_MM = 57;

// Play and Over share one rectangle to test who gets the press. Tabs places its three sections by
// position, at 0, 100 and 200, while Split places its four by anchors alone. Ok sits 300 below the
// centre, clear of Play, so a tap on one cannot hit the other.
constexpr const char* SCREENS = R"(
    <object name="Screen_Main"><Canvas/><Rect stretch="0 0 0 0"/>
      <object name="Play"><Rect anchors="0.5 0.5 0.5 0.5" size="200 80"/></object>
      <object name="Over"><Rect anchors="0.5 0.5 0.5 0.5" size="200 80"/></object>
      <object name="Tabs"><Rect anchors="0.5 0 0.5 0" pivot="0.5 0" position="0 100" size="300 60"/>
        <object name="Strip"><Rect stretch="0 0 0 0"/>
          <object name="Selector"><Rect anchors="0 0.5 0 0.5" pivot="0 0.5" size="100 60"/></object>
          <object name="Daily"><Rect anchors="0 0.5 0 0.5" pivot="0 0.5" position="0 0" size="100 60"/></object>
          <object name="Weekly"><Rect anchors="0 0.5 0 0.5" pivot="0 0.5" position="100 0" size="100 60"/></object>
          <object name="All"><Rect anchors="0 0.5 0 0.5" pivot="0 0.5" position="200 0" size="100 60"/></object>
        </object>
      </object>
      <object name="Split"><Rect anchors="0.5 0 0.5 0" pivot="0.5 0" position="0 300" size="400 60"/>
        <object name="Strip"><Rect stretch="0 0 0 0"/>
          <object name="Selector"><Rect anchors="0 0 0.25 1" size="0 0"/></object>
          <object name="A"><Rect anchors="0 0 0.25 1" size="0 0"/></object>
          <object name="B"><Rect anchors="0.25 0 0.5 1" size="0 0"/></object>
          <object name="C"><Rect anchors="0.5 0 0.75 1" size="0 0"/></object>
          <object name="D"><Rect anchors="0.75 0 1 1" size="0 0"/></object>
        </object>
      </object>
    </object>
    <object name="Screen_Popup"><Canvas/><Rect stretch="0 0 0 0"/>
      <object name="Ok"><Rect anchors="0.5 0.5 0.5 0.5" position="0 -300" size="200 80"/></object>
    </object>)";

class InputTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Load(SCREENS);
        Declare([this](UIManager& ui) {
            main = &ui.CreateScreen("Screen_Main");
            UIControl::BeginSetupScreen(*main);
            // The data index is the parameter the event is raised with, so the two buttons can
            // share one event and still be told apart as 7 and 8.
            UIControl::Create<UIButton>("Play").SetId(play).InitDataIndex(7);
            // Declared after "Play" with the same input order, over it: "Play" is asked first and takes the press.
            UIControl::Create<UIButton>("Over").SetId(play).InitDataIndex(8);
            tabs = &UIControl::Create<UITabSelector>("Tabs", tab);
            tabs->SetId(tabPicked);
            split = &UIControl::Create<UITabSelector>("Split", splitTab);
            // The numbers come back as the event's parameter: 30 is down, 10 left and 20 up. Right
            // is left without an action on purpose.
            main->SetSwipeAction(InputSwipe::Down, swipe, 30);
            main->SetSwipeAction(InputSwipe::Left, swipe, 10);
            main->SetSwipeAction(InputSwipe::Up, swipe, 20);
            UIControl::EndSetupScreen();
            popup = &ui.CreateScreen("Screen_Popup");
            UIControl::BeginSetupScreen(*popup);
            UIControl::Create<UIButton>("Ok").SetId(ok);
            UIControl::EndSetupScreen();
            ui.AddMode(0).AddScreen(*main, -1);
            // The popup is declared here but stays hidden until a test calls ShowPopup(0).
            ui.AddPopup(0).AddScreen(*popup, -1);
        });
        manager->SetMode(0);
        runner.Frame();
    }

    // The events are static and so outlive each fixture, along with the handlers added to them.
    static inline UIEvent play;
    static inline UIEvent ok;
    static inline UIEvent swipe;
    static inline UIEvent tabPicked;
    std::vector<std::string> fired;
    UIScreen* main = nullptr;
    UIScreen* popup = nullptr;
    UITabSelector* tabs = nullptr;
    UITabSelector* split = nullptr;
    std::shared_ptr<DataInt> splitTab = std::make_shared<DataInt>(0);
    std::shared_ptr<DataInt> tab = std::make_shared<DataInt>(0);

    // Call this first in a test that reads the list of fired events. The handlers are added once
    // per process, as a second set would record each event twice. They write through a static
    // pointer, which is aimed at the current fixture's list on every call, before the early
    // return.
    void Listen() {
        static bool subscribed = false;
        static std::vector<std::string>* sink = nullptr;
        sink = &fired;
        if (subscribed) return;
        subscribed = true;
        play.AddHandler([](int p) { sink->push_back("play " + std::to_string(p)); });
        ok.AddHandler([](int p) { sink->push_back("ok " + std::to_string(p)); });
        swipe.AddHandler([](int p) { sink->push_back("swipe " + std::to_string(p)); });
        tabPicked.AddHandler([](int p) { sink->push_back("tab " + std::to_string(p)); });
    }
};

TEST_F(InputTest, AButtonFiresOnlyForAPressAndReleaseInsideIt) {
    Listen();
    const glm::vec2 centre = Centre("Root Canvas/Screen_Main/Play");
    // Over lies on the same spot with index 8, so 7 shows that Play took the press and that Over
    // did not fire too.
    Tap(centre);
    EXPECT_THAT(fired, ElementsAre("play 7"));
    fired.clear();

    // Off and back on: the press is over for good.
    Press(centre);
    // The button is 200 wide, so 150 from its centre is 50 past its edge.
    Move(centre + glm::vec2(150, 0));
    Move(centre);
    Release(centre);
    // A press just above it and a release on it.
    Press(centre + glm::vec2(0, 50));
    // The press was 50 above the centre of a button 80 high, 10 outside it. Releasing on the
    // button does not make up for that.
    Release(centre);
    EXPECT_THAT(fired, ElementsAre());
}

TEST_F(InputTest, SwipesNeedTenMillimetresAndGoByTheLongerSide) {
    Listen();
    // A free spot near the left edge with no control under it, so the drags reach the screen as
    // swipes. The y axis points up, which makes a negative y a swipe down.
    const glm::vec2 from{100, 1300};
    Drag(from, from + glm::vec2(0, -NINE_MM), 3);
    EXPECT_THAT(fired, ElementsAre());
    Drag(from, from + glm::vec2(0, -TEN_MM), 3);
    Drag(from, from + glm::vec2(-TEN_MM, 0), 3);
    // Equal sides count as vertical.
    Drag(from, from + glm::vec2(TEN_MM, TEN_MM), 3);
    // Right has no action.
    Drag(from, from + glm::vec2(TEN_MM, 0), 3);
    // Five drags give three events: the short one and the one to the right add nothing, and the
    // diagonal one counts as up.
    EXPECT_THAT(fired, ElementsAre("swipe 30", "swipe 10", "swipe 20"));
    fired.clear();

    // A gesture that a button took is no swipe.
    const glm::vec2 centre = Centre("Root Canvas/Screen_Main/Play");
    // The drag is long enough for a swipe, but it began on the button and ends outside it, so
    // there is neither a swipe nor a click.
    Drag(centre, centre + glm::vec2(0, -200), 4);
    EXPECT_THAT(fired, ElementsAre());
}

TEST_F(InputTest, APopupTakesThePointerAndTheSwipesFromTheModeBelow) {
    Listen();
    manager->ShowPopup(0);
    runner.Frame();
    EXPECT_TRUE(manager->IsActivePopup());
    // Play is still visible under the popup, but neither this tap nor the swipe after it may reach
    // the mode below.
    Tap(Centre("Root Canvas/Screen_Main/Play"));
    Drag({100, 1300}, {100, 1300 - TEN_MM}, 3);
    Tap(Centre("Root Canvas/Screen_Popup/Ok"));
    // Ok was given no data index, and its event then carries -1.
    EXPECT_THAT(fired, ElementsAre("ok -1"));
    manager->HideActivePopup();
    Tap(Centre("Root Canvas/Screen_Main/Play"));
    EXPECT_THAT(fired, ElementsAre("ok -1", "play 7"));
}

TEST_F(InputTest, AQuickTapWithinOneFrameStillPressesAndReleases) {
    Listen();
    const glm::vec2 centre = Centre("Root Canvas/Screen_Main/Play");
    // Both events are queued before a frame runs. The first frame takes the press alone and the
    // second the release, so the button sees a whole click and not a press and release that cancel
    // out.
    scene.pointer().Push({.kind = engine::PointerEvent::Kind::Press, .position = centre});
    scene.pointer().Push({.kind = engine::PointerEvent::Kind::Release, .position = centre});
    runner.Frame();
    EXPECT_THAT(fired, ElementsAre());
    runner.Frame();
    EXPECT_THAT(fired, ElementsAre("play 7"));
}

TEST_F(InputTest, TheTabStripPicksByTheSectionsLeftEdgesAndFollowsItsValue) {
    Listen();
    const engine::Rect weekly = ScreenRect("Root Canvas/Screen_Main/Tabs/Strip/Weekly");
    // Just left of the second tab's left edge: the first tab, which is already chosen.
    Tap({weekly.min().x - 2, weekly.center().y});
    // Picking the tab that is already chosen raises no event.
    EXPECT_THAT(fired, ElementsAre());
    Tap(ScreenRect("Root Canvas/Screen_Main/Tabs/Strip/All").center());
    // For tabs the parameter is the index of the section picked, counted from 0, and the same
    // number is written to the bound value.
    EXPECT_THAT(fired, ElementsAre("tab 2"));
    EXPECT_EQ(tab->valueOf(), 2);
    // The selector travels to its tab over time; a second is enough for it to arrive.
    runner.RunFor(1);
    EXPECT_NEAR(ScreenRect("Root Canvas/Screen_Main/Tabs/Strip/Selector").min().x,
                ScreenRect("Root Canvas/Screen_Main/Tabs/Strip/All").min().x, 0.5f);
    // A value from elsewhere, past the last tab, moves the selector to the last one it has.
    tab->SetValue(1);
    runner.RunFor(1);
    EXPECT_NEAR(ScreenRect("Root Canvas/Screen_Main/Tabs/Strip/Selector").min().x, weekly.min().x, 0.5f);
    tab->SetValue(7);
    // The value 7 is past the three tabs, so the state stops at 2, the last index.
    EXPECT_EQ(tabs->state(), 2);
    // Still the one event from the tap: values set from outside move the selector without raising
    // it.
    EXPECT_THAT(fired, ElementsAre("tab 2"));
}

// Tabs that share the strip by their anchors, all at the anchored position 0: the selector still goes over the one
// picked, by a tap or by the value.
TEST_F(InputTest, TheSelectorStandsOverTabsPlacedByTheirAnchors) {
    // Compares left edges on the screen, because the positions relative to the anchors are 0 for
    // all of these tabs and would prove nothing.
    const auto left = [&](const char* name) {
        return ScreenRect(std::string("Root Canvas/Screen_Main/Split/Strip/") + name).min().x;
    };
    Tap(ScreenRect("Root Canvas/Screen_Main/Split/Strip/C").center());
    EXPECT_EQ(splitTab->valueOf(), 2);
    runner.RunFor(1);
    EXPECT_NEAR(left("Selector"), left("C"), 0.5f);
    splitTab->SetValue(3);
    runner.RunFor(1);
    EXPECT_NEAR(left("Selector"), left("D"), 0.5f);
    // Tab and selector are both a quarter of the strip wide. Moving just one of the selector's
    // horizontal anchors would put an edge in place but stretch it, which this check catches.
    EXPECT_NEAR(ScreenRect("Root Canvas/Screen_Main/Split/Strip/Selector").width(),
                ScreenRect("Root Canvas/Screen_Main/Split/Strip/D").width(), 0.5f);
}

}  // namespace
}  // namespace sevenfold::testing

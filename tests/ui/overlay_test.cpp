/*
 * Exercises three timed pieces of UI: a tap screen that waits before it reacts, a panel that
 * slides open with an extra section, and a tooltip that fades in, holds and fades out. Each test
 * enters a mode, runs the clock in chosen steps and looks at the state between them. The waits
 * matter as much as the calls, since most checks fall in the middle of an animation or just past a
 * limit.
 */
#include <gmock/gmock.h>

#include "data/values/data_int.h"
#include "engine/canvas/canvas_group.h"
#include "tests/ui/ui_fixture.h"
#include "ui/controls/ui_dynamic_panel.h"
#include "ui/controls/ui_tap_screen.h"
#include "ui/overlays/ui_text_flyer.h"
#include "ui/overlays/ui_tooltip.h"
#include "ui/overlays/ui_tooltip_view.h"
#include "ui/ui_event.h"

namespace sevenfold::testing {
namespace {

// Some sizes here are test data. The section More is 150 high, the same distance the open panel is
// expected to have moved. The anchor sits about 40 from the left edge, so a 300 wide bubble
// centred on it would start at 40 - 150 = -110, outside the view.
constexpr const char* SCREENS = R"(
    <object name="Screen_Reward"><Canvas/><Rect stretch="0 0 0 0"/>
      <object name="Tap"><Rect stretch="0 0 0 0"/></object>
      <object name="Anchor"><Rect anchors="0 1 0 1" position="40 -200" size="10 10"/></object>
    </object>
    <object name="Screen_Bets"><Canvas/><Rect stretch="0 0 0 0"/>
      <object name="Panel"><Rect anchors="0 0 1 0" pivot="0.5 0" size="0 200"/>
        <object name="More"><Rect anchors="0 1 1 1" pivot="0.5 0" size="0 150"/></object></object>
    </object>
    <object name="Screen_Tooltip"><Canvas/><Rect stretch="0 0 0 0"/>
      <object name="Tooltip"><Rect anchors="0.5 0.5 0.5 0.5" size="0 0"/><CanvasGroup/>
        <UITooltip pointer="Root Canvas/Screen_Tooltip/Tooltip/Pointer" content="Root Canvas/Screen_Tooltip/Tooltip/Pointer/Bubble"
                   arrow="Root Canvas/Screen_Tooltip/Tooltip/Pointer/Arrow"/>
        <object name="Pointer"><Rect size="40 30"/>
          <object name="Arrow"><Rect size="40 30"/><Image style="Card"/></object>
          <object name="Bubble"><Rect size="300 80"/><Image style="Card"/>
            <object name="Text"><Rect stretch="10 10 10 10"/><Text style="Cream"/></object></object>
        </object>
      </object>
    </object>)";

class OverlayTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Load(SCREENS);
        static UIEvent tapped;
        static int* sink = nullptr;
        // Points the static event's handler at the counter of the fixture now running; the handler
        // itself is added only once per process.
        sink = &taps;
        static bool subscribed = false;
        if (!subscribed) {
            subscribed = true;
            tapped.AddHandler([](int) { ++*sink; });
        }
        Declare([this](UIManager& ui) {
            UIScreen& reward = ui.CreateScreen("Screen_Reward");
            UIControl::BeginSetupScreen(reward);
            // The tap screen wants an event's identifier, which the UIEvent converts to. The wait
            // is one second from being shown.
            UIControl::Create<UITapScreen>("Tap").SetSpanWait(1).SetId(tapped);
            UIControl::EndSetupScreen();
            UIScreen& bets = ui.CreateScreen("Screen_Bets");
            UIControl::BeginSetupScreen(bets);
            panel = &UIControl::Create<UIDynamicPanel>("Panel", open);
            panel->SetDynamicSection("More");
            UIControl::EndSetupScreen();
            // Makes room for four tooltips, ids 0 to 3, and declares only the first two. That
            // leaves 3 as a valid but empty slot and 9 as out of range for the checks on logging.
            ui.CreateTooltip("Screen_Tooltip", 4)
                .Declare(0, "Screen_Reward/Anchor", "Collect your chest")
                .Declare(1, "", "At the pointer");
            ui.AddMode(0).AddScreen(reward, -1);
            ui.AddMode(1).AddScreen(bets, -1);
        });
    }

    int taps = 0;
    UIDynamicPanel* panel = nullptr;
    std::shared_ptr<DataInt> open = std::make_shared<DataInt>(0);
};

TEST_F(OverlayTest, ATapScreenFiresOnlyOnceItHasBeenShownLongEnough) {
    manager->SetMode(0);
    runner.RunFor(0.5f);
    // The first tap comes at 0.5 seconds and is ignored; the second, after at least 0.5 + 0.7 =
    // 1.2, is past the wait. The target fills the screen, so the point tapped is not critical.
    Tap({360, 720});
    EXPECT_EQ(taps, 0);
    runner.RunFor(0.7f);
    Tap({360, 720});
    EXPECT_EQ(taps, 1);
}

TEST_F(OverlayTest, ADynamicPanelTurnsBackMidwayAndHidesItsSectionWhenClosed) {
    manager->SetMode(1);
    runner.Frame();
    engine::Object& more = *scene.Find("Root Canvas/Screen_Bets/Panel/More");
    EXPECT_FALSE(more.active_self());
    open->SetValue(1);
    // The section appears as soon as the value changes, before the panel has moved, so that it can
    // be seen sliding.
    EXPECT_TRUE(more.active_self());
    runner.RunFor(0.05f);
    // Closes the panel 0.05 seconds into its opening. A full second later it must be at rest at 0
    // with the section off, and the later reopening shows that the interrupted move left nothing
    // behind.
    open->SetValue(0);
    runner.RunFor(1);
    EXPECT_FALSE(panel->inTransit());
    EXPECT_FALSE(more.active_self());
    EXPECT_NEAR(panel->rectTransform()->anchored_position().y, 0, 0.01f);
    open->SetValue(1);
    runner.RunFor(1);
    EXPECT_NEAR(panel->rectTransform()->anchored_position().y, 150, 0.01f);
}

TEST_F(OverlayTest, ATooltipFadesInHoldsAndFadesOutAndIgnoresItsOwnTextAgain) {
    manager->SetMode(0);
    UITooltip& tooltip = *manager->tooltipView()->tooltip();
    manager->ShowTooltip(0);
    EXPECT_TRUE(tooltip.shown());
    EXPECT_EQ(tooltip.text(), "Collect your chest");
    runner.RunFor(0.2f);
    const float rising = tooltip.opacity();
    EXPECT_GT(rising, 0.2f);
    EXPECT_LT(rising, 1);
    // The same text again changes nothing: the fade goes on.
    manager->ShowTooltip(0);
    runner.Frame();
    // A fade started afresh would have fallen below the earlier reading; one more frame has to
    // give a higher one.
    EXPECT_GT(tooltip.opacity(), rising);
    runner.RunFor(1);
    EXPECT_FLOAT_EQ(tooltip.opacity(), 1);
    // Three more seconds outlast both the hold and the fade out, so the tooltip has gone by itself
    // without any call to hide it.
    runner.RunFor(3);
    EXPECT_FALSE(tooltip.shown());
    // In the upper half it hangs below its anchor with the arrow flipped, and stays inside the view.
    manager->ShowTooltip(0);
    runner.RunFor(0.1f);
    const engine::Rect bubble = ScreenRect("Root Canvas/Screen_Tooltip/Tooltip/Pointer/Bubble");
    // Half a unit of slack allows for rounding at the edge. The next check uses y growing upwards:
    // the bubble's top must be lower than the anchor's centre.
    EXPECT_GE(bubble.min().x, -0.5f);
    EXPECT_LT(bubble.max().y, ScreenRect("Root Canvas/Screen_Reward/Anchor").center().y);
    EXPECT_LT(scene.Find("Root Canvas/Screen_Tooltip/Tooltip/Pointer/Arrow")->transform().local_scale().y, 0);
    manager->ShowTooltip(9);
    manager->ShowTooltip(3);
    EXPECT_THAT(logged, ::testing::ElementsAre("Invalid tooltip id", "Undefined tooltip id"));
    // A mode change hides it.
    manager->SetMode(1);
    // The tooltip was shown only about 0.1 seconds earlier and would still be holding, so it is
    // the mode change that removes it.
    EXPECT_FALSE(tooltip.shown());
}

}  // namespace
}  // namespace sevenfold::testing

/*
 * Checks a scroll that comes to rest on its sections, driven from both ends: a test either writes
 * a section number into the shared value and lets the scroll settle, or drags the content and
 * looks at the result. The fixture builds the shop again for each test, with the mark bound to
 * that value, and shows it through mode 0. Positions are compared in screen pixels only after
 * frames have run, since the scroll takes time to arrive.
 */
#include <gmock/gmock.h>

#include "data/values/data_int.h"
#include "tests/ui/ui_fixture.h"
#include "ui/controls/ui_button.h"
#include "ui/scroll/ui_scroll_mark.h"
#include "ui/ui_event.h"

namespace sevenfold::testing {
namespace {

// A shop of three sections, 600 high each, in a view of 400; a buy button in the first.
constexpr const char* SHOP = R"(
    <object name="Screen_Shop"><Canvas/><Rect stretch="0 0 0 0"/>
      <object name="Scroll"><Rect anchors="0.5 0.5 0.5 0.5" size="400 400"/><RectMask/>
        <object name="Content"><Rect anchors="0 0 1 1" size="0 0"/>
          <Column control-width="true" expand-width="true"/><ContentSizeFitter fit-height="true"/>
          <object name="#Deals"><Rect/><LayoutElement preferred-height="600"/>
            <object name="Buy"><Rect anchors="0.5 1 0.5 1" pivot="0.5 1" position="0 -20" size="200 80"/></object></object>
          <object name="#Gems"><Rect/><LayoutElement preferred-height="600"/></object>
          <object name="#Coins"><Rect/><LayoutElement preferred-height="600"/></object>
        </object>
      </object>
    </object>)";

class ScrollMarkTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Load(SHOP);
        // The event is static and keeps its handler from test to test, so the handler is added
        // once and reaches the count through `sink`, which each SetUp points at the current
        // fixture. A handler added per test would count one press several times.
        static UIEvent buy;
        static int* sink = nullptr;
        sink = &bought;
        static bool subscribed = false;
        if (!subscribed) {
            subscribed = true;
            buy.AddHandler([](int) { ++*sink; });
        }
        Declare([this](UIManager& ui) {
            UIScreen& screen = ui.CreateScreen("Screen_Shop");
            UIControl::BeginSetupScreen(screen);
            UIControl::Create<UIClippedButton>("Scroll/Content/#Deals/Buy").SetClipRect("Scroll").SetId(buy);
            mark = &UIControl::Create<UIScrollMark>("Scroll", section);
            UIControl::EndSetupScreen();
            ui.AddMode(0).AddScreen(screen, -1);
        });
        manager->SetMode(0);
        runner.Frame();
    }

    float Top(std::string_view bookmark) {
        return ScreenRect("Root Canvas/Screen_Shop/Scroll/Content/" + std::string(bookmark)).max().y;
    }
    float ViewTop() { return ScreenRect("Root Canvas/Screen_Shop/Scroll").max().y; }

    UIScrollMark* mark = nullptr;
    std::shared_ptr<DataInt> section = std::make_shared<DataInt>(1);
    int bought = 0;
};

TEST_F(ScrollMarkTest, TheSectionValueAndTheScrollFollowEachOther) {
    ASSERT_EQ(mark->bookmarkCount(), 3u);
    EXPECT_NEAR(Top("#Gems"), ViewTop(), 0.5f);
    section->SetValue(2);
    runner.RunFor(2);
    EXPECT_NEAR(Top("#Coins"), ViewTop(), 0.5f);
    // Dragging back up to the first section writes it into the value.
    for (int i = 0; i < 4; ++i) Drag({360, 800}, {360, 500}, 10);
    // The four drags add up to 1200 pixels, the height of the two sections above #Coins; these two
    // seconds let the scroll settle.
    runner.RunFor(2);
    EXPECT_EQ(section->valueOf(), 0);
    EXPECT_NEAR(Top("#Deals"), ViewTop(), 0.5f);
}

TEST_F(ScrollMarkTest, ASectionPastTheLastScrollsToTheLast) {
    // The sections are numbered 0 to 2, so 9 is well out of range.
    section->SetValue(9);
    runner.RunFor(2);
    EXPECT_NEAR(Top("#Coins"), ViewTop(), 0.5f);
}

TEST_F(ScrollMarkTest, AShortDragLeavesButtonsPressableAndALongOneDropsTheirPress) {
    section->SetValue(0);
    runner.RunFor(2);
    // Taken after the scroll has settled on section 0, because the button moves with the content.
    const glm::vec2 buy = ScreenRect("Root Canvas/Screen_Shop/Scroll/Content/#Deals/Buy").center();
    // 10 pixels is under the threshold (16 at 160 dots per inch).
    Drag(buy, buy + glm::vec2(0, 10), 2);
    EXPECT_EQ(bought, 1);
    // The button is 80 high, so 30 pixels from its centre is still inside it: the press is lost to
    // the drag, not to leaving the button.
    Drag(buy, buy + glm::vec2(0, 30), 3);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(mark->dragPixels(), 16);
}

}  // namespace
}  // namespace sevenfold::testing

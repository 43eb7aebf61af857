#include <gmock/gmock.h>

#include <fmt/format.h>
#include <cmath>

#include "data/values/data_int.h"
#include "data/values/data_list.h"
#include "data/values/data_str.h"
#include "engine/render/draw_list.h"
#include "tests/ui/scroll/allocation_counter.h"
#include "tests/ui/ui_fixture.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_container.h"
#include "ui/controls/ui_text.h"
#include "ui/scroll/ui_scroll_grid.h"
#include "ui/scroll/ui_scroll_strip.h"
#include "ui/ui_event.h"

namespace sevenfold::testing {
namespace {

constexpr int ENTRIES = 207;
constexpr float ROW = 50;

// A strip 400 high in the middle of the screen, rows of 50 with a label. Half a row of padding at either end of the
// rows lets the content recycle a row before it reaches its end in both directions.
constexpr const char* STRIP_SCREEN = R"(
    <object name="Screen_List"><Canvas/><Rect stretch="0 0 0 0"/>
      <object name="Strip"><Rect anchors="0.5 0.5 0.5 0.5" size="400 400"/><RectMask/>
        <object name="Content"><Rect anchors="0 0 1 1" size="0 0"/>
          <Column padding="0 25 0 25" control-width="true" expand-width="true"/><ContentSizeFitter fit-height="true"/>
          <object name="Row"><Rect/><LayoutElement preferred-height="50"/>
            <object name="Label"><Rect stretch="0 0 0 0"/><Text size="24"/></object>
          </object>
        </object>
      </object>
    </object>)";

// A grid 400 x 400 with cells of 100 x 100, four to a row.
constexpr const char* GRID_SCREEN = R"(
    <object name="Screen_Grid"><Canvas/><Rect stretch="0 0 0 0"/>
      <object name="Grid"><Rect anchors="0.5 0.5 0.5 0.5" size="400 400"/><RectMask/>
        <object name="Content"><Rect anchors="0 0 1 1" size="0 0"/>
          <Grid cell-size="100 100" columns="4"/><ContentSizeFitter fit-height="true"/>
          <object name="Cell"><Rect/>
            <object name="Label"><Rect stretch="0 0 0 0"/><Text size="24"/></object>
          </object>
        </object>
      </object>
    </object>)";

class ScrollTest : public UITest {
protected:
    /// The rows on show, top to bottom, in the order of `holder`'s children: each shows the entry `label(i)` for
    /// consecutive list positions from `first`, rows of `columns` follow one another without a gap, and together
    /// they cover the view.
    /// At the first and the last row the content's padding may show: `slackTop` and `slackBottom`.
    void ExpectRowsCoverTheView(engine::Object& holder, std::string_view view, int first, int columns,
                                const std::function<std::string(int)>& label, float slackTop, float slackBottom) {
        const engine::Rect area = ScreenRect(view);
        int position = first;
        float top = 0;
        float bottom = 0;
        for (size_t i = 0; i < holder.child_count(); ++i) {
            engine::Object& row = holder.child(i);
            if (!row.active_self()) continue;
            const engine::Rect at = ScreenRect(row);
            EXPECT_EQ(row.Find("Label")->GetComponent<engine::Text>()->text(), label(position)) << "object " << i;
            if (position == first) {
                top = at.max().y;
                EXPECT_GE(top, area.max().y - slackTop - 0.5f) << "the first row reaches the view's top";
            } else if ((position - first) % columns == 0) {
                EXPECT_NEAR(at.max().y, bottom, 0.5f) << "each row starts where the one above ends";
            }
            bottom = at.min().y;
            ++position;
        }
        EXPECT_LE(bottom, area.min().y + slackBottom + 0.5f) << "the last row reaches the view's bottom";
    }

    /// A fling: five quick steps of `step` pixels and a release one step further, a frame each.
    void Fling(glm::vec2 from, float step) {
        Send(engine::PointerEvent::Kind::Press, from);
        for (int i = 1; i <= 6; ++i) {
            const glm::vec2 at = from + glm::vec2(0, step * float(i));
            Send(i < 6 ? engine::PointerEvent::Kind::Move : engine::PointerEvent::Kind::Release, at);
        }
    }
    /// The platform's event is queued outside the count; the frame that handles it is counted.
    void Send(engine::PointerEvent::Kind kind, glm::vec2 at) {
        const bool counting = AllocationCounter::counting.exchange(false);
        scene.pointer().Push({.kind = kind, .position = at});
        AllocationCounter::counting = counting;
        DrawnFrame();
    }
    void DrawnFrame() {
        draw.Clear();
        runner.Frame(&draw);
    }

    /// Runs frames, drawn, until the list rests, checking the rows after every frame in range.
    template <class Check>
    void Coast(UIScrollPanel& list, Check check) {
        for (int frame = 0; frame < 600; ++frame) {
            DrawnFrame();
            // The checks themselves are not counted.
            const bool counting = AllocationCounter::counting.exchange(false);
            if (std::abs(list.scrollpos()) <= list.shiftDelta()) check();
            AllocationCounter::counting = counting;
            if (list.velocity() == 0 && !list.gliding() && std::abs(list.scrollpos()) <= list.shiftDelta()) return;
        }
        ADD_FAILURE() << "the list never came to rest";
    }

    // One list for every frame, as the game keeps it.
    engine::DrawList draw;
};

TEST_F(ScrollTest, TheStripShowsTheRightRowsThroughLongFlingsBothWaysWithoutAllocating) {
    Load(STRIP_SCREEN);
    auto rows = std::make_shared<DataList>();
    for (int i = 0; i < ENTRIES; ++i) rows->Append(std::make_shared<DataStr>(fmt::format("Row {}", i)));
    UIScrollStrip* strip = nullptr;
    Declare([&](UIManager& ui) {
        UIScreen& screen = ui.CreateScreen("Screen_List");
        UIControl::BeginSetupScreen(screen);
        // The row's controls first, so that the row (which gathers them) and its clones carry them.
        UIControl::Create<UIText>("Strip/Content/Row/Label", rows);
        UIControl::Create<UIContainer>("Strip/Content/Row");
        strip = &UIControl::Create<UIScrollStrip>("Strip", rows);
        UIControl::EndSetupScreen();
        ui.AddMode(0).AddScreen(screen, -1);
    });
    manager->SetMode(0);
    runner.Frame();
    ASSERT_TRUE(strip->builded());
    // The view's worth of rows and two more.
    ASSERT_EQ(strip->elements().size(), 10u);
    engine::Object& holder = *scene.Find("Root Canvas/Screen_List/Strip/Content");
    const auto label = [](int i) { return fmt::format("Row {}", i); };
    const std::string view = "Root Canvas/Screen_List/Strip";
    constexpr float PADDING = 25;
    auto check = [&] {
        const int head = strip->headIndex();
        ExpectRowsCoverTheView(holder, view, head, 1, label, head == 0 ? PADDING : 0,
                               head == ENTRIES - 10 ? PADDING : 0);
    };
    check();

    // A first fling each way warms what is made once (the glyphs of the digits, the lists of the frame).
    Fling({360, 600}, 40);
    Coast(*strip, check);
    Fling({360, 800}, -40);
    Coast(*strip, check);

    AllocationCounter::count = 0;
    AllocationCounter::counting = true;
    for (int fling = 0; fling < 40 && strip->headIndex() < ENTRIES - 10; ++fling) {
        Fling({360, 600}, 40);
        Coast(*strip, check);
    }
    const bool atEnd = strip->headIndex() == ENTRIES - 10;
    // Once more to push past the end, which springs back.
    Fling({360, 600}, 40);
    Coast(*strip, check);
    const int headAtEnd = strip->headIndex();
    const float bottomAtEnd = ScreenRect(strip->elements().back()->object()).min().y;
    const std::string lastShown =
        strip->elements().back()->object().Find("Label")->GetComponent<engine::Text>()->text();
    for (int fling = 0; fling < 40 && strip->headIndex() > 0; ++fling) {
        Fling({360, 800}, -40);
        Coast(*strip, check);
    }
    Fling({360, 800}, -40);
    Coast(*strip, check);
    AllocationCounter::counting = false;

    EXPECT_TRUE(atEnd);
    EXPECT_EQ(headAtEnd, ENTRIES - 10);
    EXPECT_EQ(lastShown, "Row 206");
    EXPECT_NEAR(bottomAtEnd, ScreenRect(view).min().y + PADDING, 0.5f);
    EXPECT_EQ(strip->headIndex(), 0);
    EXPECT_NEAR(ScreenRect(strip->elements().front()->object()).max().y, ScreenRect(view).max().y - PADDING, 0.5f);
    if (AllocationCounter::available) {
        EXPECT_EQ(AllocationCounter::count, 0u);
    }
}

TEST_F(ScrollTest, TheGridShowsTheRightCellsThroughLongFlingsBothWaysWithoutAllocating) {
    Load(GRID_SCREEN);
    // The cells' indexes are item identifiers, not list positions: identifier 3i + 1 at position i.
    std::vector<int32_t> ids;
    for (int i = 0; i < ENTRIES; ++i) ids.push_back(3 * i + 1);
    auto items = std::make_shared<DataList>(ids);
    auto names = std::make_shared<DataList>();
    for (int id = 0; id <= 3 * ENTRIES; ++id) names->Append(std::make_shared<DataStr>(fmt::format("Id {}", id)));
    UIScrollGrid* grid = nullptr;
    Declare([&](UIManager& ui) {
        UIScreen& screen = ui.CreateScreen("Screen_Grid");
        UIControl::BeginSetupScreen(screen);
        UIControl::Create<UIText>("Grid/Content/Cell/Label", names);
        UIControl::Create<UIContainer>("Grid/Content/Cell");
        grid = &UIControl::Create<UIScrollGrid>("Grid", items);
        UIControl::EndSetupScreen();
        ui.AddMode(0).AddScreen(screen, -1);
    });
    manager->SetMode(0);
    runner.Frame();
    ASSERT_TRUE(grid->builded());
    ASSERT_EQ(grid->rowSize(), 4);
    // Four rows in view and two more.
    ASSERT_EQ(grid->elements().size(), 24u);
    engine::Object& holder = *scene.Find("Root Canvas/Screen_Grid/Grid/Content");
    const auto label = [](int position) { return fmt::format("Id {}", 3 * position + 1); };
    const std::string view = "Root Canvas/Screen_Grid/Grid";
    const int lastHead = (ENTRIES - 24 + 3) / 4;
    auto check = [&] {
        const int head = grid->headRow();
        ExpectRowsCoverTheView(holder, view, head * 4, 4, label, 0, head == lastHead ? 100 : 0);
    };
    check();

    Fling({360, 600}, 45);
    Coast(*grid, check);
    Fling({360, 800}, -45);
    Coast(*grid, check);

    AllocationCounter::count = 0;
    AllocationCounter::counting = true;
    for (int fling = 0; fling < 40 && grid->headRow() < lastHead; ++fling) {
        Fling({360, 600}, 45);
        Coast(*grid, check);
    }
    const int headAtEnd = grid->headRow();
    for (int fling = 0; fling < 40 && grid->headRow() > 0; ++fling) {
        Fling({360, 800}, -45);
        Coast(*grid, check);
    }
    AllocationCounter::counting = false;

    EXPECT_EQ(headAtEnd, lastHead);
    EXPECT_EQ(grid->headRow(), 0);
    if (AllocationCounter::available) {
        EXPECT_EQ(AllocationCounter::count, 0u);
    }
}

}  // namespace
}  // namespace sevenfold::testing

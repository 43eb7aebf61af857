/*
 * Checks screen states, cloned rows bound to a list, and the event registry. The first two tests
 * load a small screen, create controls on it inside Declare() and then change state or index to
 * see which controls react. The last one needs no scene: it swaps the log sink for its own and
 * calls events by identifier, good and bad.
 */
#include <gmock/gmock.h>

#include "data/values/data_int.h"
#include "data/values/data_list.h"
#include "tests/ui/ui_fixture.h"
#include "ui/controls/ui_container.h"
#include "ui/controls/ui_holder.h"
#include "ui/controls/ui_text.h"
#include "ui/ui_event.h"

namespace sevenfold::testing {
namespace {

using ::testing::ElementsAre;

// A control that counts its refreshes.
struct CountingControl final : UIControl {
    // Serves as evidence that a control was left alone: if the figure is unchanged across a state
    // switch, the control was not validated again.
    int refreshes = 0;
    void Validate() override { ++refreshes; }
};

// Title, Shared and Other are split over the states, while Free belongs to none and must stay
// active whatever the state is.
constexpr const char* SCREEN = R"(
    <object name="Screen_States"><Canvas/><Rect stretch="0 0 0 0"/>
      <object name="Title"><Rect/></object><object name="Shared"><Rect/></object><object name="Other"><Rect/></object>
      <object name="Free"><Rect/></object>
      <object name="Rows"><object name="Row"><Rect/><object name="Label"><Rect/><Text/></object></object></object>
    </object>)";

TEST_F(UITest, ScreenStatesToggleOnlyWhatChanges) {
    Load(SCREEN);
    CountingControl *title = nullptr, *shared = nullptr, *other = nullptr;
    UIScreen* screen = nullptr;
    Declare([&](UIManager& ui) {
        screen = &ui.CreateScreen("Screen_States");
        UIControl::BeginSetupScreen(*screen);
        title = &UIControl::Create<CountingControl>("Title");
        shared = &UIControl::Create<CountingControl>("Shared");
        other = &UIControl::Create<CountingControl>("Other");
        // The path does not exist on purpose. Creation logs the full path, screen name included,
        // and the setup carries on with the calls after it.
        UIControl::Create<CountingControl>("Missing/Path");
        UIControl::EndSetupScreen();
        // States are numbered in the order declared: 0 shows title and shared, 1 shows shared and
        // other. The mode below enters the screen in state 0.
        screen->DeclareState({title, shared});
        screen->DeclareState({shared, other});
        ui.AddMode(0).AddScreen(*screen, 0);
    });
    EXPECT_THAT(logged, ElementsAre("Missing UI path: Screen_States/Missing/Path"));
    logged.clear();
    manager->SetMode(0);
    EXPECT_TRUE(title->visible());
    const int before = shared->refreshes;
    screen->SetState(1);
    EXPECT_FALSE(title->visible());
    EXPECT_TRUE(other->visible());
    EXPECT_EQ(shared->refreshes, before) << "a control of both states is never hidden";
    // -1 selects no state, which hides every control that belongs to one.
    screen->SetState(-1);
    EXPECT_FALSE(shared->visible() || other->visible() || title->visible());
    EXPECT_TRUE(scene.Find("Root Canvas/Screen_States/Free")->active_self());
}

TEST_F(UITest, ClonedElementsKeepTheirTemplatesBindingButNotItsIndex) {
    Load(SCREEN);
    auto names = DataList::Of({"Ann", "Bo", "Cy"});
    auto shown = std::make_shared<DataInt>(1);
    UIContainer* row = nullptr;
    Declare([&](UIManager& ui) {
        UIScreen& screen = ui.CreateScreen("Screen_States");
        UIControl::BeginSetupScreen(screen);
        // The condition is attached to the template's label alone, so finding one on the copy's
        // label shows that cloning carried it over.
        UIControl::Create<UIText>("Rows/Row/Label", names)
            .SetCondition(std::make_shared<DataCondition::IndexInRange>(true));
        row = &UIControl::Create<UIContainer>("Rows/Row");
        UIControl::EndSetupScreen();
        ui.AddMode(0).AddScreen(screen, -1);
    });
    manager->SetMode(0);
    UIContainer& copy = row->Clone();
    auto* label = copy.object().Find("Label")->GetComponent<UIText>();
    EXPECT_EQ(label->dataIndex(), -1);
    EXPECT_EQ(label->dataValue(), names);
    ASSERT_NE(label->dataCondition(), nullptr);
    // Setting the index on the container reaches the label inside it: index 2 of Ann, Bo, Cy gives
    // "Cy". The original row then takes index 0 and shows "Ann", so the two rows share the list
    // but not the position.
    copy.SetDataIndex(2);
    EXPECT_EQ(label->shown(), "Cy");
    row->SetDataIndex(0);
    EXPECT_EQ(row->object().Find("Label")->GetComponent<UIText>()->shown(), "Ann");
}

TEST(UIEventTest, InvokeCallsHandlersInOrderAndLogsBadIdentifiers) {
    std::vector<std::string> logged;
    const auto previous =
        engine::SetLogSink([&](engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
    static UIEvent first;
    // Made directly after the first event, so its identifier is the next one. It gets no handler,
    // which makes it valid but unheard.
    static UIEvent unheard;
    std::vector<std::string> heard;
    first.AddHandler([&](int p) { heard.push_back("a" + std::to_string(p)); });
    first.AddHandler([&](int p) { heard.push_back("b" + std::to_string(p)); });
    UIEvent::Invoke(first, 4);
    UIEvent::Invoke(unheard, 0);
    // Identifiers run from 0, so Count() is the first one past the end; with -1 both sides of the
    // range are tried.
    UIEvent::Invoke(UIEvent::Count(), 0);
    UIEvent::Invoke(-1, 0);
    // The sink refers to this test's local list, so the previous one goes back before the checks
    // and before that list is destroyed.
    engine::SetLogSink(previous);
    EXPECT_THAT(heard, ElementsAre("a4", "b4"));
    EXPECT_EQ(unheard.eventId(), first.eventId() + 1);
    // The numbers are built at run time because identifiers depend on how many events the process
    // made earlier.
    EXPECT_THAT(logged, ElementsAre("Undefined event handler " + std::to_string(unheard.eventId()),
                                    "Invalid event id " + std::to_string(UIEvent::Count()), "Invalid event id -1"));
}

}  // namespace
}  // namespace sevenfold::testing

/*
 * Checks how UIManager switches modes, keeps its back stack, fires entry events and dims the view
 * behind a popup. SetUp() declares a small set of modes over bare screens and has events and the
 * mode change handler write to one journal. The tests then drive the manager and compare the
 * journal's exact order, along with the visibility of screens, background and fader. The events
 * outlive each test while the journal does not, so SetUp() has to redirect them every time.
 */
#include <gmock/gmock.h>

#include "data/values/data_int.h"
#include "tests/ui/ui_fixture.h"
#include "ui/overlays/screen_background.h"
#include "ui/overlays/ui_black_fader.h"
#include "ui/ui_event.h"

namespace sevenfold::testing {
namespace {

using ::testing::ElementsAre;

// The screens are empty because the tests only ask whether they are visible. The fader has a dark
// image of its own, and its object's active state shows when dimming has ended.
constexpr const char* SCREENS = R"(
    <object name="Screen_A"><Canvas/><Rect stretch="0 0 0 0"/></object>
    <object name="Screen_B"><Canvas/><Rect stretch="0 0 0 0"/></object>
    <object name="Screen_Shared"><Canvas/><Rect stretch="0 0 0 0"/></object>
    <object name="Screen_Popup"><Canvas/><Rect stretch="0 0 0 0"/></object>
    <object name="Fader"><Canvas plane-z="5"/><UIBlackFader/><Rect stretch="0 0 0 0"/>
      <object name="Dark"><Rect stretch="0 0 0 0"/><Image color="#0D0924CC"/></object></object>)";

// Catches a screen that is hidden and shown again within one switch, which a look at visible()
// afterwards would miss.
struct EnableCounter : engine::Component {
    int count = 0;
    void OnEnable() override { ++count; }
};

// UNDECLARED is deliberately never passed to AddMode(), so that a test can enter a mode the
// manager knows nothing about.
enum Mode { MAIN = 0, A = 1, B = 2, LATE = 3, UNDECLARED = 30 };

class ManagerTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Load(SCREENS);
        // The fader comes from the markup just loaded, so it is handed to the manager after Load()
        // and before the modes are declared.
        scene.Find("GameMain")->GetComponent<UIManager>()->m_fader =
            scene.Find("Root Canvas/Fader")->GetComponent<UIBlackFader>();
        static UIEvent entered;
        static UIEvent delayed;
        static UIEvent popupEntered;
        static std::vector<std::string>* sink = nullptr;
        // Every test runs on a new fixture object with its own journal. The handlers reach it
        // through this static pointer, which must be set again here or they would write into the
        // journal of a fixture already destroyed.
        sink = &journal;
        // The events are made once for the process, as the declaration's statics are.
        static bool subscribed = false;
        // Subscribing once keeps the count right: a second round of AddHandler() calls on the same
        // static events would write every entry twice.
        if (!subscribed) {
            subscribed = true;
            entered.AddHandler([](int p) { sink->push_back("entered " + std::to_string(p)); });
            delayed.AddHandler([](int p) { sink->push_back("delayed " + std::to_string(p)); });
            popupEntered.AddHandler([](int p) { sink->push_back("popup " + std::to_string(p)); });
        }
        enteredId = entered;
        delayedId = delayed;
        popupId = popupEntered;
        Declare([this](UIManager& ui) {
            a = &ui.CreateScreen("Screen_A");
            b = &ui.CreateScreen("Screen_B");
            shared = &ui.CreateScreen("Screen_Shared");
            popup = &ui.CreateScreen("Screen_Popup");
            ui.AddMode(MAIN).AddScreen(*shared, -1);
            // Mode A carries the most: an entry event without delay, and a data value set on
            // entry, so that level goes from 0 to the 2 held by two.
            ui.AddMode(A)
                .AddScreen(*a, -1)
                .AddScreen(*shared, -1)
                .SetEntryEvent(enteredId, -1)
                .ApplyDataValue(level, two);
            ui.AddMode(B).AddScreen(*b, -1).AddScreen(*shared, -1).HideBackground();
            // The delay of 2.1 seconds is longer than the first wait in the test that uses this
            // mode, so the event is still pending when the mode is left.
            ui.AddMode(LATE).AddScreen(*a, -1).SetEntryEvent(delayedId, 2.1f);
            ui.AddPopup(0).AddScreen(*popup, -1).SetEntryEvent(popupId, -1);
            ui.AddModeChangeHandler([this](int now, int old) {
                journal.push_back("change " + std::to_string(now) + " " + std::to_string(old));
            });
        });
        // Drops whatever was written during the declaration, so each test's journal starts with
        // its own first call.
        journal.clear();
    }

    UIScreen* a = nullptr;
    UIScreen* b = nullptr;
    UIScreen* shared = nullptr;
    UIScreen* popup = nullptr;
    std::vector<std::string> journal;
    std::shared_ptr<DataInt> level = std::make_shared<DataInt>(0);
    std::shared_ptr<DataInt> two = std::make_shared<DataInt>(2);
    static inline int enteredId = -1;
    static inline int delayedId = -1;
    static inline int popupId = -1;
};

TEST_F(ManagerTest, ForwardAndBackGoThroughTheStack) {
    manager->ForceMode(MAIN);
    manager->NextMode(A);
    EXPECT_TRUE(a->visible());
    EXPECT_EQ(level->valueOf(), 2);
    manager->NextMode(B);
    EXPECT_FALSE(a->visible());
    EXPECT_TRUE(b->visible());
    manager->BackMode();
    EXPECT_TRUE(manager->IsMode(A));
    manager->BackMode();
    EXPECT_TRUE(manager->IsMode(MAIN));
    manager->BackMode();
    EXPECT_TRUE(manager->IsMode(MAIN));
    // The first change reports 40 as the old mode, the value held before any test enters one.
    // Entering A writes "entered 0" before its change line, both going forward and coming back.
    // The third BackMode() finds the stack empty: it logs that, yet the handler still hears a
    // change from 0 to 0.
    EXPECT_THAT(journal, ElementsAre("change 0 40", "entered 0", "change 1 0", "change 2 1", "entered 0", "change 1 2",
                                     "change 0 1", "change 0 0"));
    EXPECT_THAT(logged, ElementsAre("BackMode: empty stack"));
}

TEST_F(ManagerTest, ASharedScreenStaysShownAndTheBackgroundFollowsTheMode) {
    manager->ForceMode(A);
    // A child that counts its enablings: a switch between two modes that show the screen never hides it.
    auto& watch = shared->gameObject().CreateChild("Watch").AddComponent<EnableCounter>();
    // Adding the component to a shown screen may already count as an enabling, so the test
    // compares with this figure and not with zero.
    const int before = watch.count;
    manager->SetMode(B);
    EXPECT_EQ(watch.count, before);
    EXPECT_TRUE(shared->visible());
    EXPECT_FALSE(manager->background()->visible());
    manager->SetMode(A);
    EXPECT_TRUE(manager->background()->visible());
    manager->SetMode(B);
    manager->SetMode(UNDECLARED);
    EXPECT_FALSE(a->visible());
    EXPECT_FALSE(shared->visible());
    EXPECT_FALSE(manager->background()->visible());
    // An undeclared mode is never pushed.
    manager->NextMode(A);
    EXPECT_EQ(manager->stackSize(), 0u);
}

TEST_F(ManagerTest, LeavingAModeFiresItsDelayedEventFirstAndOnlyOnce) {
    manager->ForceMode(LATE);
    runner.RunFor(1);
    EXPECT_THAT(journal, ElementsAre("change 3 40"));
    // Leaving after 1 of the 2.1 seconds fires the pending event at once, ahead of the new mode's
    // own entry event. The next 2 seconds pass the original moment, 3 being more than 2.1, and
    // prove that it does not fire again.
    manager->SetMode(A);
    runner.RunFor(2);
    EXPECT_THAT(journal, ElementsAre("change 3 40", "delayed 0", "entered 0", "change 1 3"));
}

TEST_F(ManagerTest, APopupDimsTheModeAndTheDimmerTurnsBackSmoothly) {
    manager->ForceMode(MAIN);
    auto* fader = scene.Find("Root Canvas/Fader")->GetComponent<UIBlackFader>();
    manager->ShowPopup(0);
    // Showing the popup that is already up must change nothing, so the journal holds a single
    // "popup 0". A popup is not a mode change either, and no change line follows.
    manager->ShowPopup(0);
    EXPECT_THAT(journal, ElementsAre("change 0 40", "popup 0"));
    EXPECT_TRUE(popup->visible());
    runner.RunFor(0.5f);
    EXPECT_FLOAT_EQ(fader->opacity(), 1);
    manager->HideActivePopup();
    // The popup goes at once while the fader takes its time; a tenth of a second later the opacity
    // is still between 0.3 and 0.7.
    EXPECT_FALSE(popup->visible());
    runner.RunFor(0.1f);
    const float halfway = fader->opacity();
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);
    // Shown again halfway out: it turns back from where it is.
    manager->ShowPopup(0);
    runner.Frame();
    EXPECT_GT(fader->opacity(), halfway);
    manager->HideActivePopup();
    // By now no popup is active, and a further call must not disturb the fade, which ends with the
    // fader's object switched off.
    manager->HideActivePopup();
    runner.RunFor(0.5f);
    EXPECT_FALSE(scene.Find("Root Canvas/Fader")->active_self());
}

}  // namespace
}  // namespace sevenfold::testing

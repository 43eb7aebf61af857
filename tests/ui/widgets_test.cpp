/*
 * Feeds scene-placed widgets through declared controls and checks what they show. Each control
 * binds one shared value to one object of the screen; the test then changes the values and reads
 * back active flags, texts, fill amounts and positions. Changes that show at once are checked
 * straight after SetValue, while layout and animation are given frames first. It is one long test,
 * so each step starts from the state the previous one left.
 */
#include <gmock/gmock.h>

#include "data/values/data_int.h"
#include "data/values/data_step.h"
#include "engine/animation/animation.h"
#include "tests/ui/ui_fixture.h"
#include "ui/controls/ui_sliding_pointer.h"
#include "ui/widgets/ui_progress.h"
#include "ui/widgets/ui_progress_controls.h"
#include "ui/widgets/ui_stepper.h"
#include "ui/widgets/ui_value_consumers.h"

namespace sevenfold::testing {
namespace {

// The widgets are placed and set in the scene file; the controls that feed them are declared.
constexpr const char* SCREEN = R"(
    <object name="Screen_Widgets"><Canvas/><Rect stretch="0 0 0 0"/>
      <object name="Bar"><Rect anchors="0.5 0.5 0.5 0.5" size="1000 30"/>
        <UIProgress fill="./Area/Fill" mark-full="./Full" animate="true"/>
        <object name="Area"><Rect stretch="0 0 0 0"/><object name="Fill"><Rect stretch="0 0 0 0"/></object></object>
        <object name="Full" active="false"/></object>
      <object name="Steps"><Rect size="10 10"/>
        <UIStepper steps="./Holders" mark-complete="./Done"/>
        <object name="Holders">
          <object name="1"><object name="Empty"/><object name="Reached"/></object>
          <object name="2"><object name="Empty"/><object name="Reached"/></object>
          <object name="3"><object name="Empty"/><object name="Reached"/></object></object>
        <object name="Done"/></object>
      <object name="Ladder"><Rect size="10 10"/><UILadder holder="./Rungs" runner="./Rungs/Marker" number="./Number"/>
        <object name="Rungs"><object name="Marker"/><object name="A"/><object name="B"/><object name="C"/></object>
        <object name="Number"><Rect/><Text/></object></object>
      <object name="Ring"><Rect size="10 10"/><UIRoundStepper limit="5"/>
        <object name="Fill"><Rect/><Image fill="radial"/></object><object name="Text"><Rect/><Text/></object></object>
      <object name="Pulse"><Rect size="10 10"/><Animation clips="UI/Templates/Clips/Pulse"/><UIAnimatePulse/></object>
      <object name="Pointer"><Rect size="10 10"/><UISlidingPointer targets="Root Canvas/Screen_Widgets/Targets"/></object>
      <object name="Targets"><object name="T0" position="-200 0 0"/><object name="T1" position="0 0 0"/>
        <object name="T2" position="300 0 0"/></object>
    </object>)";

class WidgetsTest : public UITest {
protected:
    // The result is dereferenced unchecked, so the path must exist under Screen_Widgets.
    engine::Object& At(std::string_view path) { return *scene.Find("Root Canvas/Screen_Widgets/" + std::string(path)); }
};

TEST_F(WidgetsTest, WidgetsPlacedInTheSceneShowWhatTheirControlsFeedThem) {
    Load(SCREEN);
    auto cups = std::make_shared<DataInt>(0);
    // All three steps are already done, which puts the stepper in its complete look from the
    // start.
    auto tasks = std::make_shared<DataStep>(3, 3, 1);
    auto rung = std::make_shared<DataInt>(2);
    // Above the ring's limit of 5 on purpose: the text and the fill must both stop at the limit,
    // giving "5/5" and 1 rather than 7/5.
    auto ring = std::make_shared<DataInt>(7);
    auto target = std::make_shared<DataInt>(0);
    auto beat = std::make_shared<DataInt>(0);
    UIRelativeProgress* bar = nullptr;
    // The locals are captured by reference and `bar` is filled in here; the checks below use it,
    // so the declaration has to have run before them.
    Declare([&](UIManager& ui) {
        UIScreen& screen = ui.CreateScreen("Screen_Widgets");
        UIControl::BeginSetupScreen(screen);
        bar = &UIControl::Create<UIRelativeProgress>("Bar", cups);
        bar->SetDenominator(10);
        UIControl::Create<UIStepProgress>("Steps", tasks);
        UIControl::Create<UIValueProvider>("Ladder", rung);
        UIControl::Create<UIValueProvider>("Ring", ring);
        UIControl::Create<UISetPointer>("Pointer", target);
        UIControl::Create<UIValueProvider>("Pulse", beat);
        UIControl::EndSetupScreen();
        ui.AddMode(0).AddScreen(screen, -1);
    });
    manager->SetMode(0);
    runner.Frame();

    // Empty: no fill. A sliver: at least 15 units. Full: the mark, and a refill from empty in 0.3 s.
    EXPECT_FALSE(At("Bar/Area/Fill").active_self());
    // One of 1000 on a bar 1000 wide would be a single unit, so the 15 measured below can only
    // come from the minimum. With the earlier denominator of 10 the fill would be 100 wide and the
    // minimum would not show.
    bar->SetDenominator(1000);
    cups->SetValue(1);
    runner.Frame();
    EXPECT_NEAR(ScreenRect("Root Canvas/Screen_Widgets/Bar/Area/Fill").width(), 15, 0.01f);
    cups->SetValue(1000);
    EXPECT_TRUE(At("Bar/Full").active_self());
    auto& progress = *At("Bar").GetComponent<UIProgress>();
    // Half of the 0.3 s refill: the value must be on its way, neither still near empty nor already
    // full. The wide bounds leave room for the curve of the animation and for whole frames. The
    // next 0.3 s bring the total to 0.45 s, past the end.
    runner.RunFor(0.15f);
    EXPECT_GT(progress.value(), 0.2f);
    EXPECT_LT(progress.value(), 0.8f);
    runner.RunFor(0.3f);
    EXPECT_FLOAT_EQ(progress.value(), 1);

    // Three of three steps with a complete mark: the complete look alone.
    EXPECT_TRUE(At("Steps/Done").active_self());
    EXPECT_FALSE(At("Steps/Holders/1").active_self());

    // The marker stands on rung 2; at the top it hides.
    EXPECT_TRUE(At("Ladder/Rungs/Marker").active_self());
    EXPECT_EQ(At("Ladder/Number").GetComponent<engine::Text>()->text(), "2");
    // The holder has three rungs beside the marker itself, so 4 lies beyond the last of them. No
    // frame runs before the check: the value reaches the widget within SetValue.
    rung->SetValue(4);
    EXPECT_FALSE(At("Ladder/Rungs/Marker").active_self());

    EXPECT_EQ(At("Ring/Text").GetComponent<engine::Text>()->text(), "5/5");
    EXPECT_FLOAT_EQ(At("Ring/Fill").GetComponent<engine::SpriteImage>()->fill_amount(), 1);

    // A pulse beats once for each value above 0, even with a looping clip.
    auto& pulse = *At("Pulse").GetComponent<engine::Animation>();
    // The value has been 0 since the screen was shown, and showing it must not set off a beat.
    EXPECT_FALSE(pulse.is_playing());
    beat->SetValue(3);
    EXPECT_TRUE(pulse.is_playing());
    // Just over one length of the clip: a loop left to itself would still be playing here, so the
    // widget has to end it after one round.
    runner.RunFor(pulse.default_clip()->length + 0.1f);
    EXPECT_FALSE(pulse.is_playing());

    // The value is an index into the children of Targets, so 2 picks T2 and the pointer slides
    // from T0 at -200 to 300. World positions are compared because the pointer and the target have
    // different parents.
    target->SetValue(2);
    runner.RunFor(1);
    EXPECT_NEAR(At("Pointer").transform().position().x, At("Targets/T2").transform().position().x, 1e-3f);
}

}  // namespace
}  // namespace sevenfold::testing

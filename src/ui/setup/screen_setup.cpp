/*
 * Supplies what the screens' declarations are written with: the start of a screen and the short
 * names for conditions. Constructing a ScreenSetup creates the screen and makes it the target of
 * new controls, and its destructor ends that, so the two calls on UIControl stay paired. The
 * condition functions wrap the DataCondition classes, whose bool arguments would be hard to read
 * in a table.
 */
#include "ui/setup/screen_setup.h"

#include <utility>

namespace sevenfold::screens {
namespace {

constexpr std::string_view SCREEN_PREFIX = "Root Canvas/Screen_";

// The screen must exist before it can become the target of the controls.
UIScreen& BeginScreen(UIManager& manager, std::string_view name) {
    UIScreen& screen = manager.CreateScreen(std::string(SCREEN_PREFIX) + std::string(name));
    UIControl::BeginSetupScreen(screen);
    return screen;
}

// Made as const, since a condition is handed out only as a pointer to const.
template <class C, class... Args>
Condition Make(Args&&... args) {
    return std::make_shared<const C>(std::forward<Args>(args)...);
}

}  // namespace

// The empty prefix makes paths start at the screen itself. Initializing m_screen is what opens the
// setup.
ScreenSetup::ScreenSetup(UIManager& manager, std::string_view name) : Rows(""), m_screen(BeginScreen(manager, name)) {}

Condition Eq(int value) { return Make<DataCondition::EqualInt>(value, true); }
Condition Ne(int value) { return Make<DataCondition::EqualInt>(value, false); }
Condition In(int min, int max) { return Make<DataCondition::RangeInt>(min, max); }
Condition AnyEq(int value) { return Make<DataCondition::EqualIntAny>(value, true); }
Condition AnyNe(int value) { return Make<DataCondition::EqualIntAny>(value, false); }
Condition AllEq(int value) { return Make<DataCondition::EqualIntAll>(value, true); }
Condition AllNe(int value) { return Make<DataCondition::EqualIntAll>(value, false); }
Condition AnyIn(int min, int max) { return Make<DataCondition::RangeIntAny>(min, max); }
// This and HoursOver differ only in the flag, so they split the same limit into two sides.
Condition HoursAtMost(int hours) { return Make<DataCondition::HoursDelta>(hours, false); }
Condition HoursOver(int hours) { return Make<DataCondition::HoursDelta>(hours, true); }
Condition Running() { return Make<DataCondition::TimeCountdown>(true); }
Condition Stopped() { return Make<DataCondition::TimeCountdown>(false); }
Condition IndexIsValue() { return Make<DataCondition::IndexEqual>(true); }
Condition IndexIsNotValue() { return Make<DataCondition::IndexEqual>(false); }
Condition IndexBelowValue() { return Make<DataCondition::IndexInRange>(true); }
Condition StepChanged() { return Make<DataCondition::StepDelta>(true); }
Condition InsideDescending(std::shared_ptr<DataList> thresholds) {
    return Make<DataCondition::InsideRange>(std::move(thresholds), true);
}
Condition PagerOver(std::shared_ptr<DataList> pages) { return Make<DataCondition::DataPager>(std::move(pages)); }

}  // namespace sevenfold::screens

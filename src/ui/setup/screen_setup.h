#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/values/data_condition.h"
#include "data/values/data_list.h"
#include "data/values/data_value.h"
#include "ui/ui_control.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"
#include "ui/ui_screen.h"

namespace sevenfold::screens {

using Condition = std::shared_ptr<const DataCondition>;

/// An element index in a row (the table's [k]); without one a control shows its whole value.
struct At {
    int index;
};

/// The cells of one row after its path and kind, given in any order after the value: the bound value, its element
/// index, the event that the control raises and the condition that shows it (or, for an animation, plays it).
struct Bind {
    DataPtr value;
    int index = -1;
    int event = -1;
    Condition when;

    template <class V>
    requires std::derived_from<V, DataValue>
    void Put(const std::shared_ptr<V>& data) { value = data; }
    void Put(At at) { index = at.index; }
    void Put(const UIEvent& raised) { event = raised.eventId(); }
    void Put(Condition condition) { when = std::move(condition); }
};

/// A group of rows that share a path prefix: `card.Add<UIText>("footer/Text", ...)` lands on prefix + "footer/Text".
class Rows {
public:
    explicit Rows(std::string prefix) : m_prefix(std::move(prefix)) {}

    /// Creates the control on the object at the prefixed path below the screen being declared and sets its row.
    template <class T, class... Cells>
    T& Add(std::string_view path, Cells&&... cells) const {
        Bind bind;
        (bind.Put(std::forward<Cells>(cells)), ...);
        T& control = UIControl::Create<T>(m_prefix + std::string(path), bind.value);
        control.SetId(bind.event);
        control.SetCondition(bind.when);
        control.InitDataIndex(bind.index);
        return control;
    }
    /// The rows of a group below this one.
    Rows Within(std::string_view prefix) const { return Rows(m_prefix + std::string(prefix)); }
    const std::string& prefix() const { return m_prefix; }

private:
    std::string m_prefix;
};

/// Declares one screen for its lifetime: the screen "Root Canvas/Screen_" + name is created, and every control made
/// through it lands on that screen, until it goes out of scope.
class ScreenSetup : public Rows {
public:
    ScreenSetup(UIManager& manager, std::string_view name);
    ~ScreenSetup() { UIControl::EndSetupScreen(); }
    ScreenSetup(const ScreenSetup&) = delete;
    ScreenSetup& operator=(const ScreenSetup&) = delete;

    UIScreen& screen() const { return m_screen; }
    /// Declares the next state (numbered from 0) as the controls it shows.
    int State(std::vector<UIControl*> controls) const { return m_screen.DeclareState(std::move(controls)); }
    void Swipe(InputSwipe swipe, int event, int argument) const { m_screen.SetSwipeAction(swipe, event, argument); }

private:
    UIScreen& m_screen;
};

// The condition forms of the screen tables, for the bound value at the control's element index.
Condition Eq(int value);
Condition Ne(int value);
Condition In(int min, int max);
Condition AnyEq(int value);
Condition AnyNe(int value);
Condition AllEq(int value);
Condition AllNe(int value);
Condition AnyIn(int min, int max);
Condition HoursAtMost(int hours);
Condition HoursOver(int hours);
Condition Running();
Condition Stopped();
Condition IndexIsValue();
Condition IndexIsNotValue();
Condition IndexBelowValue();
Condition StepChanged();
Condition InsideDescending(std::shared_ptr<DataList> thresholds);
Condition PagerOver(std::shared_ptr<DataList> pages);

}  // namespace sevenfold::screens

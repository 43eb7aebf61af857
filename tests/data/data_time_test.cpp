/*
 * Moves the host's clock by hand with Tick or Jump, then calls DataTime::AdvanceTimes, which
 * brings the registered timers up to date and notifies their observers. A timer's text is the time
 * left, and its integer is the share of the span left, in thousandths. Timers enter a static list
 * shared by the whole program, so each test declares its host first, which makes it outlive the
 * timers.
 */
#include <gtest/gtest.h>

#include "data/values/data_condition.h"
#include "data/values/data_time.h"
#include "tests/data/test_host.h"

namespace sevenfold {
namespace {

using namespace std::chrono_literals;

// Keeps the timer's text at each notice, so a test can check both how many notices came and what
// they showed.
struct Counter : IDataObserver {
    std::vector<std::string> seen;
    void OnDataChanged(DataValue& value) override { seen.push_back(value.GetValueAsString()); }
};

TEST(DataTime, AdvancesOncePerWholeSecondOfGameTime) {
    testing::TestHost host;
    DataTime timer(0, 0, 10);
    timer.FormatAsSeconds().Start();
    Counter counter;
    timer.Subscribe(counter);
    host.clock().Tick(0.9);
    DataTime::AdvanceTimes();
    // After 0.9 s no whole second has passed, so no notice is due. The next 0.1 s completes it,
    // and the 0.5 s after that is again too short.
    EXPECT_TRUE(counter.seen.empty());
    host.clock().Tick(0.1);
    DataTime::AdvanceTimes();
    host.clock().Tick(0.5);
    DataTime::AdvanceTimes();
    EXPECT_EQ(counter.seen, std::vector<std::string>{"9"});
    // 1.5 s have passed, yet the share still stands at the last whole second: 9 of 10 s, or 900.
    EXPECT_EQ(timer.GetValueAsInteger(), 900);
}

TEST(DataTime, CompletesAfterSleepingHandlersFirst) {
    testing::TestHost host;
    DataTime gift(24, 0, 0);
    // The 24 hours ran out an hour ago, but completion is reported by the next AdvanceTimes, after
    // the handler and the observer below have been attached.
    gift.Restore(LocalNow() - 25h);
    std::vector<std::string> order;
    gift.AddCompleteHandler([&](DataTime& t) { order.push_back("handler " + t.GetValueAsString()); });
    struct Watch : IDataObserver {
        std::vector<std::string>* order;
        void OnDataChanged(DataValue& v) override { order->push_back("observer " + v.GetValueAsString()); }
    } watch;
    // A local struct can't use the function's variables, so it gets a pointer to the shared list.
    // One list for both callers is what shows their order.
    watch.order = &order;
    gift.Subscribe(watch);
    host.clock().Tick(1.0);
    DataTime::AdvanceTimes();
    // Handlers run before observers, each is called once, and both already see the timer at zero.
    EXPECT_EQ(order, (std::vector<std::string>{"handler 00:00:00", "observer 00:00:00"}));
    EXPECT_TRUE(gift.completed());
    EXPECT_FALSE(gift.countdown());
    EXPECT_EQ(gift.GetValueAsInteger(), 0);
}

TEST(DataTime, RestoreExtendStopAndCancel) {
    testing::TestHost host;
    DataTime boost(8, 0, 0);
    // The second argument is the span in hours. Nine hours into a span of eight the timer is left
    // idle, and it does not count as completed.
    boost.Restore(LocalNow() - 9h, 8);
    EXPECT_FALSE(boost.countdown());
    EXPECT_FALSE(boost.completed());
    boost.Restore(LocalNow() - 7h, 8);
    EXPECT_EQ(boost.GetValueAsString(), "01:00:00");
    // An end that lies ahead counts as negative hours: 7 of 8 hours are gone, so it is one hour
    // away.
    EXPECT_EQ(boost.GetEndHoursFromNow(), -1);
    EXPECT_EQ(boost.GetDurationHours(), 8);

    DataTime day(24, 0, 0);
    day.Restore(LocalNow() - 22h);
    // Extending a running timer adds to what is left: 2 hours remain of 24, and 24 more make 26,
    // or 1d 2h.
    day.StartExtend(24);
    EXPECT_EQ(day.GetValueAsString(), "1d 2h 0m");
    day.Stop();
    EXPECT_FALSE(day.countdown());
    EXPECT_FALSE(day.completed());
    // After Stop nothing is left to extend, so the same call starts a plain 24 hours.
    day.StartExtend(24);
    EXPECT_EQ(day.GetValueAsString(), "1d 0h 0m");
    day.Cancel();
    EXPECT_FALSE(day.completed());
    EXPECT_EQ(day.GetValueAsInteger(), 0);
    EXPECT_EQ(day.GetValueAsString(), DataTime::STR_ZEROTIME);
}

TEST(DataTime, TextAndShareViews) {
    testing::TestHost host;
    DataTime timer(0, 0, 0);
    // From a day upwards the text drops the seconds, so the 4 s don't show. Below a day it is
    // hours, minutes and seconds.
    timer.Start(26 * 3600 + 3 * 60 + 4);
    EXPECT_EQ(timer.GetValueAsString(), "1d 2h 3m");
    timer.Start(2 * 3600 + 3 * 60 + 4);
    EXPECT_EQ(timer.GetValueAsString(), "02:03:04");

    DataTime wait(0, 0, 10);
    wait.FormatAsSeconds().Start();
    host.clock().Tick(0.8);
    DataTime::AdvanceTimes();
    EXPECT_EQ(wait.GetValueAsString(), "10");  // 9.2 s left
    host.clock().Tick(6.7);
    DataTime::AdvanceTimes();
    // 0.8 + 6.7 = 7.5 s are gone, and 2.5 of 10 s left make 250.
    EXPECT_EQ(wait.GetValueAsInteger(), 250);

    // A clock set back: more time left than the span, and a full bar.
    host.clock().Jump(-1h);
    DataTime::AdvanceTimes();
    host.clock().Tick(1.0);
    DataTime::AdvanceTimes();
    EXPECT_EQ(wait.GetValueAsInteger(), 1000);
}

TEST(DataTime, DailyTimersEndAtMidnightAcrossSummerTime) {
    // 01:30 in Berlin on the day summer time begins at 02:00: that local day has 23 hours.
    testing::TestHost host(date::sys_days{date::year{2026} / 3 / 29} + 30min, "Europe/Berlin");
    DataTime local(0, 0, 0);
    local.StartNoon();
    DataTime utc(0, 0, 0);
    utc.StartNoonUTC(DeviceUtcNow());
    // From 01:30 to midnight the clock shows 22.5 hours, but one of them is skipped, so 21.5 real
    // hours remain. The UTC day has 23.5 left.
    EXPECT_EQ(local.GetValueAsString(), "21:30:00");
    EXPECT_EQ(utc.GetValueAsString(), "23:30:00");
    // The UTC day began at 00:00 UTC, which is 01:00 in Berlin before the change.
    EXPECT_EQ(utc.GetStartTime(), DateTime{date::local_days{date::year{2026} / 3 / 29}} + 1h);
    EXPECT_EQ(local.GetEndTime(), DateTime{date::local_days{date::year{2026} / 3 / 30}});

    // One second short of local midnight the timer must still run; the next second completes it.
    host.clock().Tick(21.5 * 3600 - 1);
    DataTime::AdvanceTimes();
    EXPECT_TRUE(local.countdown());
    host.clock().Tick(1);
    DataTime::AdvanceTimes();
    EXPECT_TRUE(local.completed());
    EXPECT_EQ(LocalNow(), DateTime{date::local_days{date::year{2026} / 3 / 30}});
    // Local midnight is now 22:00 UTC, so the UTC day has two hours left.
    EXPECT_EQ(utc.GetValueAsString(), "02:00:00");

    DataTime boost(0, 0, 0);
    boost.Restore(LocalNow() - 23h, 24);  // 23 wall-clock hours back are 22 real ones
    EXPECT_EQ(boost.GetValueAsString(), "02:00:00");
}

TEST(DataTime, RegistryHoldsTheLivingTimersInOrder) {
    testing::TestHost host;
    // The list is static and may already hold timers, so the counts are taken relative to this
    // number.
    const size_t before = DataTime::Times().size();
    DataTime first(1, 0, 0);
    {
        DataTime second(2, 0, 0);
        EXPECT_EQ(DataTime::Times().size(), before + 2);
        EXPECT_EQ(DataTime::Times().back(), &second);
    }
    // Leaving the block destroyed the second timer, which must have taken itself off the list, or
    // a dangling pointer would stay behind.
    EXPECT_EQ(DataTime::Times().back(), &first);
    Counter counter;
    first.Subscribe(counter);
    DataTime::ValidateTimes();
    // ValidateTimes notifies although the clock hasn't moved and the timer isn't running.
    EXPECT_EQ(counter.seen.size(), 1u);
    EXPECT_TRUE(DataCondition::TimeCountdown(false).IsTrue(first, -1));
    first.Start();
    EXPECT_TRUE(DataCondition::TimeCountdown(true).IsTrue(first, -1));
}

}  // namespace
}  // namespace sevenfold

/*
 * Tests values that lean on other values or carry their own rules: links into a list, sums over
 * lists, step counters, dates and terms. An observer is subscribed first, then a source is
 * changed, and the call count shows that one change gives one notice. Assigning a value of the
 * wrong kind must leave the target as it was.
 */
#include <gtest/gtest.h>

#include "data/values/data_date.h"
#include "data/values/data_int.h"
#include "data/values/data_link.h"
#include "data/values/data_step.h"
#include "data/values/data_sum.h"
#include "data/values/data_term.h"
#include "tests/data/test_host.h"

namespace sevenfold {
namespace {

using namespace std::chrono_literals;

// Counts notices only; the tests read the values themselves.
struct Counter : IDataObserver {
    int calls = 0;
    void OnDataChanged(DataValue&) override { ++calls; }
};

TEST(DataLink, FollowsItsListAndSelectorAndWritesThrough) {
    testing::TestHost host;
    auto list = DataList::Of({5, 7, 9});
    // The selector holds the index of the linked element, so 2 points at the 9. A change of the
    // selector therefore counts as a change of the link.
    auto selector = std::make_shared<DataInt>(2);
    DataLink link(list, selector);
    Counter counter;
    link.Subscribe(counter);
    EXPECT_EQ(link.GetValueAsInteger(), 9);

    selector->SetValue(0);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(link.GetValueAsInteger(), 5);
    link.SetValue(6);  // reaches the element, and the list's notice comes back once
    EXPECT_EQ(counter.calls, 2);
    EXPECT_EQ(list->GetValueAsInteger(0), 6);

    // Index 3 is one past the end of three elements. The link then reads as -1, as empty text and
    // as a null pointer.
    selector->SetValue(3);
    EXPECT_EQ(link.GetValueAsInteger(), -1);
    EXPECT_EQ(link.GetValueAsString(), "");
    EXPECT_EQ(link.GetDataValue(), nullptr);
}

TEST(DataSum, AddsElementWiseAndSnapshots) {
    auto a = DataList::Of({1, 2});
    auto b = DataList::Of({10, 20});
    DataSum sum({a, b});
    Counter counter;
    sum.Subscribe(counter);
    EXPECT_EQ(sum.GetValueAsInteger(1), 22);
    // Without an index the text is not the total of the numbers, which would be 33.
    EXPECT_EQ(sum.GetValueAsString(), "4");
    // The element handed out is a copy of the result at this moment: it keeps 2 + 20 = 22 while
    // the sum moves on to 5 + 20 = 25.
    DataPtr snapshot = sum.GetDataValue(1);
    a->SetValue(5, 1);
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(sum.GetValueAsInteger(1), 25);
    EXPECT_EQ(snapshot->GetValueAsInteger(), 22);
}

TEST(DataStep, LimitedCountersStopAtTheirLimit) {
    testing::TestHost host;
    DataStep step(2, 3, 0);
    Counter counter;
    step.Subscribe(counter);
    // From 2 with a limit of 3 only one of the five steps fits, and the delta records that one.
    step.Advance(5);
    EXPECT_EQ(step.steps(), 3);
    EXPECT_EQ(step.delta(), 1);
    EXPECT_TRUE(step.completed());
    EXPECT_EQ(step.GetValueAsString(), "3/3");
    step.Advance(1);
    step.SetValueAdvance(1);
    // At the limit neither call changes anything, so neither sends a notice.
    EXPECT_EQ(counter.calls, 1);

    step.Set(1, 3, 0);
    step.SetValueAdvance(5);
    // From 1 to the limit of 3 there is room for two steps.
    EXPECT_EQ(step.delta(), 2);
    EXPECT_EQ(step.steps(), 3);

    // Without a limit the counter can also go down, and its text has no second number.
    DataStep open(4);
    open.Advance(-1);
    EXPECT_EQ(open.steps(), 3);
    EXPECT_EQ(open.delta(), -1);
    EXPECT_EQ(open.GetValueAsString(), "3");

    open.SetValue(DataInt(1));
    EXPECT_TRUE(host.Logged("Invalid data type, DataStep expected"));
    EXPECT_EQ(open.steps(), 3);
    // Copying from another step takes over its limit as well, so the later 9 can't lift the count
    // above 3.
    open.SetValue(step);
    EXPECT_EQ(open.GetValueAsString(), "3/3");
    open.SetValue(9);
    EXPECT_EQ(open.steps(), 3);
    open.Clear();
    // Clear resets the count and keeps the limit.
    EXPECT_EQ(open.GetValueAsString(), "0/3");
}

TEST(DataDate, HoursFromNowTruncates) {
    testing::TestHost host;
    const DateTime now = LocalNow();
    DataDate date(now - 30min);
    EXPECT_EQ(date.HoursFromNow(), 0);
    date.valueOf(now - 90min);
    EXPECT_EQ(date.HoursFromNow(), 1);
    date.valueOf(now + 90min);
    // The part hour is cut towards zero on both sides: 90 minutes ahead gives -1, where rounding
    // down would give -2.
    EXPECT_EQ(date.HoursFromNow(), -1);
    // A default date is DATE_TIME_MIN, which is why it lies millions of hours back. It shows as
    // empty text.
    EXPECT_GT(DataDate().HoursFromNow(), 17'000'000);
    EXPECT_EQ(DataDate().GetValueAsString(), "");
    EXPECT_EQ(DataDate(true).GetValueAsString(), "3-14-26-9-0");

    DataDate copy;
    copy.SetValue(DataInt(4));
    EXPECT_EQ(copy.valueOf(), DATE_TIME_MIN);
    copy.SetValue(date);
    EXPECT_EQ(copy.valueOf(), date.valueOf());
}

TEST(DataTerm, ShowsYearMonthAndDay) {
    DataTerm term;
    term.SetValue(DateTime{date::local_days{date::year{2021} / 3 / 5}} + 10h);
    EXPECT_EQ(term.GetValueAsString(), "2021 MARCH 5");
    // Year, month and day are packed into one integer, 132449029 here, so later dates give larger
    // numbers. The time of day is dropped.
    EXPECT_EQ(term.GetValueAsInteger(), 2021 * 65536 + 3 * 256 + 5);
    EXPECT_EQ(term.GetValueAsString(0), std::to_string(2021 * 65536 + 3 * 256 + 5));
    term.Set(3, 5);
    EXPECT_EQ(term.GetValueAsString(), "MARCH 5");
    term.Set(2024, 12, 31);
    EXPECT_EQ(term.GetValueAsString(), "2024 DECEMBER 31");
}

}  // namespace
}  // namespace sevenfold

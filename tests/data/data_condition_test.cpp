/*
 * Builds conditions through DataCondition's nested types and asks each of them through IsTrue,
 * passing a value or a list together with an index. What the index means depends on the condition:
 * a list element, a row, the index under test, or a page direction. Conditions given a kind of
 * value they can't read must answer false and log a line, which is looked up in the TestHost.
 */
#include <gtest/gtest.h>

#include "data/values/data_condition.h"
#include "data/values/data_date.h"
#include "data/values/data_int.h"
#include "data/values/data_step.h"
#include "tests/data/test_host.h"

namespace sevenfold {
namespace {

using namespace std::chrono_literals;
using C = DataCondition;

TEST(DataCondition, EqualityOverValuesAndLists) {
    testing::TestHost host;
    const DataInt three(3);
    const auto pair = DataList::Of({0, 5});
    // The flag is the answer wanted from the comparison. With false the condition holds when the
    // numbers differ, so 3 against 0 passes, while element 0 of {0, 5} equals 0 and fails. With
    // true, element 1 equals 5 and passes.
    EXPECT_TRUE(C::EqualInt(0, false).IsTrue(three, -1));
    EXPECT_FALSE(C::EqualInt(0, false).IsTrue(*pair, 0));
    EXPECT_TRUE(C::EqualInt(5, true).IsTrue(*pair, 1));

    const auto twos = DataList::Of({2, 2});
    const auto mixed = DataList::Of({2, 1});
    const auto withMinus = DataList::Of({3, -1});
    const DataList empty;
    EXPECT_TRUE(C::EqualIntAll(2, true).IsTrue(*twos, -1));
    EXPECT_FALSE(C::EqualIntAll(2, true).IsTrue(*mixed, -1));
    // An empty list satisfies the All form, since no element breaks it. The Any form gives false
    // for the same list.
    EXPECT_TRUE(C::EqualIntAll(2, true).IsTrue(empty, -1));
    // With false, All means that no element may equal the number, so the single -1 in {3, -1} is
    // enough to fail.
    EXPECT_FALSE(C::EqualIntAll(-1, false).IsTrue(*withMinus, -1));
    EXPECT_FALSE(C::EqualIntAny(2, true).IsTrue(empty, -1));
    EXPECT_TRUE(C::EqualIntAny(1, true).IsTrue(*mixed, -1));
    // A lone number is not a list. As 3 would not match 2 anyway, only the log line proves that
    // the type was refused.
    EXPECT_FALSE(C::EqualIntAny(2, true).IsTrue(three, -1));
    EXPECT_TRUE(host.Logged("EqualIntAny: invalid data type"));
    // A default-built condition holds whatever value and index it gets.
    EXPECT_TRUE(C().IsTrue(three, 7));
}

TEST(DataCondition, Ranges) {
    testing::TestHost host;
    // The upper bound belongs to the range: 4 passes and 5 does not.
    EXPECT_TRUE(C::RangeInt(1, 4).IsTrue(DataInt(4), -1));
    EXPECT_FALSE(C::RangeInt(1, 4).IsTrue(DataInt(5), -1));
    // Of 0, 9 and 2 only the 2 lies within 1 to 4, and one match is enough.
    EXPECT_TRUE(C::RangeIntAny(1, 4).IsTrue(*DataList::Of({0, 9, 2}), -1));
    EXPECT_FALSE(C::RangeIntAny(1, 4).IsTrue(DataList(), -1));
    // 2 is within the range, so the false answer comes from the missing list and not from the
    // number.
    EXPECT_FALSE(C::RangeIntAny(1, 4).IsTrue(DataInt(2), -1));
    EXPECT_TRUE(host.Logged("RangeIntAny: invalid data type"));

    // The list holds upper limits, and a value belongs to the nearest limit at or above it. With
    // 10, 50, 100 the value 50 falls in row 1, 5 in row 0, and 101 in none. The flag says that the
    // limits run downwards, which puts 5 in row 2.
    const C::InsideRange ascending(DataList::Of({10, 50, 100}), false);
    const C::InsideRange descending(DataList::Of({100, 50, 10}), true);
    struct Case {
        int value;
        std::vector<bool> ascendingRows, descendingRows;
    };
    for (const Case& c : std::vector<Case>{
             {50, {false, true, false}, {false, true, false}},
             {5, {true, false, false}, {false, false, true}},
             {101, {false, false, false}, {false, false, false}},
         }) {
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(ascending.IsTrue(DataInt(c.value), row), c.ascendingRows[static_cast<size_t>(row)]) << c.value;
            EXPECT_EQ(descending.IsTrue(DataInt(c.value), row), c.descendingRows[static_cast<size_t>(row)]) << c.value;
        }
        // Rows just before and just after the three limits must give false for every value.
        EXPECT_FALSE(ascending.IsTrue(DataInt(c.value), -1));
        EXPECT_FALSE(ascending.IsTrue(DataInt(c.value), 3));
    }
}

TEST(DataCondition, IndexesAndPages) {
    const DataInt three(3);
    // The value acts as a count: with 3, the indexes 0 to 2 are in range, so 3 and -1 are out. The
    // false flag turns the answer round.
    EXPECT_TRUE(C::IndexInRange(true).IsTrue(three, 2));
    EXPECT_FALSE(C::IndexInRange(true).IsTrue(three, 3));
    EXPECT_FALSE(C::IndexInRange(true).IsTrue(three, -1));
    EXPECT_TRUE(C::IndexInRange(false).IsTrue(three, -1));
    EXPECT_TRUE(C::IndexEqual(true).IsTrue(three, 3));
    EXPECT_TRUE(C::IndexEqual(false).IsTrue(three, 2));

    // Index -1 asks whether a page lies before the current one, and 1 whether one follows. Of four
    // pages, page 0 only goes forward and page 3 only back.
    const C::DataPager pager(DataList::CreateInt(4, 0));
    const std::vector<std::pair<bool, bool>> backForward = {{false, true}, {true, true}, {true, true}, {true, false}};
    for (int page = 0; page < 4; ++page) {
        EXPECT_EQ(pager.IsTrue(DataInt(page), -1), backForward[static_cast<size_t>(page)].first) << page;
        EXPECT_EQ(pager.IsTrue(DataInt(page), 1), backForward[static_cast<size_t>(page)].second) << page;
    }
}

TEST(DataCondition, StepsAndDatesByElement) {
    testing::TestHost host;
    auto steps = DataList::Create<DataStep>(2);
    // Only element 1 moves, so only its delta differs from zero. Clearing the delta makes the
    // condition false again, though the steps stay counted.
    std::static_pointer_cast<DataStep>(steps->GetDataValue(1))->Advance(2);
    EXPECT_TRUE(C::StepDelta(true).IsTrue(*steps, 1));
    EXPECT_FALSE(C::StepDelta(true).IsTrue(*steps, 0));
    std::static_pointer_cast<DataStep>(steps->GetDataValue(1))->ClearDelta();
    EXPECT_FALSE(C::StepDelta(true).IsTrue(*steps, 1));
    EXPECT_FALSE(C::StepDelta(true).IsTrue(DataInt(1), -1));
    EXPECT_TRUE(host.Logged("StepDelta: invalid data type"));

    const DataDate fiveAgo(LocalNow() - 5h);
    const DataDate thirteenAgo(LocalNow() - 13h);
    // With false the condition holds while fewer than 12 hours have passed, with true once they
    // are over: 5 hours pass the first form, 13 hours the second.
    EXPECT_TRUE(C::HoursDelta(12, false).IsTrue(fiveAgo, -1));
    EXPECT_FALSE(C::HoursDelta(12, false).IsTrue(thirteenAgo, -1));
    const auto dates = DataList::Of({LocalNow() - 13h});
    EXPECT_TRUE(C::HoursDelta(12, true).IsTrue(*dates, 0));
    EXPECT_FALSE(C::HoursDelta(12, true).IsTrue(DataInt(), -1));
    EXPECT_TRUE(host.Logged("HoursDelta: invalid data type"));

    // EqualInt also takes a scoped enum, compared by its number; Kind::C is 2.
    enum class Kind { A, B, C };
    EXPECT_TRUE(C::EqualInt(Kind::C, true).IsTrue(DataInt(2), -1));
}

}  // namespace
}  // namespace sevenfold

/*
 * Checks the boundary behaviour of two small value types: when a point counts as undefined, and
 * how a pair treats unexpected indexes and members.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "data/pair.h"
#include "data/point.h"

namespace sevenfold {
namespace {

TEST(Point, UndefinedNeedsBothCoordinates) {
    EXPECT_TRUE(Point::Undefined.isUndefined());
    // One coordinate at the minimum is still an ordinary point.
    EXPECT_FALSE(Point(std::numeric_limits<int32_t>::min(), 0).isUndefined());
    EXPECT_FALSE(Point().isUndefined());
    EXPECT_TRUE(Point().IsEquals(0, 0));
    // The distance adds both axes: 6 + 6 = 12.
    EXPECT_EQ(Point::GridDistance(0, 0, 6, 6), 12);
    EXPECT_EQ(Point::GridDistance(3, 4, 3, 4), 0);
    Point a(1, 2), b(3, 4);
    Point::Swap(a, b);
    EXPECT_EQ(a, Point(3, 4));
    EXPECT_EQ(b, Point(1, 2));
}

TEST(Pair, IndexNextAndMembers) {
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(1);  // equal content, another object
    Utils::Pair<std::shared_ptr<int>> pair(a, b);
    EXPECT_EQ(pair[0], a);
    // Indexes other than 0, here 5 and -1, give the second member.
    EXPECT_EQ(pair[5], b);
    EXPECT_EQ(pair[-1], b);
    EXPECT_EQ(pair.Next(a), b);
    EXPECT_EQ(pair.Next(b), a);
    // Shared pointers compare by address, so this equal-valued stranger matches neither member and
    // Next falls back to the first.
    EXPECT_EQ(pair.Next(std::make_shared<int>(1)), a);
    EXPECT_EQ(pair.enumMembers(), (std::array{a, b}));
    auto c = std::make_shared<int>(3);
    pair.B(c);
    EXPECT_EQ(pair.enumMembers(), (std::array{a, c}));

    Utils::Pair<std::shared_ptr<int>> same(a, a);
    EXPECT_EQ(same.Next(a), a);
}

}  // namespace
}  // namespace sevenfold

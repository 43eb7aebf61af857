/*
 * These tests cover the host's services: profile storage, the virtual calendar and seeded random
 * numbers. Storage is checked through the real file system, while the clock moves only when a test
 * ticks or jumps it, so results do not depend on the time of day.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>

#include "engine/core/host.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class HostTest : public ::testing::Test {
protected:
    std::filesystem::path profile =
        std::filesystem::path(::testing::TempDir()) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    void SetUp() override { std::filesystem::remove_all(profile); }
};

TEST_F(HostTest, StorageReplacesWholeFilesPrivatelyAndRefusesPaths) {
    const Storage storage(profile);
    EXPECT_FALSE(storage.Read("setup.mvt"));
    ASSERT_TRUE(storage.Write("setup.mvt", "first"));
    // The explicit length of 6 keeps the zero byte inside the string. Reading must return all six
    // bytes rather than stop at the zero.
    ASSERT_TRUE(storage.Write("setup.mvt", std::string("sec\0nd", 6)));
    EXPECT_EQ(storage.Read("setup.mvt"), std::string("sec\0nd", 6));
    EXPECT_FALSE(std::filesystem::exists(profile / "setup.mvt.new"));

    struct stat info {};
    ASSERT_EQ(::stat((profile / "setup.mvt").c_str(), &info), 0);
    // The file is readable and writable by its owner and by nobody else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // Names that are empty, start with a dot or contain a slash are refused for both writing and
    // reading.
    for (const char* name : {"", "../escape", "a/b", ".hidden", "/etc/passwd"}) {
        EXPECT_FALSE(storage.Write(name, "x")) << name;
        EXPECT_FALSE(storage.Read(name)) << name;
    }
}

TEST_F(HostTest, VirtualCalendarMovesWithGameTimeAndJumps) {
    const auto start = date::sys_days{date::year{2026} / 3 / 29} + 0h;
    Host host({.clock = Clock(start, date::locate_zone("Europe/Berlin")), .profile = profile});
    Clock& clock = Host::current().clock();
    clock.Tick(1.5);
    clock.Tick(0.5);
    EXPECT_EQ(clock.frame_count(), 2);
    EXPECT_DOUBLE_EQ(clock.time(), 2.0);
    EXPECT_EQ(clock.now(), start + 2s);
    // The jump goes from 00:00:02 to 03:00:02 UTC, across the change to summer time, so Berlin's
    // offset becomes two hours instead of one.
    clock.Jump(3h);
    EXPECT_EQ(clock.now(), start + 3h + 2s);
    // Summer time began at 01:00 UTC that day.
    EXPECT_EQ(clock.local_now().time_since_epoch() - clock.now().time_since_epoch(), 2h);
}

TEST(Random, RangesStayInsideAndSeedsRepeat) {
    Random a(7);
    Random b(7);
    for (int i = 0; i < 10000; ++i) {
        // The upper bound is excluded: values run from -3 to 3.
        const int value = a.Range(-3, 4);
        EXPECT_GE(value, -3);
        EXPECT_LT(value, 4);
        EXPECT_EQ(value, b.Range(-3, 4));
        const float unit = a.Value();
        // The result is dropped, but the draw keeps b in step with a for the next comparison.
        b.Value();
        EXPECT_GE(unit, 0.0f);
        EXPECT_LT(unit, 1.0f);
    }
    // An empty range gives its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace engine

/*
 * These tests check that one process at a time can hold a profile folder, using real child
 * processes as the rivals. The fixture forks a child that tries the lock and reports the outcome
 * through its exit code. Around that, the tests release, move, kill or spawn processes and check
 * who can take the profile afterwards.
 */
#include "engine/core/profile_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// Both codes differ from 0 and 1, so an ordinary exit or an unexpected error in the child cannot
// pass for an answer.
constexpr int TOOK_IT = 10;
constexpr int REFUSED = 11;

class ProfileLockTest : public ::testing::Test {
protected:
    // Named after the running test, so that tests do not compete for one folder.
    std::filesystem::path profile = std::filesystem::path(::testing::TempDir()) / "profile_lock" /
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
    void SetUp() override { std::filesystem::remove_all(profile); }

    // Another game: a process of its own that tries the lock and says whether it got it.
    int OtherGameTries() const {
        const pid_t child = ::fork();
        // The child leaves through _exit, so it neither returns into the test runner nor runs the
        // exit handlers it inherited.
        if (child == 0) {
            std::string error;
            const auto lock = ProfileLock::Acquire(profile, &error);
            // A refusal counts only if the message says that the game is running and names the
            // folder; another failure ends in exit code 1.
            const bool clear = error.starts_with("Sevenfold is already running with this profile.") &&
                               error.find(profile.string()) != std::string::npos;
            ::_exit(lock ? TOOK_IT : clear ? REFUSED : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(ProfileLockTest, SecondGameIsRefusedWhileTheFirstHoldsTheProfile) {
    std::string error;
    auto lock = ProfileLock::Acquire(profile / "made" / "here", &error);
    ASSERT_TRUE(lock) << error;
    lock.reset();

    lock = ProfileLock::Acquire(profile, &error);
    ASSERT_TRUE(lock) << error;
    EXPECT_EQ(OtherGameTries(), REFUSED);
    // The moved-from optional still contains an object, but that object must no longer own the
    // lock. Resetting the new holder is what frees the profile.
    std::optional<ProfileLock> moved = std::move(lock);
    EXPECT_EQ(OtherGameTries(), REFUSED);
    moved.reset();
    EXPECT_EQ(OtherGameTries(), TOOK_IT);
}

TEST_F(ProfileLockTest, CrashedGameLeavesTheProfileFree) {
    // The pipe orders the two processes: the parent's read waits until the child has tried the
    // lock, so the checks below cannot run too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t game = ::fork();
    if (game == 0) {
        const auto lock = ProfileLock::Acquire(profile, nullptr);
        const char byte = lock ? 'y' : 'n';
        (void)!::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y');
    EXPECT_FALSE(ProfileLock::Acquire(profile, nullptr));

    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    // SIGKILL lets no destructor run, so the release must come from the system. Waiting for the
    // child first makes sure that it has ended.
    EXPECT_TRUE(ProfileLock::Acquire(profile, nullptr));
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(ProfileLockTest, ProgramsStartedByTheGameDoNotKeepIt) {
    auto lock = ProfileLock::Acquire(profile, nullptr);
    ASSERT_TRUE(lock);
    pid_t browser = 0;
    char program[] = "/bin/sleep";
    char seconds[] = "30";
    char* arguments[] = {program, seconds, nullptr};
    // The sleeping program outlives the lock. Had it inherited an open handle that carries the
    // lock, the profile would stay taken after the reset below.
    ASSERT_EQ(::posix_spawn(&browser, program, nullptr, nullptr, arguments, environ), 0);
    lock.reset();
    EXPECT_EQ(OtherGameTries(), TOOK_IT);
    ::kill(browser, SIGKILL);
    ::waitpid(browser, nullptr, 0);
}

TEST_F(ProfileLockTest, UnusableFolderIsReported) {
    std::filesystem::create_directories(profile);
    { std::ofstream(profile / "file") << "x"; }
    std::string error;
    // A regular file stands where the folder should be, so the error must differ from that of a
    // profile in use.
    EXPECT_FALSE(ProfileLock::Acquire(profile / "file", &error));
    EXPECT_NE(error.find("Cannot use the profile folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine

/*
 * These tests check which addresses are handed to the desktop's opener and that they arrive
 * unchanged. SetUp puts a small script named xdg-open first in PATH; it records its arguments in a
 * file, which Received waits for and reads.
 */
#include "engine/platform/browser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace engine {
namespace {

// A stand-in for the desktop's opener that writes down each argument it was given, one a line.
class BrowserTest : public ::testing::Test {
protected:
    // One folder a process: the tests run side by side.
    std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) / ("browser_test-" + std::to_string(::getpid()));
    std::filesystem::path got = folder / "got";

    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const auto opener = folder / "xdg-open";
        // The script writes under another name and then renames the file, so Received cannot see
        // it half written.
        std::ofstream(opener) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << got.string()
                              << ".new && mv " << got.string() << ".new " << got.string() << "\n";
        // The script needs the execute permission to be found and run through PATH.
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        ::setenv("PATH", (folder.string() + ":/usr/bin:/bin").c_str(), 1);
    }

    // The opener runs as a separate process, so its file may appear after the call has returned.
    // Polls for up to 500 * 10 ms, about five seconds, and returns an empty string if nothing
    // arrives.
    std::string Received() const {
        for (int i = 0; i < 500 && !std::filesystem::exists(got); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(got);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(BrowserTest, AddressReachesTheOpenerAsOneArgumentUntouched) {
    // The address is full of characters that a shell would act on. If one interpreted it, the text
    // would be split or altered, or a file named pwned would appear.
    const std::string url = "https://example.org/form?uid=a b;$(touch pwned)&x='`y`'";
    ASSERT_TRUE(OpenInBrowser(url));
    EXPECT_EQ(Received(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(BrowserTest, OnlyWebPagesAndLocalPagesAreOpened) {
    // Refused are empty text, anything that looks like an option, other schemes, a web address
    // without a host, and a bare path.
    for (const char* refused : {"", "-h", "--help https://x", "javascript:alert(1)", "ftp://host/", "https://",
                                "/etc/passwd", "mailto:me@example.org"}) {
        EXPECT_FALSE(OpenInBrowser(refused)) << refused;
    }
    ASSERT_TRUE(OpenInBrowser("file:///usr/share/sevenfold/assets/Web/terms.html"));
    EXPECT_EQ(Received(), "file:///usr/share/sevenfold/assets/Web/terms.html\n");
}

}  // namespace
}  // namespace engine

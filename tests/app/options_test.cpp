/*
 * Checks the command line at two levels: ParseOptions is called in-process with argument lists,
 * and the built program is run through a shell to see how it fails. The in-process tests read a
 * result holding optional options, a status and output text. The last test judges the real process
 * by its exit status and captured text.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/options.h"

namespace sevenfold {
namespace {

TEST(OptionsTest, ReadsTheGamesOptions) {
    const ParsedOptions parsed =
        ParseOptions({"--size", "540x1080", "--profile", "/tmp/p", "--server", "play.example:4433", "--ca", "ca.pem"});
    // Stops the test here on failure, since the lines below dereference the optional.
    ASSERT_TRUE(parsed.options) << parsed.output;
    EXPECT_EQ(parsed.options->size, glm::ivec2(540, 1080));
    EXPECT_EQ(parsed.options->profile, "/tmp/p");
    EXPECT_EQ(parsed.options->server, "play.example:4433");
    EXPECT_EQ(parsed.options->ca, "ca.pem");
    // An empty argument list still parses; the size is merely left unset.
    EXPECT_FALSE(ParseOptions({}).options->size);
}

TEST(OptionsTest, ABadOptionIsOneLineAndStatusTwo) {
    // 10x10 is well formed yet refused, and 99999 exceeds the largest port, 65535.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{{"--bogus"},
                                                                                           {"--size", "540"},
                                                                                           {"--size", "10x10"},
                                                                                           {"--server", "a b"},
                                                                                           {"--server", "h:99999"},
                                                                                           {"--size"}}) {
        const ParsedOptions parsed = ParseOptions(arguments);
        EXPECT_FALSE(parsed.options) << arguments[0];
        EXPECT_EQ(parsed.status, 2);
        EXPECT_EQ(std::count(parsed.output.begin(), parsed.output.end(), '\n'), 1) << parsed.output;
    }
    EXPECT_EQ(ParseOptions({"--version"}).status, 0);
    EXPECT_NE(ParseOptions({"--help"}).output.find("--profile"), std::string::npos);
}

// Without a display the game says so in one line and fails, rather than running unseen.
TEST(OptionsTest, NoDisplayIsOneLineAndAFailure) {
    // The game's executable must sit in the same directory as this test's.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "sevenfold";
    // Standard error joins the pipe, so the line count covers both streams.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + program.string() +
                                " --profile " + ::testing::TempDir() + "/no-display 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    std::array<char, 256> buffer{};
    // fgets keeps the newline and splits lines over 255 characters; appending rejoins them.
    while (fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) {
        output += buffer.data();
    }
    // Releasing first keeps the deleter from closing the stream twice.
    const int status = pclose(pipe.release());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
    EXPECT_NE(output.find("No display"), std::string::npos) << output;
}

}  // namespace
}  // namespace sevenfold

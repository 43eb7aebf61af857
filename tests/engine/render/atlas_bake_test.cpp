/*
 * These tests run the bake-atlas program on small SVG files and check its exit status, messages
 * and output. The fixture writes the sprites into a temporary folder, and Bake builds the command
 * line and runs it through a shell. A successful bake leaves an index, which the test reads for a
 * sprite's place, and a page image, which it samples at that place.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/render/image.h"

namespace engine {
namespace {

struct Outcome {
    // The program's exit code, or -1 if it did not exit normally.
    int status;
    std::string output;
};

// Finds a program beside the running test binary through Linux's /proc, so the current directory
// does not matter.
std::filesystem::path Program(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

Outcome RunCommand(const std::string& command) {
    // Error output is merged into standard output, so messages are captured as well. The smart
    // pointer closes the pipe if building the string throws.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
    std::string output;
    std::array<char, 256> buffer{};
    // Lines longer than the buffer arrive in pieces and are joined again by appending.
    while (fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) {
        output += buffer.data();
    }
    // Releasing the pointer first means that the pipe is closed exactly once, here, where its
    // status can be read.
    const int status = pclose(pipe.release());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class AtlasBakeTest : public ::testing::Test {
protected:
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "atlas-bake";
    void SetUp() override { std::filesystem::create_directories(folder); }

    std::string Write(const std::string& name, const std::string& text) {
        const auto file = folder / name;
        std::ofstream(file) << text;
        return file.string();
    }
    // Takes sprites as name=file pairs separated by spaces. The scale of 2 doubles each sprite's
    // pixel size.
    Outcome Bake(const std::string& sprites) {
        return RunCommand(Program("bake-atlas").string() + " --scale 2 --page Atlases/Test --output " +
                          (folder / "page").string() + " " + sprites);
    }
};

TEST_F(AtlasBakeTest, PacksSpritesAtScaleAndIndexesThem) {
    const std::string square = Write("square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20">
<rect width="10" height="10" fill="#FF0000"/><rect y="10" width="10" height="10" fill="#FFFFFF" fill-opacity="0.5"/>
</svg>)");
    const std::string wide = Write("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 5">
<rect width="30" height="5" fill="#0000FF"/></svg>)");
    const Outcome outcome = Bake("UI/square=" + square + " UI/wide=" + wide);
    ASSERT_EQ(outcome.status, 0) << outcome.output;

    std::ifstream index(folder / "page.atlas");
    std::string word;
    std::string page;
    int width = 0;
    int height = 0;
    // The index starts with a word, the page's name and its pixel size; the sprites' entries
    // follow.
    index >> word >> page >> width >> height;
    EXPECT_EQ(page, "Atlases/Test");
    std::string path;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    float size_x = 0;
    float size_y = 0;
    ASSERT_TRUE(index >> path >> x >> y >> w >> h >> size_x >> size_y);
    EXPECT_EQ(path, "UI/square");
    // The 10 x 20 drawing becomes 20 x 40 pixels at scale 2, while the size stored after it stays
    // in the drawing's own units.
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 40);
    EXPECT_EQ(size_x, 10);

    std::ifstream png(folder / "page.pixels", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    const auto image = Image::Decode(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, width);
    // Samples the middle of the upper, red half: 10 rows down and 10 pixels across, well away from
    // blended edges. Each pixel takes four bytes.
    const uint8_t* red = image->row(y + h / 4) + static_cast<size_t>(x + w / 2) * 4;
    EXPECT_EQ(glm::ivec4(red[0], red[1], red[2], red[3]), glm::ivec4(255, 0, 0, 255));
    // Pages hold premultiplied colour, as the renderer blends it: half-covered white is half grey.
    const uint8_t* pale = image->row(y + h * 3 / 4) + static_cast<size_t>(x + w / 2) * 4;
    // Half of 255 is 127.5, so either rounding is accepted.
    EXPECT_NEAR(pale[0], 128, 1);
    EXPECT_NEAR(pale[3], 128, 1);
}

TEST_F(AtlasBakeTest, AMalformedSpriteFailsWithItsFileAndLine) {
    const std::string broken = Write("broken.svg",
                                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\">\n"
                                     "  <rect width=\"4\" height=\"4\">\n"
                                     "</svg>\n");
    const Outcome outcome = Bake("UI/broken=" + broken);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_NE(outcome.output.find(broken + ":3:"), std::string::npos) << outcome.output;

    const std::string missing = (folder / "missing.svg").string();
    EXPECT_NE(Bake("UI/missing=" + missing).output.find(missing + ":1:"), std::string::npos);
}

}  // namespace
}  // namespace engine

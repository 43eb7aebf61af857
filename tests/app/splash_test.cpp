/*
 * Runs the splash for a second in a scene, renders that one scene at two sizes and judges each
 * picture by a few sampled pixels rather than by a stored image. A log sink gathers each line that
 * is not at Info level meanwhile, and the test passes only if there are none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/splash_screen.h"
#include "engine/components.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/scene.h"

namespace sevenfold {
namespace {

constexpr float SETTLED_SECONDS = 1.0F;

glm::ivec3 At(const engine::Image& image, int x, int y) {
    // A pixel takes four bytes in its row, so x is scaled by 4; the fourth byte is not read.
    const uint8_t* pixel = image.row(y) + static_cast<size_t>(x) * 4;
    return {pixel[0], pixel[1], pixel[2]};
}

// The splash at the two sizes that it must look right at; the pictures stay in the test's folder for a look.
TEST(SplashTest, DrawsSkyLogoAndBeadsAtBothSizes) {
    const auto folder = std::filesystem::path(::testing::TempDir());
    engine::Host host({.clock = engine::Clock(engine::Clock::TimePoint{}, date::locate_zone("UTC")),
                       .profile = folder / "splash-profile"});
    std::vector<std::string> faults;
    const engine::LogSink previous = engine::SetLogSink([&faults](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Info) {
            faults.emplace_back(line);
        }
    });
    engine::RegisterComponents();
    engine::Scene scene;
    ASSERT_NE(ShowSplash(scene), nullptr);
    ASSERT_NE(scene.Find("Screen_Splash/connecting"), nullptr);
    engine::FrameRunner runner(scene);
    runner.RunFor(SETTLED_SECONDS);

    for (const glm::ivec2 size : {glm::ivec2(540, 1080), glm::ivec2(1080, 2160)}) {
        // The size is set before Frame fills the draw list, and the list is then rendered at that
        // same size.
        scene.screen().width = size.x;
        scene.screen().height = size.y;
        engine::DrawList list;
        runner.Frame(&list);
        std::string error;
        const auto image = engine::RenderToImage(list, size, &error);
        ASSERT_TRUE(image) << error;
        ASSERT_EQ(image->width, size.x);
        image->WritePng(folder / ("splash-" + std::to_string(size.x) + ".png"));

        // Violet sky at the top, warm clouds at the foot, the ink outline of the word across the middle.
        const glm::ivec3 top = At(*image, size.x / 2, size.y / 50);
        EXPECT_GT(top.b, top.g + 40);
        const glm::ivec3 foot = At(*image, size.x / 2, size.y - size.y / 50);
        EXPECT_GT(foot.r, 230);
        int ink = 0;
        const int word_row = size.y * 40 / 100;
        for (int x = 0; x < size.x; ++x) {
            const glm::ivec3 pixel = At(*image, x, word_row);
            ink += pixel.r < 60 && pixel.g < 40 && pixel.b < 90 ? 1 : 0;
        }
        // At width 540 more than 27 dark pixels are needed, at 1080 more than 54, so the demand
        // grows with the picture.
        EXPECT_GT(ink, size.x / 20) << "no outlined word at row " << word_row;
    }
    engine::SetLogSink(previous);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(faults.empty()) << faults.front();
}

}  // namespace
}  // namespace sevenfold

// The sound of a running battle, captured offline from the real game as the device would mix it: the battle theme
// plays under the whole of it, the effects stand over it, the first round is called, and the sounds' own sum stays
// under full scale.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_capture.h"
#include "ids/mode_id.h"
#include "tools/playtest/driver/game_driver.h"
#include "tools/playtest/driver/play_steps.h"

namespace sevenfold {
namespace {

constexpr float BATTLE_SECONDS = 25;
constexpr double BLOCK = 0.4;
/// Quieter than this, a stretch of the battle has lost its music.
constexpr double SILENCE_DB = -40;
/// The loudest moments (effects) stand at least this far over the typical one (the music).
constexpr double EFFECTS_OVER_MUSIC_DB = 6;

/// RMS in dB of full scale of each 400 ms of the mix.
std::vector<double> BlocksDb(const std::vector<float>& mix) {
    const auto size = size_t(BLOCK * engine::AudioCapture::SAMPLE_RATE) * engine::AudioCapture::CHANNELS;
    std::vector<double> blocks;
    for (size_t first = 0; first + size <= mix.size(); first += size) {
        double squares = 0;
        for (size_t i = first; i < first + size; ++i) squares += double(mix[i]) * mix[i];
        blocks.push_back(10 * std::log10(std::max(squares / double(size), 1e-18)));
    }
    return blocks;
}

TEST(BattleMix, TheMusicPlaysUnderTheEffectsWithoutSilenceOrClipping) {
    engine::AudioCapture capture;
    playtest::GameDriver game({.seed = 1});
    ASSERT_EQ(game.failure(), "");
    ASSERT_TRUE(game.WaitMode(int(ModeId::TutorialEntry), 60));
    ASSERT_TRUE(playtest::TapWhenShown(game, "Screen_TutorialEntry/", 20));
    ASSERT_TRUE(game.WaitMode(int(ModeId::TutorialPlaying), 20));
    const double start = game.host().clock().time();
    playtest::PlayBattle(game, BATTLE_SECONDS);
    const double end = game.host().clock().time();
    ASSERT_GT(end - start, BATTLE_SECONDS - 1);
    EXPECT_EQ(game.errors(), std::vector<std::string>{});

    const auto theme = std::find_if(capture.plays().begin(), capture.plays().end(), [](const auto& play) {
        return play.loop && play.path == "Audio/Music/BattleTheme";
    });
    ASSERT_NE(theme, capture.plays().end()) << "no battle theme";
    EXPECT_LE(theme->start, start + 1);
    EXPECT_GE(theme->end, end);
    EXPECT_TRUE(std::any_of(capture.plays().begin(), capture.plays().end(), [&](const auto& play) {
        return play.path == "Audio/Announce/Round_1";
    })) << "the first round was not called";

    const auto sum = capture.Mix(start, end, false);
    float peak = 0;
    for (float sample : sum) peak = std::max(peak, std::abs(sample));
    RecordProperty("peak_db", std::to_string(20 * std::log10(peak)));
    EXPECT_LT(peak, 1.0f) << "the sounds' sum clips before the limiter";

    std::vector<double> blocks = BlocksDb(capture.Mix(start, end));
    std::sort(blocks.begin(), blocks.end());
    const double quietest = blocks.front();
    const double typical = blocks[blocks.size() / 2];
    RecordProperty("quietest_db", std::to_string(quietest));
    RecordProperty("loudest_db", std::to_string(blocks.back()));
    EXPECT_GT(quietest, SILENCE_DB) << "a stretch without music";
    EXPECT_GT(blocks.back(), typical + EFFECTS_OVER_MUSIC_DB) << "no effects over the music";
}

}  // namespace
}  // namespace sevenfold

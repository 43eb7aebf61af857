// The driver on a real mixer, captured to a file by SDL's disk output: what comes out holds the music and, over it,
// the effects.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/scene/scene.h"
#include "presentation/audio/audio_driver.h"
#include "tests/presentation/audio/audio_test_support.h"

namespace sevenfold {
namespace {

using namespace std::chrono_literals;
using namespace sevenfold::testing;

constexpr int RATE = 44100;
constexpr int CHANNELS = 2;

constexpr double BLOCK = 0.05;

/// The loudness of each 50 ms of the capture, RMS in dB of full scale.
std::vector<double> BlocksDb(const std::vector<int16_t>& samples) {
    const auto size = static_cast<size_t>(BLOCK * RATE) * CHANNELS;
    std::vector<double> blocks;
    for (size_t first = 0; first + size <= samples.size(); first += size) {
        double squares = 0;
        for (size_t i = first; i < first + size; ++i) squares += static_cast<double>(samples[i]) * samples[i];
        blocks.push_back(20 * std::log10(std::max(std::sqrt(squares / static_cast<double>(size)) / 32768, 1e-9)));
    }
    return blocks;
}

TEST(AudioMix, MusicAndEffectsReachTheOutput) {
    // Other checkouts may run this test at the same moment, so the capture is this process's own.
    const auto capture =
        std::filesystem::path(::testing::TempDir()) / ("audio-mix-" + std::to_string(::getpid()) + ".raw");
    std::filesystem::remove(capture);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    engine::Host host{TestHost()};
    ASSERT_TRUE(engine::AudioDevice::Open());
    {
        SettingsOn();
        engine::Scene scene;
        AudioDriver& driver = scene.CreateObject("GameMain").AddComponent<AudioDriver>();
        driver.Initialize();
        driver.PlayMusic(AudioID::MUSIC_THEME_LEVEL);
        std::this_thread::sleep_for(600ms);
        driver.PlaySound(AudioID::PLAY_BOMB_EXPLODE, false);
        driver.PlaySound(AudioID::PLAY_ITEM_REMOVE, false);
        std::this_thread::sleep_for(600ms);
        EXPECT_TRUE(driver.music_source().playing());
        engine::AudioDevice::Close();
    }
    std::ifstream in(capture, std::ios::binary);
    std::vector<int16_t> samples;
    int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    in.close();
    std::filesystem::remove(capture);
    ASSERT_GT(samples.size(), static_cast<size_t>(RATE) * CHANNELS / 2);

    // The effects start where the capture is loudest; before them (clear of the device's first buffers) only the
    // music plays. Blocks rather than fixed times, since a busy machine may start the device late.
    const std::vector<double> blocks = BlocksDb(samples);
    const auto loudest = std::max_element(blocks.begin(), blocks.end());
    const auto music_from = blocks.begin() + 2;
    const auto music_to = loudest - 3;
    ASSERT_GT(music_to - music_from, 3) << "the effects came too early";
    std::vector<double> music(music_from, music_to);
    std::sort(music.begin(), music.end());
    const double music_db = music[music.size() / 2];
    RecordProperty("music_db", std::to_string(music_db));
    RecordProperty("loudest_with_effects_db", std::to_string(*loudest));
    EXPECT_GT(music_db, -40) << "no music";
    EXPECT_GT(*loudest, music_db + 6) << "no effects over the music";
}

}  // namespace
}  // namespace sevenfold

// The driver on a real mixer, captured to a file by SDL's disk output: what comes out holds the music and, over it,
// the effects.

#include <gtest/gtest.h>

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

double RmsDb(const std::vector<int16_t>& samples, double from, double to) {
    const auto first = static_cast<size_t>(from * RATE) * CHANNELS;
    const auto last = std::min(samples.size(), static_cast<size_t>(to * RATE) * CHANNELS);
    double squares = 0;
    for (size_t i = first; i < last; ++i) squares += static_cast<double>(samples[i]) * samples[i];
    const double rms = last > first ? std::sqrt(squares / static_cast<double>(last - first)) / 32768 : 0;
    return 20 * std::log10(std::max(rms, 1e-9));
}

TEST(AudioMix, MusicAndEffectsReachTheOutput) {
    const auto capture = std::filesystem::path(::testing::TempDir()) / "audio-mix.raw";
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
    ASSERT_GT(samples.size(), static_cast<size_t>(RATE) * CHANNELS);

    // The device starts a moment before the first buffer is written, so the windows keep clear of the edges.
    const double music = RmsDb(samples, 0.1, 0.5);
    const double with_effects = RmsDb(samples, 0.65, 1.0);
    RecordProperty("music_db", std::to_string(music));
    RecordProperty("music_and_effects_db", std::to_string(with_effects));
    EXPECT_GT(music, -40) << "no music";
    EXPECT_GT(with_effects, music + 3) << "no effects over the music";
}

}  // namespace
}  // namespace sevenfold

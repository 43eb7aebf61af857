// The offline capture mixes what the sources were asked to play as the device would: at its volumes, on game time,
// with a theme resumed where it was sought, one music stream, a limited number of channels and the limiter.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_capture.h"
#include "engine/audio/audio_limiter.h"
#include "engine/core/host.h"

namespace engine {
namespace {

constexpr int RATE = AudioCapture::SAMPLE_RATE;
constexpr int FREE_CHANNELS = 28;

class AudioCaptureTest : public ::testing::Test {
protected:
    Host host{{.clock = Clock(std::chrono::system_clock::time_point{}, date::locate_zone("UTC")),
               .profile = std::filesystem::path(::testing::TempDir()) / "audio-capture"}};
    AudioCapture capture;
    AudioClipPtr theme = AudioClip::Load("Audio/Music/VictoryLoop");
    AudioClipPtr gong = AudioClip::Load("Audio/Play/NextRoundGong");

    void Run(double seconds) { host.clock().Tick(seconds); }
};

size_t At(double seconds) { return size_t(std::llround(seconds * RATE)) * AudioCapture::CHANNELS; }

float Peak(const std::vector<float>& samples, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < std::min(to, samples.size()); ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

TEST_F(AudioCaptureTest, MixesEachPlayAtItsTimeVolumeAndPosition) {
    ASSERT_TRUE(theme && gong);
    auto music = CreateAudioSource(true, 0.5f);
    auto sound = CreateAudioSource(false, 1.0f);
    music->clip(theme);
    music->Play();
    Run(1);
    sound->PlayOneShot(gong);
    Run(1);
    music->time(5);  // the stream jumps at once, without a fade
    Run(4);          // and wraps at the loop's end, 8 s, 3 s later
    music->Stop();
    Run(gong->length());

    ASSERT_EQ(capture.plays().size(), 3u);
    EXPECT_DOUBLE_EQ(capture.plays()[0].end, 2);
    EXPECT_FLOAT_EQ(capture.plays()[0].volume, 0.5f);
    EXPECT_EQ(capture.plays()[1].path, "Audio/Play/NextRoundGong");
    EXPECT_DOUBLE_EQ(capture.plays()[2].offset, 5);
    EXPECT_EQ(capture.plays()[2].fade, 0);

    const auto mix = capture.Mix(0, 6 + gong->length(), false);
    const float alone = Peak(mix, 0, At(1));
    EXPECT_GT(alone, 0.05f);
    EXPECT_GT(Peak(mix, At(1), At(1.3)), alone) << "no gong over the music";
    // After the wrap the theme plays from its start again, sample for sample as at the start of the capture.
    for (size_t i = 0; i < At(0.5); ++i) ASSERT_NEAR(mix[At(5) + i], mix[i], 1e-6) << "at sample " << i;
    EXPECT_EQ(Peak(mix, At(std::max(6.0, 1 + gong->length()) + 0.01), mix.size()), 0.0f) << "sound after the stop";
}

TEST_F(AudioCaptureTest, AResumedThemeFadesInAndTheNextThemeTakesTheStream) {
    ASSERT_TRUE(theme && gong);
    auto music = CreateAudioSource(true, 0.5f);
    music->clip(theme);
    music->time(3);
    music->Play();
    Run(1);
    auto other = CreateAudioSource(true, 0.5f);
    other->clip(theme);
    other->Play();
    Run(1);
    ASSERT_EQ(capture.plays().size(), 2u);
    EXPECT_GT(capture.plays()[0].fade, 0);
    EXPECT_DOUBLE_EQ(capture.plays()[0].end, 1) << "the device has one music stream";
    EXPECT_EQ(capture.plays()[1].fade, 0);
    const auto mix = capture.Mix(0, 1, false);
    EXPECT_LT(Peak(mix, 0, At(0.02)), Peak(mix, At(0.5), At(0.52)) * 0.5f + 1e-6f);
}

TEST_F(AudioCaptureTest, OneShotsBeyondTheFreeChannelsAreDroppedAndTheLimiterHoldsTheSum) {
    ASSERT_TRUE(gong);
    auto sound = CreateAudioSource(false, 1.0f);
    for (int i = 0; i < FREE_CHANNELS + 2; ++i) sound->PlayOneShot(gong);
    EXPECT_EQ(capture.plays().size(), size_t(FREE_CHANNELS));
    EXPECT_EQ(capture.dropped(), 2);
    Run(gong->length());
    // A free channel again once they rang out.
    sound->PlayOneShot(gong);
    EXPECT_EQ(capture.plays().size(), size_t(FREE_CHANNELS) + 1);

    const auto sum = capture.Mix(0, 1, false);
    const auto limited = capture.Mix(0, 1);
    EXPECT_GT(Peak(sum, 0, sum.size()), 4.0f);
    EXPECT_LE(Peak(limited, 0, limited.size()), AudioLimiter::CEILING + 1e-6f);
    EXPECT_GT(Peak(limited, 0, limited.size()), AudioLimiter::CEILING * 0.9f);
}

TEST(AudioLimiter, PassesAQuietMixAndComesBackAfterAPeak) {
    AudioLimiter limiter(RATE);
    std::vector<float> samples(size_t(RATE) * 2, 0.5f);
    samples[2000] = 3.0f;
    limiter.Process(samples, 2);
    EXPECT_EQ(samples[0], 0.5f);
    EXPECT_NEAR(samples[2000], AudioLimiter::CEILING, 1e-6);
    EXPECT_LT(samples[2002], 0.5f) << "held down for a while after the peak";
    EXPECT_NEAR(samples.back(), 0.5f, 1e-3) << "back up within a second";
}

}  // namespace
}  // namespace engine

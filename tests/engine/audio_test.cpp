/*
 * These tests run audio clips and sources with no audio device open, so playback is driven purely
 * by the host's clock. The fixture builds a host whose clock advances when Run ticks it, and the
 * sources' positions and playing states must follow that time.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/host.h"

namespace engine {
namespace {

class SilentAudioTest : public ::testing::Test {
protected:
    Host host{{.clock = Clock(std::chrono::system_clock::time_point{}, date::locate_zone("UTC")),
               .profile = std::filesystem::path(::testing::TempDir()) / "silent-audio"}};
    void Run(double seconds) { host.clock().Tick(seconds); }
};

TEST_F(SilentAudioTest, ClipsKnowTheirLengthWithoutADevice) {
    ASSERT_FALSE(AudioDevice::is_open());
    const auto theme = AudioClip::Load("Audio/Music/VictoryLoop");
    ASSERT_TRUE(theme);
    EXPECT_NEAR(theme->length(), 8.0, 0.001);
    EXPECT_EQ(AudioClip::Load("Audio/Music/NoSuchTheme"), nullptr);
    // A resource that is no sound.
    EXPECT_EQ(AudioClip::Load("index"), nullptr);
}

TEST_F(SilentAudioTest, ALoopingSourceKeepsItsPositionWithGameTime) {
    auto music = CreateAudioSource(true, 0.5f);
    music->clip(AudioClip::Load("Audio/Music/VictoryLoop"));
    // Playback starts from the position set beforehand: 2.5 plus 3 seconds gives 5.5, still inside
    // the 8-second clip.
    music->time(2.5);
    music->Play();
    Run(3);
    EXPECT_TRUE(music->playing());
    EXPECT_NEAR(music->time(), 5.5, 1e-9);
    // A position set while playing takes effect at once and play continues from it, so half a
    // second later it reads 1.5.
    music->time(1);
    Run(0.5);
    EXPECT_NEAR(music->time(), 1.5, 1e-9);
    Run(10);  // past its end: a loop plays on
    EXPECT_TRUE(music->playing());
    music->Stop();
    EXPECT_FALSE(music->playing());
    EXPECT_EQ(music->time(), 0);
}

TEST_F(SilentAudioTest, AOneShotSourcePlaysItsClipOnce) {
    auto sound = CreateAudioSource(false, 1.0f);
    EXPECT_FALSE(sound->playing());
    sound->Play();  // no clip: nothing
    EXPECT_FALSE(sound->playing());
    sound->clip(AudioClip::Load("Audio/Play/Swap_Move"));
    const double length = sound->clip()->length();
    sound->Play();
    sound->PlayOneShot(AudioClip::Load("Audio/Play/Glass"));
    EXPECT_TRUE(sound->playing());
    // The source is neither looping nor stopped by hand, so running just past the clip's length is
    // what must end it.
    Run(length + 0.01);
    EXPECT_FALSE(sound->playing());
    sound->volume(0.25f);
    EXPECT_FLOAT_EQ(sound->volume(), 0.25f);
}

}  // namespace
}  // namespace engine

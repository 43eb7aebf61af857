// Every sound of the table and every character voice is baked, audible, unclipped, and the themes loop cleanly.

#define STB_VORBIS_HEADER_ONLY
#include <gtest/gtest.h>
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/scene/scene.h"
#include "presentation/audio/audio_driver.h"
#include "presentation/audio/audio_setup.h"
#include "tests/presentation/audio/audio_test_support.h"

namespace sevenfold {
namespace {

using namespace sevenfold::testing;

// Samples of all channels lie interleaved, so a frame is one sample per channel: 88200 stereo
// samples are 44100 frames. Nothing decoded means 0 channels, and frames() then avoids the
// division.
struct Pcm {
    int channels = 0;
    int rate = 0;
    std::vector<short> samples;
    size_t frames() const { return channels ? samples.size() / channels : 0; }
};

// A missing file or a failed decode gives a Pcm without samples, which callers notice by its frame
// or channel count.
Pcm Decode(const std::string& path) {
    const auto data = engine::Resources::Load(path);
    Pcm pcm;
    if (!data) return pcm;
    short* output = nullptr;
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(data->data()),
                                                static_cast<int>(data->size()), &pcm.channels, &pcm.rate, &output);
    // The decoder counts frames per channel, so the buffer holds that number times the channels. A
    // failure returns a negative count and nothing is copied.
    if (frames > 0) pcm.samples.assign(output, output + static_cast<size_t>(frames) * pcm.channels);
    // The decoder allocates the buffer and leaves it to the caller. Freeing null after a failure
    // is harmless.
    std::free(output);
    return pcm;
}

// The floor of 1e-9 turns pure silence into -180 dB instead of the logarithm of zero.
double Decibels(double linear) { return 20 * std::log10(std::max(linear, 1e-9)); }

/// Samples at or above this are clipped.
constexpr int CLIPPED = 32600;
/// Samples on each side of a loop's seam that it is compared with, and how much larger than their largest step the
/// seam's step may be before it is heard as a tick.
constexpr int SEAM_NEIGHBOURS = 64;
// If the largest step nearby is 200, the seam may jump by up to 300.
constexpr double SEAM_MARGIN = 1.5;
/// The quietest sound that still counts as heard, RMS in dB of full scale.
constexpr double AUDIBLE_DB = -45;

void ExpectHeardAndUnclipped(const std::string& path) {
    SCOPED_TRACE(path);
    const Pcm pcm = Decode(path);
    // Must stop here when empty: the mean below divides by the number of samples.
    ASSERT_GT(pcm.frames(), 0u) << "no clip";
    EXPECT_EQ(pcm.rate, 44100);
    int peak = 0;
    double squares = 0;
    for (short s : pcm.samples) {
        // Widened to int first, because the magnitude of -32768 does not fit in a short.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        squares += static_cast<double>(s) * s;
    }
    EXPECT_LT(peak, CLIPPED) << "clipped";
    // The root of the mean square is put in relation to full scale. The limit of -45 dB is about
    // 0.0056 of it, or 184 out of 32768.
    EXPECT_GT(Decibels(std::sqrt(squares / pcm.samples.size()) / 32768), AUDIBLE_DB) << "silent";
}

class AudioClipsTest : public ::testing::Test {
protected:
    // Members are built from top to bottom, so the host exists before the scene and the scene
    // before the driver that is created in it.
    engine::Host host{TestHost()};
    engine::Scene scene;
    AudioDriver& driver = scene.CreateObject("GameMain")
                              .AddComponent<AudioDriver>([](bool, float) -> std::unique_ptr<engine::AudioSource> {
                                  return std::make_unique<RecordingSource>(log(), "any", 1.0f);
                              });
    // One log for the whole program, shared by the sources and never read here: these tests look
    // at the clips, not at what is played.
    static PlayLog& log() {
        static PlayLog log;
        return log;
    }
    void SetUp() override {
        SettingsOn();
        driver.Initialize();
    }
};

TEST_F(AudioClipsTest, EveryIdentifierAndMemberHasAClip) {
    int clips = 0;
    // Walks every number below MAXVALUE, so a gap in the table fails as a missing entry.
    for (int id = 0; id < static_cast<int>(AudioID::MAXVALUE); ++id) {
        SCOPED_TRACE(id);
        IAudioAsset* entry = driver.GetAudio(AudioID{id});
        ASSERT_NE(entry, nullptr);
        std::vector<AudioAsset*> members;
        // A family is a bundle and each of its members is checked by itself, since playing it
        // would pick only some of them.
        if (auto* bundle = dynamic_cast<AudioBundle*>(entry)) {
            for (int i = 0; i < bundle->size(); ++i) members.push_back(bundle->GetAudio(i));
        } else {
            members.push_back(entry->GetAudio());
        }
        for (AudioAsset* asset : members) {
            ExpectHeardAndUnclipped(asset->resname());
            ++clips;
        }
    }
    // 67 clips in all. Whoever adds a sound to the table or a member to a family has to raise this
    // sum too.
    EXPECT_EQ(clips, 34 + 4 + 6 + 6 + 6 + 11);
}

TEST(AudioClips, EveryCharacterHasAnAttackVoice) {
    const char* characters[] = {
        "Characters/Hitton",
        "Characters/Detonato",
        "Characters/Bigbang",
        "Characters/Rowrian",
        "Characters/Painton",
        "Characters/Bombica",
        "Characters/Replicon",
        "Characters/Twinster",
        "Characters/Turnoid",
        "Characters/Colorem",
        "Characters/Pullos",
        "Characters/Linkong",
        "Titans/TitansCharacters/CatGirlFighter/CatGirl",
        "Titans/TitansCharacters/GoblinSlingshot/GoblinSlingshot",
        "Titans/TitansCharacters/LittleGiant/LittleGiant",
        "Titans/TitansCharacters/AssassinRat/AssassinRat",
        "Titans/TitansCharacters/MushroomMinion/MushroomMinion",
        "Titans/TitansCharacters/OrkGunner/OrkGunner",
        "Titans/TitansCharacters/FightBear/FighterBear",
        "Titans/TitansCharacters/ImpBaby/ImpBaby",
        "Titans/TitansCharacters/TrollShaman/TrollShaman",
        "Titans/TitansCharacters/KungFuMaster/KungFuMaster",
    };
    // Goes through the same path function as the setup code, so a renamed folder shows up here as
    // "no clip".
    for (const char* character : characters) ExpectHeardAndUnclipped(AudioSetup::CharacterVoice(character));
}

TEST(AudioClips, ThemesAreLongAndLoopWithoutAClick) {
    struct Theme {
        const char* path;
        double shortest;
    };
    // The second value is the shortest length allowed, in seconds.
    const Theme themes[] = {{"Audio/Music/MainTheme", 45},
                            {"Audio/Music/BattleTheme", 45},
                            {"Audio/Music/VictoryLoop", 4},
                            {"Audio/Music/DefeatLoop", 4}};
    for (const Theme& theme : themes) {
        SCOPED_TRACE(theme.path);
        const Pcm pcm = Decode(theme.path);
        // The lookup below steps by two samples a frame, so it holds for stereo only. A clip that
        // failed to decode has 0 channels and stops here as well, before the remainder by zero.
        ASSERT_EQ(pcm.channels, 2);
        EXPECT_GE(static_cast<double>(pcm.frames()) / pcm.rate, theme.shortest);
        // The jump from the last sample back to the first is no larger than the steps the music takes on either
        // side of the seam.
        const auto frames = static_cast<int>(pcm.frames());
        // Negative frames count back from the end: at(-1) is the last frame. This holds for
        // offsets no larger than the clip.
        const auto at = [&](int frame, int channel) {
            return static_cast<int>(pcm.samples[static_cast<size_t>((frame + frames) % frames) * 2 + channel]);
        };
        for (int channel = 0; channel < 2; ++channel) {
            int neighbours = 0;
            for (int i = -SEAM_NEIGHBOURS; i < SEAM_NEIGHBOURS - 1; ++i) {
                // Compares 63 steps on each side. The pair from -1 to 0 is the seam itself and is
                // left out, or it would excuse its own size.
                if (i != -1) neighbours = std::max(neighbours, std::abs(at(i + 1, channel) - at(i, channel)));
            }
            // Each channel is measured separately, since a tick may sit in only one of them.
            const int seam = std::abs(at(0, channel) - at(-1, channel));
            EXPECT_LE(seam, neighbours * SEAM_MARGIN) << "channel " << channel;
        }
    }
}

}  // namespace
}  // namespace sevenfold

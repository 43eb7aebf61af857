/*
 * Drives the audio driver with sources that write each start into a log instead of making sound,
 * and compares that log with what should have been heard. Time moves only when a test runs frames,
 * so repeat guards, delays and resume positions can be checked to fractions of a second. Settings
 * and observed values are shared by the process, so the fixture switches the settings on before
 * each test. Taking the log also empties it, so each check sees only what was played since the one
 * before.
 */
#include "presentation/audio/audio_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/host.h"
#include "engine/scene/frame_runner.h"
#include "engine/scene/scene.h"
#include "tests/presentation/audio/audio_test_support.h"

namespace sevenfold {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace sevenfold::testing;

// The order of the members matters: the host, the log and the counter must exist before the driver
// is created with a factory that refers to them.
class AudioDriverTest : public ::testing::Test {
protected:
    engine::Host host{TestHost()};
    PlayLog log;
    int one_shot_sources = 0;
    engine::Scene scene;
    engine::FrameRunner runner{scene};
    AudioDriver& driver =
        scene.CreateObject("GameMain")
            .AddComponent<AudioDriver>([this](bool loop, float volume) -> std::unique_ptr<engine::AudioSource> {
                // The looping source is the music. The other two look alike to the factory, so the
                // first one asked for is named the sound and the second the voice; creating them
                // in another order would swap the names in the log.
                const char* name = loop ? "music" : (one_shot_sources++ == 0 ? "sound" : "voice");
                return std::make_unique<RecordingSource>(log, name, volume);
            });

    void SetUp() override {
        SettingsOn();
        driver.Initialize();
    }

    /// Lets game time pass in frames, as the frame loop does.
    void Run(double seconds) { runner.RunFor(static_cast<float>(seconds)); }
    void Frame() { runner.Frame(); }
    PlayLog Take() { return std::exchange(log, {}); }
};

TEST_F(AudioDriverTest, SourcesAndStaticOperations) {
    EXPECT_EQ(AudioDriver::Instance(), &driver);
    EXPECT_FLOAT_EQ(driver.music_source().volume(), 0.5f);
    EXPECT_FLOAT_EQ(driver.sound_source().volume(), 1.0f);
    EXPECT_FLOAT_EQ(driver.voice_source().volume(), 1.0f);
    AudioDriver::Sound(AudioID::PLAY_SWAP_MOVE);
    AudioDriver::Music(AudioID::MUSIC_THEME_MAIN);
    // A music entry also carries the second at which it started, after the @.
    EXPECT_THAT(Take(), ElementsAre("sound:Audio/Play/Swap_Move", "music:Audio/Music/MainTheme@0"));

    // Outside the table nothing plays and nothing breaks.
    for (AudioID id : {AudioID::NONE, AudioID::MAXVALUE, AudioID{57}}) {
        AudioDriver::Sound(id);
        AudioDriver::Sound(id, 0.5f);
        AudioDriver::Variant(id, 1, 0);
        EXPECT_EQ(driver.GetAudio(id), nullptr);
    }
    // Gives the half-second requests above time to fall due, so they are shown to be dropped and
    // not just late.
    Run(1);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST(AudioDriverStatics, DoNothingWithoutADriver) {
    engine::Host host{TestHost()};
    // This test does not use the fixture, so no driver exists. The static calls must then return
    // quietly, delays and null clips included.
    ASSERT_EQ(AudioDriver::Instance(), nullptr);
    AudioDriver::Sound(AudioID::PLAY_SWAP_MOVE);
    AudioDriver::Sound(AudioID::PLAY_SWAP_MOVE, 1.0f);
    AudioDriver::Music(AudioID::MUSIC_THEME_MAIN);
    AudioDriver::Variant(AudioID::ANNOUNCE_ROUND, 1, 1.0f);
    AudioDriver::Voice(nullptr, true);
}

TEST_F(AudioDriverTest, RepeatGuardHoldsBackASoundThatJustPlayed) {
    driver.PlaySound(AudioID::PLAY_SWAP_MOVE, false);
    // At 0.15 s the repeat is held back and at 0.4 s it plays, so the normal guard ends somewhere
    // between the two.
    Run(0.15);
    driver.PlaySound(AudioID::PLAY_SWAP_MOVE, false);
    EXPECT_EQ(Take().size(), 1u);
    Run(0.25);
    driver.PlaySound(AudioID::PLAY_SWAP_MOVE, false);
    EXPECT_EQ(Take().size(), 1u);

    // Asked for rarely, it waits a whole second.
    driver.PlaySound(AudioID::PLAY_SKILLFULL1, true);
    // Held at 0.5 s and played at 1.1 s. The normal guard would have let the second request
    // through.
    Run(0.5);
    driver.PlaySound(AudioID::PLAY_SKILLFULL1, true);
    EXPECT_THAT(Take(), ElementsAre("sound:Audio/Play/horn"));
    Run(0.6);
    driver.PlaySound(AudioID::PLAY_SKILLFULL1, true);
    EXPECT_THAT(Take(), ElementsAre("sound:Audio/Play/horn"));
}

TEST_F(AudioDriverTest, RepeatGuardHoldsBackAFamilyMemberNotTheFamily) {
    // Forty requests with no frame between them. The guard belongs to the member and not to the
    // family, so other members may still play.
    for (int i = 0; i < 40; ++i) driver.PlaySound(AudioID::PLAY_ITEM_REMOVE, false);
    const PlayLog played = Take();
    // Six members, each at most once in the same instant, and more than one of them.
    EXPECT_GT(played.size(), 1u);
    EXPECT_LE(played.size(), 6u);
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()).size(), played.size());
}

TEST_F(AudioDriverTest, PrioritySlotPlaysTheHighestOfAFrameOneFrameLater) {
    struct Case {
        std::vector<AudioID> asked;
        const char* played;
    };
    // The first two cases ask for the same pair in both orders: rank decides, not which came
    // first. In the last one the plain sound plays at once while the ranked one waits for its
    // frame.
    const Case cases[] = {
        {{AudioID::PLAY_TURNSTART, AudioID::PLAY_EXTRA_MOVE}, "sound:Audio/Play/NotifyTurnStart"},
        {{AudioID::PLAY_EXTRA_MOVE, AudioID::PLAY_TURNSTART}, "sound:Audio/Play/NotifyTurnStart"},
        {{AudioID::PLAY_EXTRA_MOVE, AudioID::PLAY_NEXTROUND, AudioID::PLAY_TURNSTART},
         "sound:Audio/Play/NextRoundGong"},
        {{AudioID::PLAY_EXTRA_MOVE, AudioID::PLAY_SWAP_MOVE}, "sound:Audio/Play/Win sound 14"},
    };
    for (const Case& c : cases) {
        Run(2);  // clear of the repeat guard
        for (AudioID id : c.asked) driver.PlaySound(id, false);
        // Taken before any frame has run, so a ranked sound in this log would have been played too
        // early.
        PlayLog now = Take();
        std::erase(now, "sound:Audio/Play/Swap_Move");  // a plain sound is not held
        EXPECT_THAT(now, IsEmpty());
        Frame();
        EXPECT_THAT(Take(), ElementsAre(c.played));
    }
}

TEST_F(AudioDriverTest, ObservedValuesPlayTheClockAndTheFightStart) {
    for (int seconds : {5, 4, 3, 2, 1, 0}) DataSetup::PlayTurnTime->SetValue(seconds);
    // Six writes give only four ticks, so the clock is silent for two of the values.
    EXPECT_EQ(Take(), PlayLog(4, "sound:Audio/Play/ClockTicking"));
    // No repeat guard: each write that meets the condition plays.
    DataSetup::PlayTurnTime->SetValue(3);
    DataSetup::PlayTurnTime->SetValue(3);
    EXPECT_EQ(Take().size(), 2u);

    for (int status : {0, 2, 1}) DataSetup::RivalStatus->SetValue(status);
    // Only one of the three values written starts the fanfare.
    EXPECT_THAT(Take(), ElementsAre("sound:Audio/Interface/fanfare-short"));
}

TEST_F(AudioDriverTest, DelayedSoundsAndVariantsPlayWhenDue) {
    // The type of the second argument picks the overload: a float is a delay in seconds, while a
    // bool, as in the tests above, asks for the longer guard.
    driver.PlaySound(AudioID::PLAY_BOMB_EXPLODE, 0.5f);
    // Variants count from 0, so 2 is Round_3.
    driver.PlayVariant(AudioID::ANNOUNCE_ROUND, 2, 1.0f);
    driver.PlayVariant(AudioID::ANNOUNCE_ROUND, 99, 0.0f);  // clamped to the last round, at once
    driver.PlayVariant(AudioID::PLAY_SWAP_MOVE, 0, 0.0f);   // not a family
    EXPECT_THAT(Take(), ElementsAre("sound:Audio/Announce/Round_6"));
    // The checks fall at 0.45, 0.55 and 1.05 s: before the first delay, after it, and after the
    // second.
    Run(0.45);
    EXPECT_THAT(Take(), IsEmpty());
    Run(0.1);
    EXPECT_THAT(Take(), ElementsAre("sound:Audio/Play/MechWeapons_Deep_Impact_02"));
    Run(0.5);
    EXPECT_THAT(Take(), ElementsAre("sound:Audio/Announce/Round_3"));

    // Sound switched off while they wait silences them.
    driver.PlaySound(AudioID::PLAY_BREAK_GLASS, 0.5f);
    driver.PlayVariant(AudioID::ANNOUNCE_ROUND, 0, 1.0f);
    DataSetup::SettingSoundOn->SetValue(0);
    // Outlasts both delays, so each falls due while sound is off. Switching it on again must not
    // bring them back.
    Run(1.1);
    DataSetup::SettingSoundOn->SetValue(1);
    EXPECT_THAT(Take(), IsEmpty());

    // The guard applies when a delayed sound falls due, and a zero delay plays at once.
    driver.PlaySound(AudioID::PLAY_SWAP_ERROR, 0.0f);
    driver.PlaySound(AudioID::PLAY_SWAP_ERROR, 0.05f);
    // The delayed one falls due 0.05 s after the first has played, well inside the guard, so only
    // one is heard.
    Run(0.1);
    EXPECT_THAT(Take(), ElementsAre("sound:Audio/Play/Swap_Error"));
}

TEST_F(AudioDriverTest, EachThemeResumesWhereItStopped) {
    driver.PlayMusic(AudioID::MUSIC_THEME_MAIN);
    Run(42);
    driver.PlayMusic(AudioID::MUSIC_THEME_MAIN);  // the same theme keeps playing
    driver.PlayMusic(AudioID::MUSIC_THEME_LEVEL);
    Run(10);
    driver.PlayMusic(AudioID::MUSIC_THEME_MAIN);
    // Four requests give three entries, because asking for the theme already playing does not
    // restart it.
    EXPECT_THAT(Take(), ElementsAre("music:Audio/Music/MainTheme@0", "music:Audio/Music/BattleTheme@0",
                                    "music:Audio/Music/MainTheme@42"));
    EXPECT_NEAR(dynamic_cast<AudioAsset*>(driver.GetAudio(AudioID::MUSIC_THEME_MAIN))->timeStop, 42, 0.02);
    EXPECT_NEAR(dynamic_cast<AudioAsset*>(driver.GetAudio(AudioID::MUSIC_THEME_LEVEL))->timeStop, 10, 0.02);

    // A position past the end of a loop is wrapped into it.
    auto* main = dynamic_cast<AudioAsset*>(driver.GetAudio(AudioID::MUSIC_THEME_MAIN));
    const double length = main->clip()->length();
    // The main theme went on from 42 s, so one full length later its position is 42 plus the
    // length, which wraps back to 42.
    Run(length);
    driver.PlayMusic(AudioID::MUSIC_THEME_WIN);
    EXPECT_NEAR(main->timeStop, 42, 0.05);
}

TEST_F(AudioDriverTest, EachResultStartsItsJingleFromTheTop) {
    for (AudioID jingle : {AudioID::MUSIC_THEME_WIN, AudioID::MUSIC_THEME_LOST}) {
        driver.PlayMusic(jingle);
        Run(1.5);
        driver.EnableMusic(false);
        // Switching the music back on continues the jingle from 1.5 s, which the log shows as 2
        // because it writes whole seconds.
        driver.EnableMusic(true);  // the same result: it goes on
        Run(1);
        driver.PlayMusic(AudioID::MUSIC_THEME_MAIN);
        // Another theme has played in between, so the jingle starts at 0 and not where it stopped,
        // unlike the two themes in the test above.
        driver.PlayMusic(jingle);  // the next result
        const std::string path = dynamic_cast<AudioAsset*>(driver.GetAudio(jingle))->clip()->path();
        EXPECT_THAT(Take(), ElementsAre("music:" + path + "@0", "music:" + path + "@2", ::testing::StartsWith("music:"),
                                        "music:" + path + "@0"));
    }
}

TEST_F(AudioDriverTest, MusicSettingSilencesTheMusicAndResumesIt) {
    driver.PlayMusic(AudioID::MUSIC_THEME_LEVEL);
    Run(20);
    driver.EnableMusic(false);
    EXPECT_FALSE(driver.music_source().playing());
    Run(5);
    driver.EnableMusic(true);
    EXPECT_TRUE(driver.music_source().playing());
    // The five silent seconds do not count: the music goes on from 20, not 25.
    EXPECT_NEAR(driver.music_source().time(), 20, 0.02);

    // With music off a new theme is remembered, not heard, until music comes back.
    DataSetup::SettingMusicOn->SetValue(0);
    driver.EnableMusic(false);
    // Throws away the entries of the first half, so the next check covers only the silent request.
    Take();
    driver.PlayMusic(AudioID::MUSIC_THEME_WIN);
    EXPECT_THAT(Take(), IsEmpty());
    // The driver keeps the request although nothing sounded, and this is what EnableMusic starts
    // afterwards.
    EXPECT_EQ(driver.music_play_id(), AudioID::MUSIC_THEME_WIN);
    DataSetup::SettingMusicOn->SetValue(1);
    driver.EnableMusic(true);
    EXPECT_THAT(Take(), ElementsAre("music:Audio/Music/VictoryLoop@0"));
}

TEST_F(AudioDriverTest, SoundSettingSilencesSoundsVoicesAndEventsButNotMusic) {
    const auto voice = engine::AudioClip::Load("Audio/Characters/Hitton/Attack");
    // Without a real clip, the silence checked below would prove nothing about voices.
    ASSERT_TRUE(voice);
    DataSetup::SettingSoundOn->SetValue(0);
    driver.PlaySound(AudioID::PLAY_SWAP_MOVE, false);
    driver.PlaySound(AudioID::PLAY_TURNSTART, false);
    driver.PlaySound(AudioID::PLAY_BOMB_EXPLODE, 0.1f);
    driver.PlayVariant(AudioID::ANNOUNCE_ROUND, 0, 0);
    driver.PlayVoice(voice, true);
    DataSetup::PlayTurnTime->SetValue(3);
    driver.PlayMusic(AudioID::MUSIC_THEME_MAIN);
    // Long enough for the delayed explosion and for the slot that waits a frame, so both are shown
    // to be silenced.
    Run(0.5);
    EXPECT_THAT(Take(), ElementsAre("music:Audio/Music/MainTheme@0"));

    DataSetup::SettingSoundOn->SetValue(1);
    driver.PlayVoice(voice, true);
    // The log tells the two ways apart: true plays as a single voice, false as an ordinary one.
    // The null clip after them leaves no entry.
    driver.PlayVoice(voice, false);
    driver.PlayVoice(nullptr, false);
    EXPECT_THAT(Take(),
                ElementsAre("voice-single:Audio/Characters/Hitton/Attack", "voice:Audio/Characters/Hitton/Attack"));
}

}  // namespace
}  // namespace sevenfold

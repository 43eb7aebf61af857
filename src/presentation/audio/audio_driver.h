#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "ids/audio_id.h"
#include "presentation/audio/audio_asset.h"

namespace sevenfold {

/// Plays the game's music, sounds and voices by their identifier. It holds back a sound that played moments ago (the
/// repeat guard), lets announcements compete for one slot a frame by priority, resumes each theme where it stopped,
/// honours the music and sound settings, and plays the turn clock's last seconds and the start of a fight by itself.
/// It reads the settings `SettingMusicOn` and `SettingSoundOn` at every play. The static operations do nothing while
/// no driver exists. A component of the root object: its delayed plays and its priority slot are routines, so they run
/// with the frame loop. Main thread only.
class AudioDriver : public engine::Component {
public:
    static constexpr float VOLUME_MUSIC = 0.5f;
    static constexpr float VOLUME_SOUND = 1.0f;
    /// A sound asked for again within this many seconds of game time is dropped.
    static constexpr double DELAY_REPEAT = 0.2;
    /// The same for sounds asked for "rarely".
    static constexpr double DELAY_RARERY = 1.0;
    /// Delayed variants below this many seconds play at once.
    static constexpr float DELAY_VARIANT_NOW = 0.01f;

    using SourceFactory = std::function<std::unique_ptr<engine::AudioSource>(bool loop, float volume)>;

    /// A driver whose sources come from the sound device unless a test gives its own. Call `Initialize` before use.
    explicit AudioDriver(SourceFactory sources = engine::CreateAudioSource);
    ~AudioDriver() override;
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

    /// Makes the sources and the sound table and becomes the driver that the static operations reach.
    AudioDriver& Initialize();
    static AudioDriver* Instance() { return s_instance; }

    static void Sound(AudioID id);
    static void Sound(AudioID id, float delay);
    static void Music(AudioID id);
    static void Variant(AudioID id, int variant, float delay);
    static void Voice(const engine::AudioClipPtr& clip, bool single);

    void PlaySound(AudioID id, bool rarely);
    void PlaySound(AudioID id, float delay);
    void PlayMusic(AudioID id);
    void EnableMusic(bool enable);
    void PlayVariant(AudioID id, int variant, float delay);
    void PlayVoice(const engine::AudioClipPtr& clip, bool single);
    IAudioAsset* GetAudio(AudioID id);
    bool IsPlaySound(AudioID id) const;

    /// Set-up of the sound table: a single sound, a numbered family (prefix + start … prefix + start + count − 1) and
    /// a sound played when an observed value changes.
    void Setup(AudioID id, std::string_view path, int priority);
    void Setup(AudioID id, std::string_view prefix, int start, int count);
    void Setup(AudioID id, std::string_view path, DataValue& value, std::unique_ptr<DataCondition> condition);

    AudioID music_play_id() const { return m_musicPlayId; }
    engine::AudioSource& music_source() { return *m_audioMusic; }
    engine::AudioSource& sound_source() { return *m_audioSound; }
    engine::AudioSource& voice_source() { return *m_audioVoice; }

private:
    static double Now();
    static bool Valid(AudioID id);
    static bool MusicOn();
    static bool SoundOn();
    void AppointPlaySingle(AudioAsset& asset);
    engine::Routine PlaySingleInternal();
    engine::Routine PlaySoundDelayedInternal(AudioID id, float delay);
    engine::Routine PlayVariantDelayedInternal(AudioBundle& bundle, int variant, float delay);
    void PlayOnce(AudioAsset& asset);
    void PlayContinue();
    void StoreMusicPosition();

    static inline AudioDriver* s_instance = nullptr;

    SourceFactory m_sources;
    std::array<std::unique_ptr<IAudioAsset>, static_cast<size_t>(AudioID::MAXVALUE)> m_audioAssets;
    std::unique_ptr<engine::AudioSource> m_audioMusic;
    std::unique_ptr<engine::AudioSource> m_audioSound;
    std::unique_ptr<engine::AudioSource> m_audioVoice;
    AudioID m_musicPlayId = AudioID::NONE;
    AudioAsset* m_audioSingle = nullptr;
};

}  // namespace sevenfold

/*
 * Makes the sources that play through SDL_mixer, or hands the request to a capture when one is
 * open. The looping source shares the mixer's single music stream with others of its kind, and the
 * last to start it owns it; the one-shot source plays on mixer channels. Both also run an
 * AudioTransport, so that their state goes on while the device is closed or the stream belongs to
 * another source.
 */
#include "engine/audio/audio_source.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_capture.h"
#include "engine/audio/audio_device.h"
#include "engine/platform/audio_mixer.h"
#include "engine/platform/audio_transport.h"

namespace engine {
namespace {

constexpr int RESUME_FADE_MS = int(audio_mixer::RESUME_FADE * 1000);

/// The looping source, on the mixer's one music stream.
class MusicSource final : public AudioSource {
public:
    explicit MusicSource(float volume) : m_volume(volume) {}
    ~MusicSource() override { Stop(); }

    void clip(AudioClipPtr clip) override {
        Stop();
        m_clip = std::move(clip);
    }
    const AudioClipPtr& clip() const override { return m_clip; }

    void Play() override {
        if (!m_clip) return;
        // Read before Start overwrites it; anything above 0 means the theme is resumed.
        const double at = m_transport.time();
        m_transport.Start(at);
        if (Mix_Music* music = Stream()) {
            // Set before the music starts, so that its first samples already have this source's
            // level.
            Mix_VolumeMusic(audio_mixer::MixerVolume(m_volume));
            // Resumed in the middle of a note, the music would start with a click: it fades in instead.
            if (at > 0) {
                Mix_FadeInMusicPos(music, -1, RESUME_FADE_MS, at);
            } else {
                Mix_PlayMusic(music, -1);
            }
            // The former owner is not told: its Owns turns false, and its transport, which has run
            // all along, answers from then on.
            s_owner = this;
        }
    }

    void PlayOneShot(const AudioClipPtr&) override {}

    void Stop() override {
        m_transport.Stop();
        // A source that lost the stream must not silence the one that has it. Clearing the owner
        // also keeps the pointer from outliving the source.
        if (s_owner == this) {
            if (AudioDevice::is_open()) Mix_HaltMusic();
            s_owner = nullptr;
        }
    }

    bool playing() const override {
        if (Owns()) return Mix_PlayingMusic() != 0;
        return m_transport.playing();
    }

    double time() const override {
        if (Owns()) {
            // The mixer gives a negative position when it cannot tell, and then the transport
            // answers.
            const double position = Mix_GetMusicPosition(m_clip->decoded().music());
            if (position >= 0) return position;
        }
        return m_transport.time();
    }

    void time(double seconds) override {
        // Sought even when this source is silent, so that the next Play starts from there.
        m_transport.Seek(seconds);
        if (Owns()) Mix_SetMusicPosition(seconds);
    }

    float volume() const override { return m_volume; }
    void volume(float volume) override {
        m_volume = volume;
        if (Owns()) Mix_VolumeMusic(audio_mixer::MixerVolume(volume));
    }

private:
    Mix_Music* Stream() const { return AudioDevice::is_open() && m_clip ? m_clip->decoded().music() : nullptr; }
    // The owner stays set when the device closes, so the device is asked too.
    bool Owns() const { return s_owner == this && AudioDevice::is_open() && m_clip; }

    // The mixer has one music stream; the source that started it last owns it.
    static inline MusicSource* s_owner = nullptr;

    AudioClipPtr m_clip;
    float m_volume;
    AudioTransport m_transport;
};

/// A one-shot source: its own clip on a channel held back for it, one-shots on any free channel.
class ChannelSource final : public AudioSource {
public:
    explicit ChannelSource(float volume) : m_volume(volume), m_channel(NextChannel()) {}
    ~ChannelSource() override { Stop(); }

    void clip(AudioClipPtr clip) override {
        Halt();
        m_transport.Stop();
        m_clip = std::move(clip);
    }
    const AudioClipPtr& clip() const override { return m_clip; }

    void Play() override {
        if (!m_clip) return;
        // Comes first, so the old sound ends even when the clip gives no chunk.
        Halt();
        m_transport.Start(0);
        if (Mix_Chunk* chunk = Chunk(m_clip)) {
            // A source without a held channel passes -1, and the mixer picks a free one that is
            // not reserved.
            const int channel = Mix_PlayChannel(m_channel, chunk, 0);
            // The volume belongs to the channel and may be left from another sound, so it is set
            // after each start.
            if (channel >= 0) Mix_Volume(channel, audio_mixer::MixerVolume(m_volume));
        }
    }

    void PlayOneShot(const AudioClipPtr& clip) override {
        if (!clip) return;
        if (Mix_Chunk* chunk = Chunk(clip)) {
            // With no free channel the mixer returns -1, and the one-shot is dropped.
            const int channel = Mix_PlayChannel(-1, chunk, 0);
            if (channel >= 0) Mix_Volume(channel, audio_mixer::MixerVolume(m_volume));
        }
    }

    void Stop() override {
        Halt();
        m_transport.Stop();
    }

    bool playing() const override {
        if (!m_clip || !m_transport.playing()) return false;
        // With a channel of its own the mixer knows best; otherwise the time played is held
        // against the clip's length.
        if (AudioDevice::is_open() && m_channel >= 0) return Mix_Playing(m_channel) != 0;
        return m_transport.time() < m_clip->length();
    }

    double time() const override { return m_transport.playing() ? m_transport.time() : 0.0; }
    void time(double seconds) override { m_transport.Seek(seconds); }

    float volume() const override { return m_volume; }
    void volume(float volume) override {
        m_volume = volume;
        // The test for -1 matters: the mixer would take it to mean all channels.
        if (AudioDevice::is_open() && m_channel >= 0) Mix_Volume(m_channel, audio_mixer::MixerVolume(volume));
    }

private:
    // The first four sources get channels 0 to 3, which Mix_ReserveChannels keeps from one-shots;
    // later ones get -1.
    static int NextChannel() {
        static int next = 0;
        return next < audio_mixer::RESERVED_CHANNELS ? next++ : -1;
    }
    static Mix_Chunk* Chunk(const AudioClipPtr& clip) {
        return AudioDevice::is_open() ? clip->decoded().chunk() : nullptr;
    }
    void Halt() {
        // To the mixer, halting channel -1 means halting them all, so a source without a channel
        // must stop here.
        if (AudioDevice::is_open() && m_channel >= 0) Mix_HaltChannel(m_channel);
    }

    AudioClipPtr m_clip;
    float m_volume;
    int m_channel;
    AudioTransport m_transport;
};

}  // namespace

std::unique_ptr<AudioSource> CreateAudioSource(bool loop, float volume) {
    // Chosen once, at creation: a source made before a capture opens stays on the device.
    if (AudioCapture* capture = AudioCapture::current()) return capture->CreateSource(loop, volume);
    if (loop) return std::make_unique<MusicSource>(volume);
    return std::make_unique<ChannelSource>(volume);
}

}  // namespace engine

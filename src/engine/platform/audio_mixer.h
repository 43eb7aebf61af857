#pragma once

#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"

namespace engine {

/// The mixer's forms of a clip, made on first use while the device is open and released when it closes: a chunk
/// for one-shot sources, a stream for the looping one.
struct AudioClip::Decoded {
    explicit Decoded(const AudioClip& clip);
    ~Decoded();
    Decoded(const Decoded&) = delete;
    Decoded& operator=(const Decoded&) = delete;

    /// None while the device is closed or when the clip does not decode.
    Mix_Chunk* chunk();
    Mix_Music* music();
    void Release();

private:
    const AudioClip& m_clip;
    Mix_Chunk* m_chunk = nullptr;
    Mix_Music* m_music = nullptr;
    bool m_failed = false;
};

namespace audio_mixer {

/// The device's output: 16-bit samples at this rate, interleaved on this many channels.
inline constexpr int SAMPLE_RATE = 44100;
inline constexpr int OUTPUT_CHANNELS = 2;
/// A 16-bit sample's value at full scale, by which the device and the capture turn samples into levels and back.
inline constexpr float FULL_SCALE = 32768.0f;
/// Channels held back for the sources' own clips, one a source, in order of creation; one-shots take the others.
inline constexpr int RESERVED_CHANNELS = 4;
inline constexpr int CHANNELS = 32;
/// Every sound is mixed this much under its volume, so that the mixer's sum does not clip before the limiter (which
/// makes up the difference) has seen it.
inline constexpr float HEADROOM = 0.5f;
/// A theme resumed in the middle fades in over this many seconds, so that it does not start with a click.
inline constexpr double RESUME_FADE = 0.25;

/// The mixer's volume step for a source's volume 0..1, the headroom included.
int MixerVolume(float volume);

void Register(AudioClip::Decoded* decoded);
void Unregister(AudioClip::Decoded* decoded);
/// Game time in seconds, by which silent sources keep their positions.
double Now();

}  // namespace audio_mixer
}  // namespace engine

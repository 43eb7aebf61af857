#pragma once

#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace engine {

/// The sound device's mix, rendered offline, for play-testing and tests. While a capture is open, every source made
/// by `CreateAudioSource` plays into it instead of the device: it records each play (clip, start, position in the
/// clip, loop, volume, stop) on game time and mixes them afterwards as the device would, with the device's volume
/// steps, its one music stream, its channel count, its fade-in of a resumed theme and its limiter. Only one capture is
/// open at a time; sources made before it stay on the device. Main thread only.
class AudioCapture {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    /// One play of a clip as the mix holds it. `end` is the game time it was stopped, or infinity while it runs
    /// (a one-shot then ends with its clip).
    struct Play {
        std::string path;
        double start = 0;
        double end = std::numeric_limits<double>::infinity();
        /// Seconds into the clip at `start`.
        double offset = 0;
        float volume = 1;
        bool loop = false;
        /// The device fades a theme that resumes mid-way in over this many seconds.
        double fade = 0;
        /// A one-shot on one of the device's free channels (not a source's own channel).
        bool pooled = false;
        /// The clip's length in seconds.
        double length = 0;

        /// When the play falls silent.
        double stop() const { return loop ? end : std::min(end, start + length - offset); }
    };

    AudioCapture();
    ~AudioCapture();
    AudioCapture(const AudioCapture&) = delete;
    AudioCapture& operator=(const AudioCapture&) = delete;

    static AudioCapture* current();

    std::unique_ptr<AudioSource> CreateSource(bool loop, float volume);

    /// Every play so far, in the order the game asked for them.
    const std::vector<Play>& plays() const { return m_plays; }
    /// One-shots that found no free channel, which the device drops.
    int dropped() const { return m_dropped; }

    /// The mix from `from` to `to` seconds of game time: interleaved stereo at full scale 1, as the device plays
    /// it; without `limit`, the sum before the limiter (a peak above 1 shows how far the sounds alone would clip).
    std::vector<float> Mix(double from, double to, bool limit = true) const;

    /// Writes samples from `Mix` as 16-bit PCM, clamped as the device clamps; false when the file cannot be written.
    static bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples);

    // What the capture's sources call. A play starts at `play.start` with the clip's path and length filled in; the
    // index it returns ends it.
    size_t Start(const AudioClipPtr& clip, Play play);
    void End(size_t play, double at);
    bool FreeChannel(double at) const;
    void Drop() { ++m_dropped; }
    /// The index of the play on the music stream, which the next theme takes over.
    size_t& music() { return m_music; }

    static constexpr size_t NONE = std::numeric_limits<size_t>::max();

private:
    /// A clip decoded once for all its plays: interleaved stereo at full scale 1.
    struct Pcm {
        std::string path;
        std::vector<float> samples;
        int rate = SAMPLE_RATE;
        size_t frames() const { return samples.size() / CHANNELS; }
    };
    const Pcm& Decode(const AudioClip& clip);

    std::vector<Play> m_plays;
    std::vector<const Pcm*> m_pcm;
    std::vector<std::unique_ptr<Pcm>> m_decoded;
    size_t m_music = NONE;
    int m_dropped = 0;
};

}  // namespace engine

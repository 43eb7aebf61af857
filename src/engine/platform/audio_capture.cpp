/*
 * Stands in for the sound device: the sources made here make no sound but record plays, each with
 * a start in game time, an offset, a volume and an end. Start decodes the clip and appends to
 * m_pcm and m_plays together, so that one index serves both lists and is the handle a source keeps
 * to End its play. Mix later renders a span of game time from these lists, and WriteWav stores
 * such samples as 16-bit PCM. Sources hold a reference to the capture and use it when they are
 * destroyed, so it must outlive them.
 */
#include "engine/audio/audio_capture.h"

#include <SDL_mixer.h>

// The library holds the decoder; only its declarations are wanted here.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/audio/audio_limiter.h"
#include "engine/core/log.h"
#include "engine/platform/audio_mixer.h"
#include "engine/platform/audio_transport.h"

namespace engine {
namespace {

// The capture mixes as the device plays.
static_assert(AudioCapture::SAMPLE_RATE == audio_mixer::SAMPLE_RATE);
static_assert(AudioCapture::CHANNELS == audio_mixer::OUTPUT_CHANNELS);

// 32 - 4 = 28 one-shots can sound at once.
constexpr int POOLED_CHANNELS = audio_mixer::CHANNELS - audio_mixer::RESERVED_CHANNELS;

// Not owned: the constructor and destructor of the capture set and clear it.
AudioCapture* s_current = nullptr;

/// The device's volume step (it mixes at 0..128 under the headroom, not at any float), at the level it plays after
/// the limiter has made up the headroom.
float DeviceVolume(float volume) {
    // A volume of 0.3 is step 19 (0.3 * 0.5 * 128 = 19.2), which plays at 19 / 128 / 0.5 = 0.297.
    return float(audio_mixer::MixerVolume(volume)) / MIX_MAX_VOLUME / audio_mixer::HEADROOM;
}

/// The looping source: like the device's, it plays on the one music stream, which the last theme started takes.
class CaptureMusic final : public AudioSource {
public:
    CaptureMusic(AudioCapture& capture, float volume) : m_capture(capture), m_volume(volume) {}
    // Without this the looping play would have no end and would sound to the end of every later
    // mix.
    ~CaptureMusic() override { Stop(); }

    void clip(AudioClipPtr clip) override {
        // Ends the old clip's play and sets the position back to 0, so the new clip begins at its
        // start.
        Stop();
        m_clip = std::move(clip);
    }
    const AudioClipPtr& clip() const override { return m_clip; }

    void Play() override {
        if (!m_clip) return;
        // Read before Start overwrites it: a playing source goes on from where it stands, a
        // stopped one from 0 or from where it was sought.
        const double at = m_transport.time();
        m_transport.Start(at);
        Restart(at, at > 0 ? audio_mixer::RESUME_FADE : 0);
    }
    void PlayOneShot(const AudioClipPtr&) override {}
    void Stop() override {
        m_transport.Stop();
        // A source that lost the stream has had its play ended by the one that took it, and must
        // not end its successor's.
        if (Owns()) {
            m_capture.End(m_play, audio_mixer::Now());
            m_capture.music() = AudioCapture::NONE;
        }
        m_play = AudioCapture::NONE;
    }

    bool playing() const override { return m_transport.playing(); }
    double time() const override { return m_transport.time(); }
    void time(double seconds) override {
        m_transport.Seek(seconds);
        // A recorded play has one fixed offset, so a seek ends it and starts another at the same
        // moment.
        if (Owns()) Restart(seconds, 0);
    }

    float volume() const override { return m_volume; }
    void volume(float volume) override {
        m_volume = volume;
        // The stream's volume changes at once, where it stands.
        if (Owns()) Restart(m_transport.time(), 0);
    }

private:
    // Another source's Restart overwrites the capture's handle, which makes this one stale. The
    // first test is needed because both handles are NONE when nothing plays.
    bool Owns() const { return m_play != AudioCapture::NONE && m_capture.music() == m_play; }

    void Restart(double at, double fade) {
        const double now = audio_mixer::Now();
        // Whoever holds the stream, this source included, is ended at the very time the new play
        // starts, so the two neither overlap nor leave a gap.
        if (m_capture.music() != AudioCapture::NONE) m_capture.End(m_capture.music(), now);
        m_play = m_capture.Start(m_clip, {.start = now, .offset = at, .volume = m_volume, .loop = true, .fade = fade});
        m_capture.music() = m_play;
    }

    AudioCapture& m_capture;
    AudioClipPtr m_clip;
    float m_volume;
    AudioTransport m_transport;
    size_t m_play = AudioCapture::NONE;
};

/// A one-shot source: its own clip on a channel of its own, one-shots on any free channel, dropped when none is.
class CaptureChannel final : public AudioSource {
public:
    CaptureChannel(AudioCapture& capture, float volume) : m_capture(capture), m_volume(volume) {}
    ~CaptureChannel() override { Stop(); }

    void clip(AudioClipPtr clip) override {
        Halt();
        m_transport.Stop();
        m_clip = std::move(clip);
    }
    const AudioClipPtr& clip() const override { return m_clip; }

    void Play() override {
        if (!m_clip) return;
        // The source's own channel holds one play, so playing again cuts the one before.
        Halt();
        m_transport.Start(0);
        m_play = m_capture.Start(m_clip, {.start = audio_mixer::Now(), .volume = m_volume});
    }

    void PlayOneShot(const AudioClipPtr& clip) override {
        if (!clip) return;
        const double now = audio_mixer::Now();
        // Asked before the play is recorded; with 28 pooled plays sounding, the one-shot starts no
        // play. The pooled mark below is what FreeChannel counts.
        if (!m_capture.FreeChannel(now)) return m_capture.Drop();
        m_capture.Start(clip, {.start = now, .volume = m_volume, .pooled = true});
    }

    void Stop() override {
        Halt();
        m_transport.Stop();
    }

    // The transport runs on past the end of the clip, so the length decides: a clip of 2 s counts
    // as finished once the transport reads 2 s.
    bool playing() const override { return m_clip && m_transport.playing() && m_transport.time() < m_clip->length(); }
    double time() const override { return m_transport.playing() ? m_transport.time() : 0.0; }
    void time(double seconds) override { m_transport.Seek(seconds); }

    float volume() const override { return m_volume; }
    void volume(float volume) override {
        m_volume = volume;
        // The own channel's volume changes at once; one-shots keep the volume they started with.
        if (m_play == AudioCapture::NONE || !playing()) return;
        // The play is split to change its volume: at 1.2 s into the clip the old play ends now and
        // a new one starts now at offset 1.2.
        const double position = m_transport.time();
        Halt();
        m_play = m_capture.Start(m_clip, {.start = audio_mixer::Now(), .offset = position, .volume = m_volume});
    }

private:
    // Leaves the transport alone, so that the volume can change without losing the position;
    // callers that really stop also stop the transport.
    void Halt() {
        if (m_play != AudioCapture::NONE) m_capture.End(m_play, audio_mixer::Now());
        m_play = AudioCapture::NONE;
    }

    AudioCapture& m_capture;
    AudioClipPtr m_clip;
    float m_volume;
    AudioTransport m_transport;
    size_t m_play = AudioCapture::NONE;
};

// Writes the lowest byte first: 44100 (0xAC44) in 4 bytes is 44 AC 00 00.
void WriteLe(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xff));
}

}  // namespace

AudioCapture::AudioCapture() {
    if (s_current != nullptr) LogError("A sound capture is already open");
    s_current = this;
}

AudioCapture::~AudioCapture() {
    // A newer capture may have taken the place, and closing this one must not remove it.
    if (s_current == this) s_current = nullptr;
}

AudioCapture* AudioCapture::current() { return s_current; }

std::unique_ptr<AudioSource> AudioCapture::CreateSource(bool loop, float volume) {
    if (loop) return std::make_unique<CaptureMusic>(*this, volume);
    return std::make_unique<CaptureChannel>(*this, volume);
}

const AudioCapture::Pcm& AudioCapture::Decode(const AudioClip& clip) {
    // Clips are matched by path, so clips with the same path share the samples decoded first.
    for (const auto& pcm : m_decoded) {
        if (pcm->path == clip.path()) return *pcm;
    }
    // Held by pointer because m_pcm keeps the address of the Pcm, which must not move when this
    // vector grows.
    auto& pcm = *m_decoded.emplace_back(std::make_unique<Pcm>());
    pcm.path = clip.path();
    int channels = 0;
    short* output = nullptr;
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(clip.data().data()),
                                                int(clip.data().size()), &channels, &pcm.rate, &output);
    // The failed entry stays in the list without samples, so the error is logged once and Mix
    // passes over its plays.
    if (frames < 0 || output == nullptr || channels < 1) {
        LogError("Cannot decode {}", clip.path());
        std::free(output);
        return pcm;
    }
    // The device plays a mono clip on both sides at full level, and the first two channels of any other.
    pcm.samples.resize(size_t(frames) * CHANNELS);
    for (size_t frame = 0; frame < size_t(frames); ++frame) {
        const short* in = output + frame * size_t(channels);
        pcm.samples[frame * CHANNELS] = float(in[0]) / audio_mixer::FULL_SCALE;
        pcm.samples[frame * CHANNELS + 1] = float(in[channels > 1 ? 1 : 0]) / audio_mixer::FULL_SCALE;
    }
    std::free(output);
    return pcm;
}

// The clip must not be null. The volume comes in as the source's and is stored as the level the
// device would play.
size_t AudioCapture::Start(const AudioClipPtr& clip, Play play) {
    play.path = clip->path();
    play.length = clip->length();
    play.volume = DeviceVolume(play.volume);
    m_pcm.push_back(&Decode(*clip));
    m_plays.push_back(std::move(play));
    return m_plays.size() - 1;
}

void AudioCapture::End(size_t play, double at) {
    // The earlier end wins, so ending a play again later cannot lengthen it; an index past the
    // list is ignored.
    if (play < m_plays.size()) m_plays[play].end = std::min(m_plays[play].end, at);
}

bool AudioCapture::FreeChannel(double at) const {
    const auto busy = std::count_if(m_plays.begin(), m_plays.end(), [at](const Play& play) {
        // The end is exclusive: a play that stops exactly at this time has already given its
        // channel back.
        return play.pooled && play.start <= at && at < play.stop();
    });
    return busy < POOLED_CHANNELS;
}

std::vector<float> AudioCapture::Mix(double from, double to, bool limit) const {
    // Both ends are rounded on the same time line, not the duration, so adjoining spans meet
    // exactly: 0 to 0.5 and 0.5 to 1 share the border at frame 22050. A span that runs backwards
    // gives no samples.
    const auto first = int64_t(std::llround(from * SAMPLE_RATE));
    const int64_t frames = std::max<int64_t>(0, std::llround(to * SAMPLE_RATE) - first);
    std::vector<float> out(size_t(frames) * CHANNELS, 0.0f);
    for (size_t index = 0; index < m_plays.size(); ++index) {
        const Play& play = m_plays[index];
        const Pcm& pcm = *m_pcm[index];
        const size_t length = pcm.frames();
        // Clips that did not decode end here, which also keeps the loop below from taking a
        // remainder by zero.
        if (length == 0) continue;
        // Counted from the first frame of the span, and negative for a play that began before it:
        // started at 1.5 s in a span from 2 s, it begins at -22050.
        const int64_t begin = std::llround(play.start * SAMPLE_RATE) - first;
        const double stop = play.stop();
        // An endless play cannot be rounded to a frame, so it runs to the end of the span.
        const int64_t end = std::isinf(stop) ? frames : std::llround(stop * SAMPLE_RATE) - first;
        const double step = double(pcm.rate) / SAMPLE_RATE;
        const double fadeFrames = play.fade * SAMPLE_RATE;
        for (int64_t frame = std::max<int64_t>(begin, 0); frame < std::min(end, frames); ++frame) {
            const double since = double(frame - begin);
            // Worked out from the play's start for each frame, so the result does not depend on
            // where the span begins. At a rate of 22050 the step is 0.5: with offset 1 s, frame 3
            // reads 22050 + 1.5, cut to 22051.
            auto at = size_t(play.offset * pcm.rate + since * step);
            if (play.loop) {
                at %= length;
            } else if (at >= length) {
                break;
            }
            float gain = play.volume;
            // A fade of 0.25 s covers 11025 frames, rising from silence; a fade of 0 never gets
            // here, so nothing is divided by zero.
            if (since < fadeFrames) gain *= float(since / fadeFrames);
            out[size_t(frame) * CHANNELS] += gain * pcm.samples[at * CHANNELS];
            out[size_t(frame) * CHANNELS + 1] += gain * pcm.samples[at * CHANNELS + 1];
        }
    }
    // The limiter is new for each call, so no gain carries over from one span to the next. Without
    // it the sum may pass 1.
    if (limit) AudioLimiter(SAMPLE_RATE).Process(out, CHANNELS);
    return out;
}

bool AudioCapture::WriteWav(const std::filesystem::path& file, const std::vector<float>& samples) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    constexpr int BYTES = 2;
    const auto data = uint32_t(samples.size() * BYTES);
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, then the samples.
    WriteLe(out, 36 + data, 4);
    out.write("WAVEfmt ", 8);
    WriteLe(out, 16, 4);
    WriteLe(out, 1, 2);  // PCM
    WriteLe(out, CHANNELS, 2);
    WriteLe(out, SAMPLE_RATE, 4);
    // Bytes a second, 44100 * 2 * 2 = 176400; then come the bytes of one frame, 4, and the bits of
    // one sample, 16.
    WriteLe(out, SAMPLE_RATE * CHANNELS * BYTES, 4);
    WriteLe(out, CHANNELS * BYTES, 2);
    WriteLe(out, 8 * BYTES, 2);
    out.write("data", 4);
    WriteLe(out, data, 4);
    for (float sample : samples) {
        // A sample of 1.0 scales to 32768, one more than 16 bits hold, and would wrap to the
        // lowest value if it were not clamped.
        const auto value = int16_t(std::clamp(std::lround(sample * audio_mixer::FULL_SCALE), -32768L, 32767L));
        WriteLe(out, uint16_t(value), BYTES);
    }
    return bool(out);
}

}  // namespace engine

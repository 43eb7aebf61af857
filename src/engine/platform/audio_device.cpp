/*
 * Opens and closes the SDL_mixer output and keeps the one state behind it: whether it is open,
 * which decoded clips are registered, and the limiter. Sounds enter the mixer at half volume
 * through MixerVolume, and PostMix brings their sum back up and limits it. Closing goes in a fixed
 * order: playback stops, the decoded forms are released, then the mixer shuts down.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/audio/audio_limiter.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/platform/audio_mixer.h"

namespace engine {
namespace {

constexpr int BUFFER_FRAMES = 1024;
// Counted in samples, so 256 stereo frames; it must stay a multiple of the channel count, or a
// frame would be split between two calls of the limiter.
constexpr size_t POST_MIX_SLICE = 512;

struct Device {
    bool open = false;
    std::vector<AudioClip::Decoded*> decoded;
    AudioLimiter limiter{audio_mixer::SAMPLE_RATE};
};

// Made on first use, so clips can register before the device is ever opened.
Device& TheDevice() {
    static Device device;
    return device;
}

// On the mixer's thread: the mix, made under its volumes by the headroom, comes back up through the limiter.
void PostMix(void*, Uint8* stream, int length) {
    auto* samples = reinterpret_cast<Sint16*>(stream);
    const size_t count = size_t(length) / sizeof(Sint16);
    std::array<float, POST_MIX_SLICE> slice{};
    for (size_t start = 0; start < count; start += POST_MIX_SLICE) {
        const size_t size = std::min(POST_MIX_SLICE, count - start);
        // A sample of 8192 becomes 8192 / 32768 / 0.5 = 0.5.
        for (size_t i = 0; i < size; ++i)
            slice[i] = float(samples[start + i]) / audio_mixer::FULL_SCALE / audio_mixer::HEADROOM;
        TheDevice().limiter.Process(std::span(slice.data(), size), audio_mixer::OUTPUT_CHANNELS);
        for (size_t i = 0; i < size; ++i) {
            samples[start + i] = Sint16(std::clamp(std::lround(slice[i] * audio_mixer::FULL_SCALE), -32768L, 32767L));
        }
    }
}

}  // namespace

bool AudioDevice::Open() {
    Device& device = TheDevice();
    if (device.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning("No sound: {}", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(audio_mixer::SAMPLE_RATE, AUDIO_S16SYS, audio_mixer::OUTPUT_CHANNELS, BUFFER_FRAMES) != 0) {
        LogWarning("No sound: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(audio_mixer::CHANNELS);
    Mix_ReserveChannels(audio_mixer::RESERVED_CHANNELS);
    // Replaced before the hook is set, since from then on the mixer's thread uses it; no gain is
    // left from an earlier opening.
    device.limiter = AudioLimiter(audio_mixer::SAMPLE_RATE);
    Mix_SetPostMix(PostMix, nullptr);
    device.open = true;
    return true;
}

void AudioDevice::Close() {
    Device& device = TheDevice();
    if (!device.open) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    // Chunks and streams must be freed while the mixer is still open. The clips stay registered
    // for the next opening.
    for (AudioClip::Decoded* decoded : device.decoded) decoded->Release();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device.open = false;
}

bool AudioDevice::is_open() { return TheDevice().open; }

namespace audio_mixer {

void Register(AudioClip::Decoded* decoded) { TheDevice().decoded.push_back(decoded); }

void Unregister(AudioClip::Decoded* decoded) { std::erase(TheDevice().decoded, decoded); }

// A volume of 0.8 gives 0.8 * 0.5 * 128 = 51.2, so step 51; full volume gives 64.
int MixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * HEADROOM * MIX_MAX_VOLUME)); }

// Without a host the time stands still at 0.
double Now() { return Host::exists() ? Host::current().clock().time() : 0.0; }

}  // namespace audio_mixer
}  // namespace engine

#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/platform/audio_mixer.h"

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;

struct Device {
    bool open = false;
    std::vector<AudioClip::Decoded*> decoded;
};

Device& TheDevice() {
    static Device device;
    return device;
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
    if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_FRAMES) != 0) {
        LogWarning("No sound: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(audio_mixer::CHANNELS);
    Mix_ReserveChannels(audio_mixer::RESERVED_CHANNELS);
    device.open = true;
    return true;
}

void AudioDevice::Close() {
    Device& device = TheDevice();
    if (!device.open) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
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

double Now() { return Host::exists() ? Host::current().clock().time() : 0.0; }

}  // namespace audio_mixer
}  // namespace engine

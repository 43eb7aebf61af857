/*
 * Loads a sound's bytes from the resources, measures them as Ogg Vorbis and decodes them for the
 * mixer only when a source first asks. The clip keeps the compressed bytes and owns a Decoded,
 * which reads them through a reference and registers itself with the device. That lets the closing
 * device release the mixer's objects while the clip lives on; the next request after reopening
 * decodes again.
 */
#include "engine/audio/audio_clip.h"

// The library holds the decoder; only its declarations are wanted here.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <optional>

#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/platform/audio_mixer.h"

namespace engine {
namespace {

/// The length of an Ogg Vorbis file in seconds, or none when it is not one.
std::optional<double> VorbisLength(const std::string& data) {
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(data.data()),
                                                static_cast<int>(data.size()), &error, nullptr);
    if (vorbis == nullptr) return std::nullopt;
    const double length = stb_vorbis_stream_length_in_seconds(vorbis);
    stb_vorbis_close(vorbis);
    return length;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
    auto data = Resources::Load(path);
    if (!data) return nullptr;
    const auto length = VorbisLength(*data);
    if (!length) {
        LogError("Not a sound: {}", path);
        return nullptr;
    }
    return std::shared_ptr<const AudioClip>(new AudioClip(std::string(path), std::move(*data), *length));
}

// Decoded takes a clip still under construction, which works because its constructor stores the
// reference and registers but reads nothing.
AudioClip::AudioClip(std::string path, std::string data, double length)
    : m_path(std::move(path)), m_data(std::move(data)), m_length(length), m_decoded(std::make_unique<Decoded>(*this)) {}

AudioClip::~AudioClip() = default;

AudioClip::Decoded::Decoded(const AudioClip& clip) : m_clip(clip) { audio_mixer::Register(this); }

AudioClip::Decoded::~Decoded() {
    // When the device closed first, both pointers are already null and no mixer function is
    // called.
    Release();
    audio_mixer::Unregister(this);
}

Mix_Chunk* AudioClip::Decoded::chunk() {
    // A failure is remembered so that it is not tried and logged at each request. Chunk and stream
    // share the mark, and Release clears it.
    if (m_chunk == nullptr && !m_failed && AudioDevice::is_open()) {
        SDL_RWops* memory = SDL_RWFromConstMem(m_clip.data().data(), static_cast<int>(m_clip.data().size()));
        // The 1 hands the memory handle to the mixer, which closes it even when loading fails.
        m_chunk = Mix_LoadWAV_RW(memory, 1);
        if (m_chunk == nullptr) {
            LogError("Cannot decode {}: {}", m_clip.path(), Mix_GetError());
            m_failed = true;
        }
    }
    return m_chunk;
}

Mix_Music* AudioClip::Decoded::music() {
    if (m_music == nullptr && !m_failed && AudioDevice::is_open()) {
        // The stream reads the clip's own bytes, which live as long as the clip.
        SDL_RWops* memory = SDL_RWFromConstMem(m_clip.data().data(), static_cast<int>(m_clip.data().size()));
        m_music = Mix_LoadMUSType_RW(memory, MUS_OGG, 1);
        if (m_music == nullptr) {
            LogError("Cannot decode {}: {}", m_clip.path(), Mix_GetError());
            m_failed = true;
        }
    }
    return m_music;
}

void AudioClip::Decoded::Release() {
    if (m_chunk != nullptr) Mix_FreeChunk(m_chunk);
    if (m_music != nullptr) Mix_FreeMusic(m_music);
    m_chunk = nullptr;
    m_music = nullptr;
    m_failed = false;
}

}  // namespace engine

#pragma once

#include "engine/platform/audio_mixer.h"

namespace engine {

/// The playing state that every kind of source keeps, on the device or in a capture: the position runs with game
/// time from where the clip was started or sought, so a silent source still knows where it stands.
class AudioTransport {
public:
    void Start(double at) {
        m_playing = true;
        m_started = audio_mixer::Now();
        m_offset = at;
    }
    void Stop() {
        m_playing = false;
        m_offset = 0;
    }
    double time() const { return m_playing ? m_offset + (audio_mixer::Now() - m_started) : m_offset; }
    void Seek(double at) {
        m_offset = at;
        m_started = audio_mixer::Now();
    }
    bool playing() const { return m_playing; }

private:
    bool m_playing = false;
    double m_started = 0;
    double m_offset = 0;
};

}  // namespace engine

#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/host.h"
#include "meta/values.h"
#include "presentation/audio/audio_driver.h"

namespace sevenfold::testing {

/// Music and sound on, as a player who never touched the settings has them.
inline void SettingsOn() {
    DataSetup::SettingMusicOn->SetValue(1);
    DataSetup::SettingSoundOn->SetValue(1);
}

/// What the sources were asked to play, in order: "sound:PATH", "voice:PATH", "voice-single:PATH",
/// "music:PATH@SECONDS".
using PlayLog = std::vector<std::string>;

/// A source that writes each play to the log and keeps its position with game time.
class RecordingSource : public engine::AudioSource {
public:
    RecordingSource(PlayLog& log, std::string name, float volume)
        : m_log(log), m_name(std::move(name)), m_volume(volume) {}

    void clip(engine::AudioClipPtr clip) override {
        Stop();
        m_clip = std::move(clip);
    }
    const engine::AudioClipPtr& clip() const override { return m_clip; }
    void Play() override {
        m_playing = true;
        m_started = Now();
        const std::string at = m_name == "music" ? "@" + std::to_string(std::lround(m_offset)) : "";
        m_log.push_back(m_name + (m_name == "voice" ? "-single:" : ":") + m_clip->path() + at);
    }
    void PlayOneShot(const engine::AudioClipPtr& clip) override { m_log.push_back(m_name + ":" + clip->path()); }
    void Stop() override {
        m_playing = false;
        m_offset = 0;
    }
    bool playing() const override { return m_playing; }
    double time() const override { return m_playing ? m_offset + Now() - m_started : m_offset; }
    void time(double seconds) override {
        m_offset = seconds;
        m_started = Now();
    }
    float volume() const override { return m_volume; }
    void volume(float volume) override { m_volume = volume; }

private:
    static double Now() { return engine::Host::current().clock().time(); }

    PlayLog& m_log;
    std::string m_name;
    float m_volume;
    engine::AudioClipPtr m_clip;
    bool m_playing = false;
    double m_started = 0;
    double m_offset = 0;
};

inline engine::Host::Settings TestHost() {
    return {.clock = engine::Clock(std::chrono::system_clock::time_point{}, date::locate_zone("UTC")),
            .seed = 7,
            .profile = std::filesystem::path(::testing::TempDir()) / "audio-profile"};
}

}  // namespace sevenfold::testing

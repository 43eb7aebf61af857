/*
 * Turns requests by identifier into plays on three sources: music, sounds and voices. The static
 * calls forward to the driver that last ran Initialize, which must come before any play because it
 * makes the sources and fills the table. A sound passes the setting, the repeat guard and, if it
 * has a priority, a slot decided on the next frame. Music keeps one current identifier, even while
 * switched off, and saves each theme's position before leaving it.
 */
#include "presentation/audio/audio_driver.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/host.h"
#include "meta/values.h"
#include "presentation/audio/audio_setup.h"

namespace sevenfold {

AudioDriver::AudioDriver(SourceFactory sources) : m_sources(std::move(sources)) {}

AudioDriver::~AudioDriver() {
    // Only the registered driver clears the pointer, so destroying an older one leaves a newer one
    // reachable.
    if (s_instance == this) s_instance = nullptr;
}

AudioDriver& AudioDriver::Initialize() {
    m_audioMusic = m_sources(true, VOLUME_MUSIC);
    m_audioSound = m_sources(false, VOLUME_SOUND);
    m_audioVoice = m_sources(false, VOLUME_SOUND);
    m_audioSingle = nullptr;
    m_musicPlayId = AudioID::NONE;
    for (auto& asset : m_audioAssets) asset.reset();
    // The sources must exist by now: an event's Setup dereferences m_audioSound and keeps a
    // reference to it. For the same reason the old entries were dropped once that source was
    // replaced.
    AudioSetup::Initialize(*this);
    s_instance = this;
    return *this;
}

void AudioDriver::Sound(AudioID id) {
    if (s_instance) s_instance->PlaySound(id, false);
}

void AudioDriver::Sound(AudioID id, float delay) {
    if (s_instance) s_instance->PlaySound(id, delay);
}

void AudioDriver::Music(AudioID id) {
    if (s_instance) s_instance->PlayMusic(id);
}

void AudioDriver::Variant(AudioID id, int variant, float delay) {
    if (s_instance) s_instance->PlayVariant(id, variant, delay);
}

void AudioDriver::Voice(const engine::AudioClipPtr& clip, bool single) {
    if (s_instance) s_instance->PlayVoice(clip, single);
}

double AudioDriver::Now() { return engine::Host::current().clock().time(); }

// MAXVALUE is the table's size, so it is excluded; the last usable index is one below it.
bool AudioDriver::Valid(AudioID id) { return id >= AudioID{0} && id < AudioID::MAXVALUE; }

bool AudioDriver::MusicOn() { return DataSetup::SettingMusicOn->GetValueAsInteger() > 0; }

bool AudioDriver::SoundOn() { return DataSetup::SettingSoundOn->GetValueAsInteger() > 0; }

bool AudioDriver::IsPlaySound(AudioID id) const { return Valid(id) && SoundOn(); }

IAudioAsset* AudioDriver::GetAudio(AudioID id) {
    return Valid(id) ? m_audioAssets[static_cast<size_t>(id)].get() : nullptr;
}

void AudioDriver::PlaySound(AudioID id, bool rarely) {
    if (!IsPlaySound(id)) return;
    IAudioAsset* entry = GetAudio(id);
    // For a family this picks the member, so the guard below holds that member back, not the family.
    AudioAsset* asset = entry ? entry->GetAudio() : nullptr;
    if (asset == nullptr) return;
    // A sound played at 10.0 is dropped at 10.1 and plays again at 10.3; asked for rarely, it
    // waits until 11.0.
    if (Now() - asset->timeLast < (rarely ? DELAY_RARERY : DELAY_REPEAT)) return;
    // timeLast is left alone here and set when the slot plays, so an announcement that loses is
    // not held back by the guard next time.
    if (asset->priority > 0) return AppointPlaySingle(*asset);
    asset->timeLast = Now();
    PlayOnce(*asset);
}

void AudioDriver::PlaySound(AudioID id, float delay) {
    if (!IsPlaySound(id)) return;
    // The limit is the smallest positive normal float, so zero and negative delays play at once.
    if (delay < std::numeric_limits<float>::min()) return PlaySound(id, false);
    StartRoutine(PlaySoundDelayedInternal(id, delay));
}

void AudioDriver::PlayVariant(AudioID id, int variant, float delay) {
    if (!IsPlaySound(id)) return;
    auto* bundle = dynamic_cast<AudioBundle*>(GetAudio(id));
    // Only a numbered family has variants; a single sound asked for this way stays silent.
    if (bundle == nullptr) return;
    if (delay < DELAY_VARIANT_NOW) {
        // Variants neither read nor set timeLast, so quick successive steps are all heard.
        if (AudioAsset* asset = bundle->GetAudio(variant)) PlayOnce(*asset);
        return;
    }
    StartRoutine(PlayVariantDelayedInternal(*bundle, variant, delay));
}

void AudioDriver::PlayVoice(const engine::AudioClipPtr& clip, bool single) {
    if (!SoundOn() || !clip) return;
    if (single) {
        m_audioVoice->clip(clip);
        m_audioVoice->Play();
    } else {
        m_audioVoice->PlayOneShot(clip);
    }
}

void AudioDriver::AppointPlaySingle(AudioAsset& asset) {
    if (m_audioSingle == nullptr) {
        m_audioSingle = &asset;
        // Only the first contender of a frame starts the routine; later ones just replace the
        // pointer. Priorities 1, 3 and 2 in one frame give a single play, of 3.
        StartRoutine(PlaySingleInternal());
    } else if (asset.priority >= m_audioSingle->priority) {
        // A tie goes to the later sound.
        m_audioSingle = &asset;
    }
}

engine::Routine AudioDriver::PlaySingleInternal() {
    co_await engine::NextFrame();
    // Emptying the slot lets the next announcement open a new round.
    if (AudioAsset* asset = std::exchange(m_audioSingle, nullptr)) {
        asset->timeLast = Now();
        PlayOnce(*asset);
    }
}

engine::Routine AudioDriver::PlaySoundDelayedInternal(AudioID id, float delay) {
    co_await engine::Seconds(delay);
    // The gate and the guard apply now, when the sound falls due.
    PlaySound(id, false);
}

engine::Routine AudioDriver::PlayVariantDelayedInternal(AudioBundle& bundle, int variant, float delay) {
    co_await engine::Seconds(delay);
    // Sound switched off while the variant waited stays off.
    if (!SoundOn()) co_return;
    if (AudioAsset* asset = bundle.GetAudio(variant)) PlayOnce(*asset);
}

void AudioDriver::PlayOnce(AudioAsset& asset) {
    if (const auto& clip = asset.clip()) m_audioSound->PlayOneShot(clip);
}

void AudioDriver::PlayMusic(AudioID id) {
    if (id == m_musicPlayId) return;
    // Must run before the identifier changes, or the old theme's position would be saved under the
    // new one.
    StoreMusicPosition();
    m_musicPlayId = id;
    // The result jingles open with their fanfare: one resumed where the last result left it would start mid-phrase,
    // so every result starts its jingle from the top. Switching music off and on during a result still resumes it.
    if (id == AudioID::MUSIC_THEME_WIN || id == AudioID::MUSIC_THEME_LOST) {
        if (auto* jingle = dynamic_cast<AudioAsset*>(GetAudio(id))) jingle->SetTimeStop(0);
    }
    if (MusicOn()) PlayContinue();
}

void AudioDriver::EnableMusic(bool enable) {
    if (enable) return PlayContinue();
    // Must precede Stop, since nothing is stored once the source is no longer playing.
    StoreMusicPosition();
    m_audioMusic->Stop();
}

void AudioDriver::StoreMusicPosition() {
    // With music off, the current theme may never have reached the source, whose time would then
    // belong to another theme.
    if (m_musicPlayId == AudioID::NONE || !m_audioMusic->playing()) return;
    if (auto* theme = dynamic_cast<AudioAsset*>(GetAudio(m_musicPlayId))) theme->SetTimeStop(m_audioMusic->time());
}

void AudioDriver::PlayContinue() {
    auto* theme = dynamic_cast<AudioAsset*>(GetAudio(m_musicPlayId));
    if (theme == nullptr) return;
    const auto& clip = theme->clip();
    if (!clip) {
        // Otherwise the previous theme would play on under the new identifier.
        m_audioMusic->Stop();
        return;
    }
    m_audioMusic->clip(clip);
    m_audioMusic->time(theme->timeStop);
    m_audioMusic->Play();
}

void AudioDriver::Setup(AudioID id, std::string_view path, int priority) {
    if (!Valid(id)) return;
    m_audioAssets[static_cast<size_t>(id)] = std::make_unique<AudioAsset>(std::string(path), priority);
}

void AudioDriver::Setup(AudioID id, std::string_view prefix, int start, int count) {
    if (!Valid(id)) return;
    std::vector<AudioAsset> members;
    // A negative count would become a huge size; as 0 it gives an empty family, which plays
    // nothing.
    members.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int number = start; number < start + count; ++number) {
        // Start 1 and count 3 give the suffixes 1, 2 and 3. Members keep priority 0, so a family
        // never enters the priority slot.
        members.emplace_back(std::string(prefix) + std::to_string(number));
    }
    m_audioAssets[static_cast<size_t>(id)] = std::make_unique<AudioBundle>(std::move(members));
}

void AudioDriver::Setup(AudioID id, std::string_view path, DataValue& value, std::unique_ptr<DataCondition> condition) {
    if (!Valid(id)) return;
    m_audioAssets[static_cast<size_t>(id)] =
        std::make_unique<AudioEvent>(std::string(path), *m_audioSound, value, std::move(condition));
}

}  // namespace sevenfold

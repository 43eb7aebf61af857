/*
 * Loads clips on first use, picks members of a family and keeps resume points for music; an
 * AudioEvent plays straight on its source, past the driver's repeat guard and priority slot.
 */
#include "presentation/audio/audio_asset.h"

#include <algorithm>
#include <cmath>

#include "engine/core/host.h"
#include "meta/values.h"

namespace sevenfold {

AudioAsset::AudioAsset(std::string resname, int priority) : priority(priority), m_resname(std::move(resname)) {}

const engine::AudioClipPtr& AudioAsset::clip() {
    if (!m_loaded) {
        m_clip = engine::AudioClip::Load(m_resname);
        // Set even when Load yields no clip, so a missing resource is looked up once and not at
        // every play.
        m_loaded = true;
    }
    return m_clip;
}

void AudioAsset::SetTimeStop(double position) {
    const double length = clip() ? m_clip->length() : 0.0;
    if (length <= 0) {
        timeStop = 0;
        return;
    }
    // In a 60-second clip, position 130 becomes 10, while exactly 60 stays 60.
    if (position > length) position = std::fmod(position, length);
    timeStop = std::clamp(position, 0.0, length);
}

AudioAsset* AudioBundle::GetAudio() {
    if (m_assets.empty()) return nullptr;
    return &m_assets[engine::Host::current().random().Range(0, size())];
}

AudioAsset* AudioBundle::GetAudio(int index) {
    if (m_assets.empty()) return nullptr;
    return &m_assets[std::clamp(index, 0, size() - 1)];
}

AudioEvent::AudioEvent(std::string resname, engine::AudioSource& player, DataValue& value,
                       std::unique_ptr<DataCondition> condition)
    : AudioAsset(std::move(resname)), m_player(player), m_dataCondition(std::move(condition)) {
    value.Subscribe(*this);
}

void AudioEvent::OnDataChanged(DataValue& value) {
    if (DataSetup::SettingSoundOn->GetValueAsInteger() <= 0) return;
    // Without a condition, each notification passes.
    if (m_dataCondition && !m_dataCondition->IsTrue(value, -1)) return;
    timeLast = engine::Host::current().clock().time();
    if (clip()) m_player.PlayOneShot(clip());
}

}  // namespace sevenfold

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/values/data_condition.h"
#include "data/values/data_value.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace sevenfold {

class AudioAsset;

/// An entry of the sound table: it names the asset to play now.
class IAudioAsset {
public:
    virtual ~IAudioAsset() = default;
    /// The asset to play now; none when there is nothing to play.
    virtual AudioAsset* GetAudio() = 0;
};

/// One sound: its clip (loaded on first use and kept), when it last played, where its music stopped, its priority.
class AudioAsset : public IAudioAsset {
public:
    /// So far back that the first play is never held back by the repeat guard.
    static constexpr double NEVER = -2147483648.0;

    explicit AudioAsset(std::string resname, int priority = 0);

    AudioAsset* GetAudio() override { return this; }

    /// None when the resource is missing; then the asset stays silent.
    const engine::AudioClipPtr& clip();
    const std::string& resname() const { return m_resname; }

    /// Keeps a music source's position as this theme's resume point, wrapped into the clip's length.
    void SetTimeStop(double position);

    double timeLast = NEVER;
    double timeStop = 0;
    int priority = 0;

private:
    std::string m_resname;
    engine::AudioClipPtr m_clip;
    bool m_loaded = false;
};

/// A family of sounds of which each play takes one at random, so that a cascade does not repeat one clip.
class AudioBundle : public IAudioAsset {
public:
    explicit AudioBundle(std::vector<AudioAsset> assets) : m_assets(std::move(assets)) {}

    AudioAsset* GetAudio() override;
    /// The member at `index`, clamped to the family; none for an empty one.
    AudioAsset* GetAudio(int index);
    int size() const { return static_cast<int>(m_assets.size()); }

private:
    std::vector<AudioAsset> m_assets;
};

/// A sound that plays by itself on a source whenever an observed value notifies a change and the condition holds for
/// the new value (always when there is no condition), while sound is on. No repeat guard applies.
class AudioEvent : public AudioAsset, public IDataObserver {
public:
    AudioEvent(std::string resname, engine::AudioSource& player, DataValue& value,
               std::unique_ptr<DataCondition> condition);

    void OnDataChanged(DataValue& value) override;

private:
    engine::AudioSource& m_player;
    std::unique_ptr<DataCondition> m_dataCondition;
};

}  // namespace sevenfold

#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "ids/audio_id.h"
#include "ids/effect_id.h"
#include "presentation/effects/visual_effect.h"

namespace engine {
class Object;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace sevenfold {

class AudioDriver;

/// Makes and replays the instances of one effect: loads its template once, keeps every instance it made and hands
/// out the first that no longer plays, plays the effect's sound and aims at a fixed scene object when it has one.
class EffectProducer {
public:
    EffectProducer(std::string path, engine::Object& root, EffectBehavior behavior);

    EffectProducer& SetTarget(std::string_view path);
    void SetSound(AudioID soundId, AudioDriver* audioDriver);
    void WarmUp();

    VisualEffect* GetEffectInstance();
    VisualEffect* EmitEffect(glm::vec3 pos);
    VisualEffect* EmitEffect(glm::vec3 src, glm::vec3 dst);
    VisualEffect* EmitEffect(const engine::Transform* anchor, glm::vec3 dst);
    VisualEffect* EmitEffect(glm::vec3 pos, int variant);
    VisualEffect* EmitEffect(glm::vec3 pos, int variant, uint32_t argb);

    const std::string& path() const { return m_path; }
    EffectBehavior behavior() const { return m_behavior; }
    const std::vector<VisualEffect*>& instances() const { return m_instances; }

private:
    VisualEffect* CreateEffectInstance();
    void PlayEffectSound(const VisualEffect* effect) const;

    std::string m_path;
    engine::Object* m_root;
    EffectBehavior m_behavior;
    engine::Object* m_template = nullptr;
    std::vector<VisualEffect*> m_instances;
    engine::Object* m_target = nullptr;
    AudioID m_soundId = AudioID::NONE;
    AudioDriver* m_audio = nullptr;
};

/// The one service through which the game starts visual effects, by identifier. It lives on the root object for
/// the whole process; its instances sit under the object "Effects". An identifier without a producer starts
/// nothing and gives none. The table of effects is declared by `EffectSetup`.
class EffectDriver final : public engine::Component {
public:
    EffectDriver() = default;
    EffectDriver(const EffectDriver&) = delete;
    EffectDriver& operator=(const EffectDriver&) = delete;

    /// Creates "Effects" beside the driver's object and declares the table; `audioDriver` plays the sounds.
    EffectDriver& Initialize(AudioDriver* audioDriver);

    EffectProducer& DeclareEffect(EffectId id, std::string path, EffectBehavior behavior, AudioID soundId);
    void DeclareEmbedded(EffectId id, std::string_view path);
    void StartEmbedded(EffectId id);
    EffectProducer* GetProducer(EffectId id) const;

    VisualEffect* StartEffect(EffectId id, glm::vec3 pos);
    VisualEffect* StartEffect(EffectId id, glm::vec3 src, glm::vec3 dst);
    VisualEffect* StartEffect(EffectId id, const engine::Transform* anchor, glm::vec3 dst);
    VisualEffect* StartEffect(EffectId id, glm::vec3 pos, int variant);
    VisualEffect* StartEffect(EffectId id, glm::vec3 pos, int variant, uint32_t argb);
    void StartEffectDelayed(EffectId id, glm::vec3 pos, float delay);

    engine::Object* root() const { return m_root; }

private:
    engine::Routine DelayedEffect(EffectId id, glm::vec3 pos, float delay);

    engine::Object* m_root = nullptr;
    std::array<std::unique_ptr<EffectProducer>, static_cast<size_t>(EffectId::MaxValue)> m_Producers;
    AudioDriver* m_audioDriver = nullptr;
    std::map<EffectId, engine::ParticleSystem*> m_Embedded;
};

/// The table of effects: each identifier's template, motion kind and sound, and the fixed targets of the charges
/// and the tutorial's skill pointer.
struct EffectSetup {
    static void Initialize(EffectDriver& driver);
};

/// The name of an identifier, for log lines.
std::string_view EffectName(EffectId id);

}  // namespace sevenfold

/*
 * Starts visual effects by identifier and reuses their instances. A start call finds the
 * identifier's producer, takes an idle instance or makes one, plays it and then its sound.
 * Initialize has to run before anything is declared, because producers keep the root object it
 * creates and the audio driver it stores. Embedded effects take another path: they are particle
 * systems already in the scene, kept in a map and played directly, with no producer or sound.
 */
#include "presentation/effects/effect_driver.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "presentation/audio/audio_driver.h"

namespace sevenfold {

// --- EffectProducer ---------------------------------------------------------------------------------------------

EffectProducer::EffectProducer(std::string path, engine::Object& root, EffectBehavior behavior)
    : m_path(std::move(path)), m_root(&root), m_behavior(behavior) {}

// The path is resolved once and the pointer kept, so the object has to outlive the producer. A
// miss is logged and clears any earlier target; the effect then plays at the given position alone.
EffectProducer& EffectProducer::SetTarget(std::string_view path) {
    m_target = m_root->scene().Find(path);
    if (!m_target) engine::LogError("EffectProducer target not found: {}", path);
    return *this;
}

void EffectProducer::SetSound(AudioID soundId, AudioDriver* audioDriver) {
    m_soundId = soundId;
    m_audio = audioDriver;
}

void EffectProducer::WarmUp() {
    // A failed load leaves the pointer null, so the next new instance tries the file again.
    if (!m_template) m_template = engine::SceneFile::Template(m_root->scene(), m_path);
}

VisualEffect* EffectProducer::GetEffectInstance() {
    // The pool grows only when every instance is busy: with three playing, the next request makes
    // a fourth. Nothing is reserved by being handed out, so a caller should play the instance
    // before asking for another.
    for (VisualEffect* instance : m_instances) {
        if (!instance->isPlaying()) return instance;
    }
    return CreateEffectInstance();
}

VisualEffect* EffectProducer::CreateEffectInstance() {
    WarmUp();
    // An effect whose template cannot be read still gets an (empty) instance, so callers that wait on it go on.
    engine::Object& object =
        m_template ? m_root->scene().Instantiate(*m_template, m_root) : m_root->CreateChild(std::string(m_path));
    VisualEffect& motion = AddEffectMotion(object, m_behavior);
    // Runs once per instance, at creation. Replays skip it, so a motion has to reset its flight
    // state in Play.
    motion.Initialize();
    m_instances.push_back(&motion);
    return &motion;
}

VisualEffect* EffectProducer::EmitEffect(glm::vec3 pos) {
    VisualEffect* effect = GetEffectInstance();
    // A fixed target turns this one-point start into a flight from pos to wherever the target is
    // now. The other overloads ignore it.
    if (m_target) {
        effect->Play(pos, m_target->transform().position());
    } else {
        effect->Play(pos);
    }
    PlayEffectSound(effect);
    return effect;
}

VisualEffect* EffectProducer::EmitEffect(glm::vec3 src, glm::vec3 dst) {
    VisualEffect* effect = GetEffectInstance();
    effect->Play(src, dst);
    PlayEffectSound(effect);
    return effect;
}

VisualEffect* EffectProducer::EmitEffect(const engine::Transform* anchor, glm::vec3 dst) {
    VisualEffect* effect = GetEffectInstance();
    effect->Play(anchor, dst);
    PlayEffectSound(effect);
    return effect;
}

VisualEffect* EffectProducer::EmitEffect(glm::vec3 pos, int variant) {
    VisualEffect* effect = GetEffectInstance();
    effect->SetVariation(variant);
    effect->Play(pos);
    PlayEffectSound(effect);
    return effect;
}

VisualEffect* EffectProducer::EmitEffect(glm::vec3 pos, int variant, uint32_t argb) {
    VisualEffect* effect = GetEffectInstance();
    effect->SetVariation(variant);
    effect->SetOverlay(argb);
    effect->Play(pos);
    PlayEffectSound(effect);
    return effect;
}

void EffectProducer::PlayEffectSound(const VisualEffect* effect) const {
    if (!m_audio || m_soundId == AudioID::NONE || !effect) return;
    const float delay = effect->delayStart();
    // The smallest positive normal float, not the most negative one, so this branch takes delays
    // of zero or less. RiseToTarget reports 0.2 and goes to the other branch, which keeps its
    // sound in step with the movement.
    if (delay < std::numeric_limits<float>::min()) {
        m_audio->PlaySound(m_soundId, false);
    } else {
        m_audio->PlaySound(m_soundId, delay);
    }
}

// --- EffectDriver -----------------------------------------------------------------------------------------------

EffectDriver& EffectDriver::Initialize(AudioDriver* audioDriver) {
    // Set before EffectSetup runs, since DeclareEffect dereferences the root and passes the audio
    // driver on while the table is being filled.
    m_root = &scene().CreateObject("Effects");
    m_audioDriver = audioDriver;
    for (auto& producer : m_Producers) producer.reset();
    m_Embedded.clear();
    EffectSetup::Initialize(*this);
    return *this;
}

EffectProducer& EffectDriver::DeclareEffect(EffectId id, std::string path, EffectBehavior behavior, AudioID soundId) {
    auto& slot = m_Producers[static_cast<size_t>(id)];
    // Declaring an identifier again destroys its former producer, so references returned earlier
    // end there, as they do when Initialize runs again.
    slot = std::make_unique<EffectProducer>(std::move(path), *m_root, behavior);
    if (soundId != AudioID::NONE) slot->SetSound(soundId, m_audioDriver);
    return *slot;
}

void EffectDriver::DeclareEmbedded(EffectId id, std::string_view path) {
    engine::Object* found = scene().Find(path);
    if (!found) {
        engine::LogError("DeclareEmbedded target not found: {}", path);
        return;
    }
    auto* system = found->GetComponentInChildren<engine::ParticleSystem>(true);
    if (!system) {
        engine::LogError("DeclareEmbedded ParticleSystem not found: {}", path);
        return;
    }
    // Keeps the system from starting when its object wakes; it waits for StartEmbedded instead.
    system->play_on_awake = false;
    m_Embedded[id] = system;
}

void EffectDriver::StartEmbedded(EffectId id) {
    const auto found = m_Embedded.find(id);
    if (found == m_Embedded.end()) {
        engine::LogError("StartEmbedded effect not found: {}", EffectName(id));
        return;
    }
    found->second->Play();
}

EffectProducer* EffectDriver::GetProducer(EffectId id) const {
    const auto index = static_cast<size_t>(id);
    // Zero and anything past the last listed identifier give null; a negative value becomes huge
    // in the cast and fails the upper test. An identifier in range but never declared also gives
    // null, from its empty slot.
    if (index < 1 || index > static_cast<size_t>(EffectId::EmbededCollectGems)) return nullptr;
    return m_Producers[index].get();
}

VisualEffect* EffectDriver::StartEffect(EffectId id, glm::vec3 pos) {
    EffectProducer* producer = GetProducer(id);
    return producer ? producer->EmitEffect(pos) : nullptr;
}

VisualEffect* EffectDriver::StartEffect(EffectId id, glm::vec3 src, glm::vec3 dst) {
    EffectProducer* producer = GetProducer(id);
    return producer ? producer->EmitEffect(src, dst) : nullptr;
}

VisualEffect* EffectDriver::StartEffect(EffectId id, const engine::Transform* anchor, glm::vec3 dst) {
    EffectProducer* producer = GetProducer(id);
    return producer ? producer->EmitEffect(anchor, dst) : nullptr;
}

VisualEffect* EffectDriver::StartEffect(EffectId id, glm::vec3 pos, int variant) {
    EffectProducer* producer = GetProducer(id);
    return producer ? producer->EmitEffect(pos, variant) : nullptr;
}

VisualEffect* EffectDriver::StartEffect(EffectId id, glm::vec3 pos, int variant, uint32_t argb) {
    EffectProducer* producer = GetProducer(id);
    return producer ? producer->EmitEffect(pos, variant, argb) : nullptr;
}

void EffectDriver::StartEffectDelayed(EffectId id, glm::vec3 pos, float delay) {
    // An identifier without a producer is dropped here, before a routine is started for it.
    if (GetProducer(id)) StartRoutine(DelayedEffect(id, pos, delay));
}

engine::Routine EffectDriver::DelayedEffect(EffectId id, glm::vec3 pos, float delay) {
    co_await engine::Seconds(delay);
    // The producer is looked up again after the wait, because the table may have been rebuilt
    // meanwhile and a pointer taken earlier would dangle.
    if (EffectProducer* producer = GetProducer(id)) producer->EmitEffect(pos);
}

}  // namespace sevenfold

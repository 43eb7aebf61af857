/*
 * Holds what the motion kinds of an effect have in common: finding its particle systems, showing
 * and stopping it, and passing a variant or tint to the parts on its object. Initialize must run
 * first, since ParticlesPlaying and Simulate work on the list it fills. An effect is shown by
 * activating its object and stopped by deactivating it, with m_isPlaying changed alongside.
 */
#include "presentation/effects/visual_effect.h"

#include "engine/maths/color.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "presentation/effects/effect_motions.h"
#include "presentation/effects/effect_parts.h"
#include "presentation/effects/message_label.h"

namespace sevenfold {

void VisualEffect::Initialize() {
    m_systems.clear();
    object().GetComponentsInChildren(m_systems, true);
    // The first system found stands for the whole effect in particles(); it is null when there are
    // none.
    m_particles = m_systems.empty() ? nullptr : m_systems.front();
    m_isPlaying = false;
    object().SetActive(false);
}

void VisualEffect::Stop() {
    object().SetActive(false);
    m_isPlaying = false;
}

void VisualEffect::SetVariation(int variant) {
    if (!m_variate) m_variate = object().GetComponentInChildren<EffectVariate>(true);
    if (m_variate) m_variate->SetVariant(variant);
    if (!m_labelsFound) {
        // The flag is needed because an empty list is a valid result; without it, an effect with
        // no labels would be searched again on each call.
        m_labelsFound = true;
        object().GetComponentsInChildren(m_labels, true);
    }
    for (MessageLabel* label : m_labels) label->SetVariant(variant);
}

void VisualEffect::SetOverlay(uint32_t argb) {
    if (!m_overlay) m_overlay = object().GetComponentInChildren<EffectColorize>(true);
    if (m_overlay) m_overlay->SetColor(engine::Color::FromArgb(argb));
}

void VisualEffect::Play(const engine::Transform* anchor, glm::vec3 dst) {
    // The anchor's position is read once, here; a null anchor means the world origin.
    Play(anchor ? anchor->position() : glm::vec3(0), dst);
}

void VisualEffect::ShowAt(glm::vec3 pos) {
    // Placed before it is activated, so that the particles start at the new position and not at
    // the last one.
    transform().position(pos);
    // A replayed instance starts its particles afresh even when it was never switched off.
    if (object().active_self()) object().SetActive(false);
    object().SetActive(true);
    m_isPlaying = true;
}

bool VisualEffect::ParticlesPlaying() const {
    for (const engine::ParticleSystem* system : m_systems) {
        if (system->isPlaying()) return true;
    }
    return false;
}

void VisualEffect::Simulate(float seconds) {
    for (engine::ParticleSystem* system : m_systems) {
        if (system->object().active_in_hierarchy()) system->Simulate(seconds);
    }
}

VisualEffect& AddEffectMotion(engine::Object& object, EffectBehavior behavior) {
    switch (behavior) {
        case EffectBehavior::OneShot: return object.AddComponent<EffectShot>();
        case EffectBehavior::OneShotBounded: return object.AddComponent<EffectShotBounded>();
        case EffectBehavior::OneShotOriented: return object.AddComponent<EffectShotOriented>();
        case EffectBehavior::OneShotTarget: return object.AddComponent<EffectShotAtTarget>();
        case EffectBehavior::RiseToTarget: return object.AddComponent<RiseToTarget>();
        case EffectBehavior::SlidingOnce: return object.AddComponent<SlidingOnce>();
        case EffectBehavior::SlidingCycle: return object.AddComponent<SlidingCycle>();
        case EffectBehavior::ThrowToTarget: return object.AddComponent<ThrowToTarget>();
        case EffectBehavior::MiddlePoint: return object.AddComponent<EffectShotMiddlePoint>();
        case EffectBehavior::ZigzagToTarget: return object.AddComponent<ZigzagToTarget>();
        case EffectBehavior::CurveToTarget: return object.AddComponent<CurveToTarget>();
        case EffectBehavior::MoveToTarget: return object.AddComponent<MoveToTarget>();
        case EffectBehavior::FallToTarget: return object.AddComponent<FallToTarget>();
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new kind lacks a case.
    return object.AddComponent<EffectShot>();
}

}  // namespace sevenfold

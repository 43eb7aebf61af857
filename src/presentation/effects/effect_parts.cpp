/*
 * Tunes and steers the particle system that sits on the same object. One component picks a frame
 * and a colour by number, one sets a start colour given by its caller, and one rewrites particle
 * positions in LateUpdate to lead them to a target. The first two look the system up again while
 * their pointer is null, so their setters also work before Awake. The Register functions tie
 * property names to the fields they fill.
 */
#include "presentation/effects/effect_parts.h"

#include <algorithm>

#include "engine/maths/maths.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component_types.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"
#include "engine/scene/property_text.h"

namespace sevenfold {

void EffectVariate::Awake() { m_emitter = GetComponent<engine::ParticleSystem>(); }

void EffectVariate::SetVariant(int variant) {
    // m_variant starts at -1, so the first call with 0 or more always goes through.
    if (variant == m_variant) return;
    m_variant = variant;
    Validate();
}

void EffectVariate::Validate() {
    if (!m_emitter) m_emitter = GetComponent<engine::ParticleSystem>();
    if (!m_emitter) return;
    if (!Frames.empty()) {
        // With three frames, variant 7 takes index 2 and -1 takes index 0. The check for an empty
        // list keeps the upper bound from becoming -1.
        m_emitter->frame = Frames[static_cast<size_t>(std::clamp(m_variant, 0, static_cast<int>(Frames.size()) - 1))];
    }
    if (!Colors.empty()) {
        m_emitter->color = Colors[static_cast<size_t>(std::clamp(m_variant, 0, static_cast<int>(Colors.size()) - 1))];
    }
}

void EffectVariate::Register() {
    engine::ComponentTypes::Register<EffectVariate>("EffectVariate")
        .Property("frames",
                  [](EffectVariate& v, std::string_view text) {
                      v.Frames.clear();
                      for (const std::string& word : engine::property_text::Words(text)) {
                          const auto value = engine::property_text::Int(word);
                          // A word that does not parse ends the reading; the values before it stay
                          // in the list.
                          if (!value) return false;
                          v.Frames.push_back(*value);
                      }
                      return true;
                  })
        .Property("colors",
                  [](EffectVariate& v, std::string_view text) {
                      v.Colors.clear();
                      for (const std::string& word : engine::property_text::Words(text)) {
                          const auto value = engine::property_text::ColorValue(word);
                          if (!value) return false;
                          v.Colors.push_back(*value);
                      }
                      return true;
                  })
        .Property("variant", &EffectVariate::Variant);
}

void EffectColorize::Awake() { m_emitter = GetComponent<engine::ParticleSystem>(); }

void EffectColorize::SetColor(engine::Color color) {
    color.a = 1;
    if (color.r == m_color.r && color.g == m_color.g && color.b == m_color.b && color.a == m_color.a) return;
    m_color = color;
    if (!m_emitter) m_emitter = GetComponent<engine::ParticleSystem>();
    if (!m_emitter) return;
    // Moves a channel toward 1 by the share `lighten`: 0.2 with 0.5 becomes 0.2 + 0.8 * 0.5 = 0.6.
    const auto light = [this](float channel) { return channel + (1 - channel) * lighten; };
    m_emitter->color = {light(color.r), light(color.g), light(color.b), 1};
}

void EffectColorize::Register() {
    engine::ComponentTypes::Register<EffectColorize>("EffectColorize")
        .Property("overlay", &EffectColorize::Overlay)
        .Property("lighten", &EffectColorize::lighten);
}

void ParticlesToTarget::Start() { m_ps = GetComponent<engine::ParticleSystem>(); }

void ParticlesToTarget::LateUpdate() {
    if (!m_ps || !m_Target || !m_ps->isPlaying()) return;
    const glm::vec3 p = transform().position();
    const glm::vec3 q = m_Target->transform().position();
    for (engine::Particle& particle : m_ps->particles()) {
        // The share of its life the particle has spent, from 0 at birth to 1 at death.
        const float a = 1.0f - particle.remaining / particle.lifetime;
        // Halfway through its life a particle has covered half the way in x but only an eighth in
        // y; z is the target's from the start.
        const glm::vec3 world{engine::LerpUnclamped(p.x, q.x, a), engine::LerpUnclamped(p.y, q.y, a * a * a), q.z};
        // A local system keeps positions in its object's space, so the world point is converted
        // first.
        particle.position = m_ps->local ? transform().InverseTransformPoint(world) : world;
    }
}

void ParticlesToTarget::Remap(const engine::CopyMap& map) { map.Remap(m_Target); }

void ParticlesToTarget::Register() {
    engine::ComponentTypes::Register<ParticlesToTarget>("ParticlesToTarget")
        .Reference("target", &ParticlesToTarget::m_Target);
}

}  // namespace sevenfold

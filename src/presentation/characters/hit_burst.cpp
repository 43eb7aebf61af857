#include "presentation/characters/hit_burst.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "meta/setup/heroes_setup.h"
#include "meta/setup/titans_setup.h"
#include "presentation/characters/character_body.h"

namespace sevenfold {

namespace {

struct SkillBurst {
    AbilityType skill;
    std::string_view burst;
};

// What lands when a blow lands: each skill has the burst that tells what it does to the board.
// clang-format off
constexpr std::array<SkillBurst, 14> SKILL_BURSTS{{
    {.skill = AbilityType::RemoveItems,   .burst = "Effects/Hits/Plasma"},
    {.skill = AbilityType::ThrowBomb,     .burst = "Effects/Hits/Fuse"},
    {.skill = AbilityType::Falling,       .burst = "Effects/Hits/Quake"},
    {.skill = AbilityType::RemoveRow,     .burst = "Effects/Hits/Slash"},
    {.skill = AbilityType::Repaint,       .burst = "Effects/Hits/Bloom"},
    {.skill = AbilityType::ConvertRandom, .burst = "Effects/Hits/Echo"},
    {.skill = AbilityType::Replicate,     .burst = "Effects/Hits/Drum"},
    {.skill = AbilityType::RemovePairs,   .burst = "Effects/Hits/Punch"},
    {.skill = AbilityType::AutoMoves,     .burst = "Effects/Hits/Impact"},
    {.skill = AbilityType::RemoveColor,   .burst = "Effects/Hits/Beams"},
    {.skill = AbilityType::ColorLines,    .burst = "Effects/Hits/Thunder"},
    {.skill = AbilityType::LinkColor,     .burst = "Effects/Hits/Fire"},
    {.skill = AbilityType::DropBomb,      .burst = "Effects/Hits/Fuse"},
    {.skill = AbilityType::ReplicateKick, .burst = "Effects/Hits/Quake"},
}};
// clang-format on
constexpr std::string_view PLAIN_BURST = "Effects/Spark";

// How far in front of the character a burst is drawn, in its own units, so that the body never hides it.
constexpr float IN_FRONT = 0.7F;

std::string_view BurstOf(AbilityType skill) {
    for (const SkillBurst& entry : SKILL_BURSTS) {
        if (entry.skill == skill) return entry.burst;
    }
    return PLAIN_BURST;
}

}  // namespace

std::string_view HitBurst::TemplateFor(std::string_view character) {
    for (const auto& hero : DataSetup::HeroesSetup) {
        if (hero.assetchr == character) return BurstOf(hero.skill);
    }
    for (const auto& titan : DataSetup::TitansSetup) {
        if (titan.character == character) return BurstOf(titan.skill);
    }
    return PLAIN_BURST;
}

void HitBurst::Awake() { FindSystems(); }

void HitBurst::FindSystems() {
    if (m_found) return;
    m_found = true;
    object().GetComponentsInChildren(m_systems, true);
    for (engine::ParticleSystem* system : m_systems) system->play_on_awake = false;
}

void HitBurst::Play(glm::vec3 position) {
    FindSystems();
    // A character turned to face the other way throws its burst the other way too.
    float facing = 1;
    float unit = 1;
    if (const engine::Object* owner = object().parent()) {
        if (const auto* body = owner->GetComponent<CharacterBody>()) facing = body->facing < 0 ? -1.0F : 1.0F;
        unit = std::abs(owner->transform().lossy_scale().y);
    }
    transform().local_scale({facing, 1, 1});
    transform().position(position - glm::vec3(0, 0, IN_FRONT * unit));
    for (engine::ParticleSystem* system : m_systems) system->Play();
}

bool HitBurst::isPlaying() const {
    for (const engine::ParticleSystem* system : m_systems) {
        if (system->isPlaying()) return true;
    }
    return false;
}

}  // namespace sevenfold

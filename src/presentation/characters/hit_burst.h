#pragma once

#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace sevenfold {

/// One copy of a character's hit: the particle systems of a burst template, played together at the point of
/// impact and mirrored to the side the character faces. It counts as playing while any of its systems does.
class HitBurst : public engine::Component {
public:
    /// The burst template that fits a character's skill, by the character's resource path: the hero's or titan's
    /// skill decides it; a character that fights no battle gets a plain spark.
    static std::string_view TemplateFor(std::string_view character);

    /// Places the burst at a world point, in front of the character, and starts its systems afresh.
    void Play(glm::vec3 position);
    bool isPlaying() const;

    void Awake() override;

private:
    void FindSystems();

    std::vector<engine::ParticleSystem*> m_systems;
    bool m_found = false;
};

}  // namespace sevenfold

#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace sevenfold {

/// The words on a message banner: a text that grows, shrinks and fades with the banner particle it sits on, so
/// that the two read as one. Its wording is chosen by the effect's variant: `texts` holds one wording per variant
/// (the last serves the rest), and "{n}" in it stands for the variant + 1 (a round's number).
class MessageLabel final : public engine::Component {
public:
    std::vector<std::string> texts;
    engine::Object* source = nullptr;
    /// The label's scale when the banner particle has its start size.
    float scale = 0.01f;

    void SetVariant(int variant);
    void OnEnable() override;
    void LateUpdate() override;
    void Remap(const engine::CopyMap& map) override;
    static void Register();

private:
    void Apply();

    engine::ParticleSystem* m_banner = nullptr;
    engine::Text* m_text = nullptr;
    int m_variant = 0;
    int m_applied = -1;
};

}  // namespace sevenfold

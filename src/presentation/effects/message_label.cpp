/*
 * Keeps a text in step with the first particle of a banner's particle system. Apply writes the
 * wording and does nothing when that variant is already shown, while LateUpdate copies the
 * particle's place, size and alpha. OnEnable runs both, so the label does not wait for the next
 * LateUpdate to match its banner.
 */
#include "presentation/effects/message_label.h"

#include <algorithm>

#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component_types.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"

namespace sevenfold {

void MessageLabel::SetVariant(int variant) {
    m_variant = std::max(variant, 0);
    Apply();
}

void MessageLabel::Apply() {
    if (!m_text) m_text = GetComponent<engine::Text>();
    if (!m_text || texts.empty() || m_applied == m_variant) return;
    m_applied = m_variant;
    std::string wording = texts[static_cast<size_t>(std::min(m_variant, static_cast<int>(texts.size()) - 1))];
    // The number comes from the variant before it is limited to the list: with the single wording
    // "Round {n}", variant 4 shows "Round 5". Only the first "{n}" is replaced; 3 is its length.
    if (const size_t at = wording.find("{n}"); at != std::string::npos) {
        wording.replace(at, 3, std::to_string(m_variant + 1));
    }
    m_text->text(wording);
}

void MessageLabel::OnEnable() {
    Apply();
    if (!m_banner && source) m_banner = source->GetComponent<engine::ParticleSystem>();
    LateUpdate();
}

void MessageLabel::LateUpdate() {
    if (!m_text) m_text = GetComponent<engine::Text>();
    if (!m_text || !m_banner) return;
    engine::Color color = m_text->color();
    float factor = 0;
    if (!m_banner->particles().empty()) {
        const engine::Particle& p = m_banner->particles().front();
        factor = m_banner->SizeFactorOf(p);
        color.a = std::clamp(m_banner->ColorOf(p).a, 0.0f, 1.0f);
        glm::vec3 pos = m_banner->WorldOf(p);
        pos.z -= 0.01f;
        transform().position(pos);
    } else {
        // Without a particle the factor stays 0 too, so the label is both transparent and scaled
        // to nothing.
        color.a = 0;
    }
    m_text->color(color);
    transform().local_scale(glm::vec3(scale * std::max(factor, 0.0f), scale * std::max(factor, 0.0f), 1));
}

void MessageLabel::Remap(const engine::CopyMap& map) { map.Remap(source); }

void MessageLabel::Register() {
    engine::ComponentTypes::Register<MessageLabel>("MessageLabel")
        .Property(
            "texts",
            [](MessageLabel& label, std::string_view text) {
                label.texts.clear();
                size_t start = 0;
                // The `<=` lets a closing bar count: "A|" gives "A" and an empty wording.
                while (start <= text.size()) {
                    const size_t bar = text.find('|', start);
                    label.texts.emplace_back(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
                    if (bar == std::string_view::npos) break;
                    start = bar + 1;
                }
                return true;
            })
        .Property("scale", &MessageLabel::scale)
        .Reference("source", &MessageLabel::source);
}

}  // namespace sevenfold

/*
 * Builds a character from the model named in the scene and keeps it fitted to its object's
 * rectangle. Awake makes it and fits it once; LayoutComplete fits it again when the rectangle's
 * size has changed. Without a model name, or when the model can't be made, m_character stays null
 * and the later calls do nothing.
 */
#include "ui/characters/ui_character_model.h"

#include "engine/canvas/rect_transform.h"
#include "engine/core/log.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "presentation/characters/character_template.h"
#include "ui/characters/ui_character.h"

namespace sevenfold {

void UICharacterModel::Awake() {
    if (m_model.empty()) return;
    m_character = MakeCharacter(scene(), m_model, &object());
    if (!m_character) {
        engine::LogError("No character model {}", m_model);
        return;
    }
    Fit();
}

void UICharacterModel::LayoutComplete() {
    const auto* rect = object().GetComponent<engine::RectTransform>();
    if (!rect || !m_character || rect->rect().size == m_fitSize) return;
    Fit();
}

void UICharacterModel::Fit() {
    // The model is made in its own units and stands in the rectangle's, as the pool's characters stand in theirs.
    const auto* rect = object().GetComponent<engine::RectTransform>();
    if (!rect || !m_character) return;
    const engine::Rect& area = rect->rect();
    // Remembered so that LayoutComplete can skip layouts that leave the size as it was.
    m_fitSize = area.size;
    // A rectangle 380 high gives 380 * 0.9 / 1.9 = 180, so a character of 1.9 units stands 342
    // high and leaves a tenth of the height free above it.
    const float scale = area.height() * UICharacter::SLOT_FILL / UICharacter::MODEL_HEIGHT;
    m_character->transform().local_scale({scale, scale, scale});
    m_character->transform().local_position({area.center().x, area.min().y, 0});
}

void UICharacterModel::Register() {
    engine::ComponentTypes::Register<UICharacterModel>("UICharacterModel")
        .Property("model", &UICharacterModel::m_model);
}

}  // namespace sevenfold

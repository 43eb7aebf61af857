#include "ui/characters/ui_character.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "ui/ui_screen.h"

namespace sevenfold {
namespace {

// The first component below `object` (itself included, inactive ones too) that drives a character.
IActor* FindActor(engine::Object& object) {
    for (size_t i = 0; i < object.component_count(); ++i) {
        if (auto* actor = dynamic_cast<IActor*>(&object.component(i))) return actor;
    }
    for (size_t i = 0; i < object.child_count(); ++i) {
        if (IActor* actor = FindActor(object.child(i))) return actor;
    }
    return nullptr;
}

}  // namespace

void UICharacter::OnInitialize() {
    UIInteractive::OnInitialize();
    m_character.reset();
    m_root = object().child_count() > 0 ? &object().child(0) : nullptr;
    // What the scene left in the slot stands in for the character while the scene is edited.
    if (m_root) {
        for (size_t i = 0; i < m_root->child_count(); ++i) m_root->child(i).Destroy();
    }
    m_rotate = false;
}

UICharacter& UICharacter::SetDataScenario(std::shared_ptr<DataInt> dataValue) {
    m_scenario = std::move(dataValue);
    if (m_scenario) m_scenario->Subscribe(*this);
    return *this;
}

UICharacter& UICharacter::SetFixedScenario(int scenario) {
    // A value of its own that nothing else changes.
    m_scenario = std::make_shared<DataInt>(scenario);
    return *this;
}

UICharacter& UICharacter::SetRotatable(std::string_view pathArea) {
    m_rotate = true;
    m_areaRotate = m_screen ? m_screen->Find(pathArea) : nullptr;
    return *this;
}

void UICharacter::Duplicate(const UIControl& original) {
    UIInteractive::Duplicate(original);
    if (const auto* source = dynamic_cast<const UICharacter*>(&original)) SetDataScenario(source->m_scenario);
}

void UICharacter::ReturnCharacter() {
    if (!m_character) return;
    if (ICharacterPool* pool = ICharacterPool::current()) pool->Recycle(*m_character);
    m_character.reset();
}

void UICharacter::Validate() {
    if (!object().active_in_hierarchy()) return;
    std::string name;
    if (!GetDataString(name) || name.empty()) {
        ReturnCharacter();
        return;
    }
    if (!m_character || m_character->name != name) {
        ReturnCharacter();
        ICharacterPool* pool = ICharacterPool::current();
        if (!pool || !m_root) return;
        CharacterAsset asset = pool->GetAsset(name, *m_root);
        if (!asset.object) return;
        m_character = std::move(asset);
        FitToSlot();
        m_fitPending = true;
    }
    m_character->object->SetActive(true);
    if (m_scenario && m_character->actor) m_character->actor->SetScenario(m_scenario->valueOf());
    if (m_rotate) transform().local_rotation(glm::quat(1, 0, 0, 0));
}

void UICharacter::FitToSlot() {
    // A character is made in model units; the slot is measured in the canvas's. It stands on the slot's bottom edge,
    // as tall as the slot allows. The slot's holder may not be laid out yet, so the place is worked out in the
    // slot's own rectangle and carried over.
    const auto* rect = object().GetComponent<engine::RectTransform>();
    if (!rect || !m_character || !m_character->object) return;
    const engine::Rect& area = rect->rect();
    const glm::vec3 feet = object().transform().TransformPoint({area.center().x, area.min().y, 0});
    const glm::vec3 top = object().transform().TransformPoint({area.center().x, area.max().y, 0});
    const glm::vec3 local = m_root->transform().InverseTransformPoint(feet);
    const float slotHeight = m_root->transform().InverseTransformPoint(top).y - local.y;
    const float scale = slotHeight * SLOT_FILL / MODEL_HEIGHT;
    engine::Transform& placed = m_character->object->transform();
    placed.local_scale({scale, scale, scale});
    placed.local_position({local.x, local.y, 0});
}

void UICharacter::LayoutComplete() {
    // Once laid out, and again only when the slot changes size: a close-up that zooms the holder stays a zoom.
    const auto* rect = object().GetComponent<engine::RectTransform>();
    if (!rect || !m_character || (!m_fitPending && rect->rect().size == m_fitSize)) return;
    m_fitPending = false;
    m_fitSize = rect->rect().size;
    FitToSlot();
}

void UICharacter::OnDisable() { ReturnCharacter(); }

void UICharacter::OnPress(UIInputEvent& event) {
    if (!m_rotate) return;
    m_pressed = m_areaRotate && IsInsideRect(*m_areaRotate, event.posWorld);
    if (!m_pressed) return;
    m_originX = event.screenX;
    m_baseRot = transform().local_euler_angles().y;
}

void UICharacter::OnDrag(UIInputEvent& event) {
    if (!m_rotate || !m_pressed) return;
    const float width = float(scene().screen().width > 0 ? scene().screen().width : 1);
    const float degrees = m_baseRot + float(m_originX - event.screenX) * DEGREES_PER_SCREEN / width;
    transform().local_rotation(engine::Euler({0, degrees, 0}));
}

void UICharacter::Register() { engine::ComponentTypes::Register<UICharacter>("UICharacter"); }

void UIActorPlaced::OnInitialize() {
    m_actor = FindActor(object());
    if (m_actor) m_actor->Initialize();
}

void UIActorPlaced::Validate() {
    if (!object().active_in_hierarchy()) return;
    // A character that the scene builds the first time it is shown is there only from then on.
    if (!m_actor) {
        m_actor = FindActor(object());
        if (m_actor) m_actor->Initialize();
    }
    if (!m_actor) return;
    if (auto* component = dynamic_cast<engine::Component*>(m_actor)) component->object().SetActive(true);
    if (m_dataValue) m_actor->SetScenario(DataInteger(0));
}

void UIActorPlaced::Register() { engine::ComponentTypes::Register<UIActorPlaced>("UIActorPlaced"); }

}  // namespace sevenfold

/*
 * Polls a bar's height each frame until this rectangle's top offset matches it, then suspends
 * itself. Later changes of the bar go unnoticed until the next enabling.
 */
#include "ui/layout/ui_driven_size.h"

#include "engine/maths/maths.h"
#include "engine/scene/component_types.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"

namespace sevenfold {

void UIDrivenSize::OnEnable() {
    SuspendWork(engine::Work::Update, false);
    Apply();
}

void UIDrivenSize::Apply() {
    if (!m_rectTop || !m_rectTop->object().active_in_hierarchy()) return;
    const float height = m_rectTop->rect().height();
    // A height below 1 is taken as not laid out yet, so polling goes on.
    if (height < 1) return;
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    const glm::vec2 top = rect->offset_max();
    // A bar 120 high needs offset -120; one pass writes it and a later one confirms it before
    // stopping.
    if (engine::Approximately(top.y, -height)) {
        SuspendWork(engine::Work::Update, true);
        return;
    }
    rect->offset_max({top.x, -height});
}

void UIDrivenSize::Remap(const engine::CopyMap& map) { map.Remap(m_rectTop); }

void UIDrivenSize::Register() {
    engine::ComponentTypes::Register<UIDrivenSize>("UIDrivenSize")
        .Reference<engine::RectTransform>("top", &UIDrivenSize::m_rectTop);
}

}  // namespace sevenfold

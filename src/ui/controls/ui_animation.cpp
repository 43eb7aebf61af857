/*
 * Holds two controls driven by a data value. UIAnimation plays its object's animation while a
 * condition on the value is true and stops it otherwise; UIRefresher switches its children off and
 * on again when the value is not zero.
 */
#include "ui/controls/ui_animation.h"

#include "engine/scene/component_types.h"
#include "engine/scene/object.h"

namespace sevenfold {

// Leaves the component enabled, which UIAnimation::Validate later reads to know whether there is
// something to stop.
void PlayFromStart(engine::Animation& animation) {
    animation.enabled(false);
    animation.enabled(true);
    animation.Play();
}

void UIAnimation::OnInitialize() {
    m_animation = GetComponent<engine::Animation>();
    // Playing is decided by the condition in Validate, not by the component's being enabled.
    if (m_animation) m_animation->play_automatically = false;
}

void UIAnimation::Validate() {
    if (!m_animation || !m_dataValue || !m_dataCondition || !is_active_and_enabled()) return;
    // Undoes the scale and rotation that an earlier run may have left, whether or not the
    // animation plays now; the position is kept.
    if (m_restore) {
        transform().local_scale(glm::vec3(1));
        transform().local_rotation(glm::quat(1, 0, 0, 0));
    }
    if (m_dataCondition->IsTrue(*m_dataValue, m_dataIndex)) {
        PlayFromStart(*m_animation);
    } else if (m_animation->enabled()) {
        m_animation->Stop();
        m_animation->enabled(false);
    }
}

void UIAnimation::Register() { engine::ComponentTypes::Register<UIAnimation>("UIAnimation"); }

void UIRefresher::Validate() {
    if (!m_dataValue || m_dataValue->GetValueAsInteger() == 0) return;
    for (size_t i = 0; i < object().child_count(); ++i) object().child(i).SetActive(false);
    StartRoutine(Reactivate());
}

// Brings back every child at the end of the frame, including those that were inactive before
// Validate hid them.
engine::Routine UIRefresher::Reactivate() {
    co_await engine::EndOfFrame();
    for (size_t i = 0; i < object().child_count(); ++i) object().child(i).SetActive(true);
}

void UIRefresher::Register() { engine::ComponentTypes::Register<UIRefresher>("UIRefresher"); }

}  // namespace sevenfold

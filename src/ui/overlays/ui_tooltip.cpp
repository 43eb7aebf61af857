/*
 * Runs one text bubble through a single routine held in m_sequence. Initialize() has to come
 * first: it looks up the canvas, the text and the canvas group and leaves the bubble switched off.
 * Show() sets the text, switches the objects on and starts ShowSequence(), which places the bubble
 * while it is transparent, fades it in, holds it, fades it out and ends in Hide(). Placement goes
 * through SetWorldPosition(), whose last step, KeepInside(), pulls the bubble back sideways into
 * the camera's view.
 */
#include "ui/overlays/ui_tooltip.h"

#include <cmath>

#include "engine/maths/maths.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_types.h"
#include "engine/scene/copy_map.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace sevenfold {

void UITooltip::Initialize() {
    engine::Object* parent = object().parent();
    m_canvas = parent ? parent->GetComponent<engine::Canvas>() : nullptr;
    m_canvasGroup = GetComponent<engine::CanvasGroup>();
    m_text = m_rectContent ? m_rectContent->object().GetComponentInChildren<engine::Text>(true) : nullptr;
    if (m_text) m_text->text("");
    object().SetActive(false);
    if (parent) parent->SetActive(false);
    if (m_canvas) m_canvas->enabled(false);
}

// Returns a reference, so the case without a text component needs a static empty string that
// outlives the call.
const std::string& UITooltip::text() const {
    static const std::string none;
    return m_text ? m_text->text() : none;
}

void UITooltip::opacity(float value) {
    if (m_canvasGroup) m_canvasGroup->alpha = value;
}

void UITooltip::Show(glm::vec2 posWorld, std::string_view info) {
    const bool active = object().active_in_hierarchy();
    // The same text on show keeps its place and its running timer, even when posWorld differs.
    if (active && m_text && m_text->text() == info) return;
    if (m_text) m_text->text(info);
    if (active) {
        // Two sequences running at once would both write the opacity, and the older one would hide
        // the new text early.
        StopRoutine(m_sequence);
    } else {
        if (engine::Object* parent = object().parent()) parent->SetActive(true);
        if (m_canvas) m_canvas->enabled(true);
        object().SetActive(true);
    }
    m_sequence = StartRoutine(ShowSequence(posWorld));
}

// Projects the pointer onto the canvas plane. Without a main camera it returns before touching a
// bubble already on show.
void UITooltip::Show(std::string_view info) {
    const auto* camera = engine::OrthographicCamera::main();
    if (!camera) return;
    const float plane = m_canvas ? m_canvas->plane_z : engine::Canvas::DEFAULT_PLANE_Z;
    const glm::vec3 world = camera->ScreenToWorld(scene().pointer().position(), plane);
    Show(glm::vec2(world), info);
}

void UITooltip::Hide() {
    if (!object().active_self()) return;
    StopRoutine(m_sequence);
    object().SetActive(false);
    if (engine::Object* parent = object().parent()) parent->SetActive(false);
    if (m_canvas) m_canvas->enabled(false);
}

engine::Routine UITooltip::ShowSequence(glm::vec2 pos) {
    // Transparent before the first wait, so the bubble is not seen at its former place before
    // SetWorldPosition() moves it.
    opacity(0);
    co_await engine::NextFrame();
    SetWorldPosition(pos);
    float t = 0;
    opacity(0);
    co_await engine::NextFrame();
    for (;;) {
        // With FADE_TIME at 0.3, a t of 0.15 gives an opacity of 0.5.
        t += scene().delta_time();
        if (t >= FADE_TIME) break;
        opacity(t / FADE_TIME);
        co_await engine::NextFrame();
    }
    // Held fully opaque: the last step of the fade stops a frame short of it.
    opacity(1);
    co_await engine::Seconds(HOLD_TIME);
    t = 0;
    for (;;) {
        opacity(engine::Clamp01(1 - t / FADE_TIME));
        co_await engine::NextFrame();
        t += scene().delta_time();
        if (t >= FADE_TIME) break;
    }
    // Hide() stops m_sequence, the routine running here, so it has to be the last step.
    Hide();
}

// Picks the side by the sign of y: above 0 the pivot is the top edge and the bubble hangs below
// the point, otherwise it stands above it. The content is anchored to the opposite edge of its
// parent.
void UITooltip::SetWorldPosition(glm::vec2 pos) {
    const bool up = pos.y > 0;
    const glm::vec2 pivot = up ? glm::vec2(0.5f, 1) : glm::vec2(0.5f, 0);
    if (m_rectPointer) m_rectPointer->pivot(pivot);
    if (m_rectContent) {
        m_rectContent->pivot(pivot);
        const glm::vec2 anchor = up ? glm::vec2(0.5f, 0) : glm::vec2(0.5f, 1);
        m_rectContent->anchor_min(anchor);
        m_rectContent->anchor_max(anchor);
    }
    const glm::vec3 at = transform().position();
    transform().position({pos.x, pos.y, at.z});
    if (m_rectArrow) m_rectArrow->transform().local_scale(pos.y < 0 ? glm::vec3(1) : glm::vec3(1, -1, 1));
    if (m_rectPointer) {
        // Clears the sideways shift that KeepInside() left from an earlier showing.
        m_rectPointer->anchored_position({0, 0});
        m_rectPointer->Place(m_rectPointer->object().parent()->GetComponent<engine::RectTransform>()
                                 ? m_rectPointer->object().parent()->GetComponent<engine::RectTransform>()->rect()
                                 : engine::Rect{});
    }
    if (m_rectContent) {
        m_rectContent->anchored_position({0, 0});
        if (auto* parent = m_rectContent->object().parent()->GetComponent<engine::RectTransform>())
            m_rectContent->Place(parent->rect());
    }
    // KeepInside() reads world corners, so it has to follow the placing above.
    if (m_rectPointer) KeepInside(*m_rectPointer);
    if (m_rectContent) KeepInside(*m_rectContent);
}

void UITooltip::KeepInside(engine::RectTransform& rect) {
    const auto* camera = engine::OrthographicCamera::main();
    if (!camera) return;
    const float half = camera->orthographic_size * camera->aspect();
    glm::vec3 corners[4];
    rect.WorldCorners(corners);
    float shift = 0;
    for (const auto& corner : corners) {
        // Measures from x = 0. With a half width of 10, a corner at 11.5 is 1.5 over, so the shift
        // is 1.5 and the rectangle moves by -1.5.
        const float over = std::abs(corner.x) - half;
        if (over > 0) shift = over * engine::Sign(corner.x);
    }
    if (shift == 0 || !m_rectContent) return;
    const glm::vec3 local = m_rectContent->transform().InverseTransformVector({-shift, 0, 0});
    // Replaces the anchored position instead of adding to it, which relies on SetWorldPosition()
    // having zeroed it.
    rect.anchored_position({local.x, local.y});
    if (auto* parent = rect.object().parent()->GetComponent<engine::RectTransform>()) rect.Place(parent->rect());
}

void UITooltip::Remap(const engine::CopyMap& map) {
    map.Remap(m_rectPointer);
    map.Remap(m_rectContent);
    map.Remap(m_rectArrow);
    map.Remap(m_canvas);
    map.Remap(m_text);
    map.Remap(m_canvasGroup);
}

void UITooltip::Register() {
    engine::ComponentTypes::Register<UITooltip>("UITooltip")
        .Reference<engine::RectTransform>("pointer", &UITooltip::m_rectPointer)
        .Reference<engine::RectTransform>("content", &UITooltip::m_rectContent)
        .Reference<engine::RectTransform>("arrow", &UITooltip::m_rectArrow);
}

}  // namespace sevenfold

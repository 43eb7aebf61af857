/*
 * Moves the content's local y between -shiftDelta(), the top, and +shiftDelta(), the bottom.
 * Enabling the panel asks for one LayoutComplete(), whose Rebuild() sets the first position; until
 * then m_builded holds back input and motion. Press and drag events move the content directly, and
 * a release leaves a velocity to LateUpdate(), which glides, springs back or coasts and suspends
 * itself at rest. Derived scrollers step in through SetInitialPosition(), ClampOffset() and
 * ValidatePosition().
 */
#include "ui/scroll/ui_scroll_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/layout_group.h"
#include "engine/maths/maths.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "ui/controls/ui_container.h"

namespace sevenfold {

void UIScrollPanel::OnInitialize() {
    UIInteractive::OnInitialize();
    m_rectContent = object().child_count() > 0 ? object().child(0).GetComponent<engine::RectTransform>() : nullptr;
    m_builded = false;
    SuspendWork(engine::Work::LayoutComplete, true);
    SuspendWork(engine::Work::LateUpdate, true);
}

float UIScrollPanel::PlannedHeight() const {
    const auto* own = rectTransform();
    if (!own) return 0;
    const float height = ViewHeight();
    const bool stretched = own->anchor_min().y != own->anchor_max().y;
    return stretched ? std::max(height, TALLEST_VIEW) : height;
}

float UIScrollPanel::ViewHeight() const {
    const auto* own = rectTransform();
    return own ? std::max(own->rect().height(), 0.0f) : 0;
}

UIContainer* UIScrollPanel::RowTemplate() {
    UIContainer* first = nullptr;
    for (size_t i = 0; i < object().child_count() && !first; ++i)
        first = object().child(i).GetComponentInChildren<UIContainer>(true);
    return first;
}

bool UIScrollPanel::scrollable() const { return m_rectContent && m_rectContent->size_delta().y > 0; }

// Half the scrolling range. At scale 1 it is half the size delta, so 1000 gives positions from
// -500 to 500.
float UIScrollPanel::shiftDelta() const {
    if (!m_rectContent) return 0;
    return m_rectContent->size_delta().y * (m_rectContent->transform().local_scale().y - 0.5f);
}

float UIScrollPanel::scrollpos() const { return m_rectContent ? m_rectContent->transform().local_position().y : 0; }

// Does not clamp, which is what lets the rubber band and the spring back hold the content beyond
// its ends.
void UIScrollPanel::SetY(float y) {
    if (!m_rectContent) return;
    glm::vec3 at = m_rectContent->transform().local_position();
    at.y = y;
    m_rectContent->transform().local_position(at);
}

// The range may be negative, where std::clamp would be undefined. The minimum is tested first: a
// range of -50 turns y = 0 into 50.
void UIScrollPanel::SetPosition(float y) {
    const float range = shiftDelta();
    // The engine's clamp: below the minimum gives the minimum, else above the maximum gives the maximum.
    SetY(y < -range ? -range : (y > range ? range : y));
}

// Maps 0 to the top and 1 to the bottom: 0.25 with a range of 500 gives -250.
void UIScrollPanel::SetNormalizedPosition(float v) {
    if (scrollable())
        SetPosition((2 * engine::Clamp01(v) - 1) * shiftDelta());
    else
        SetPosition(shiftDelta());
}

void UIScrollPanel::StartGlide(float y) {
    const float range = shiftDelta();
    m_glideTo = y < -range ? -range : (y > range ? range : y);
    // Ends a drag in progress as well: LateUpdate() does nothing while m_pressed is set, and later
    // drag events are ignored until a new press.
    m_pressed = false;
    m_dragging = false;
    m_displace = 0;
    m_velocity = 0;
    m_gliding = true;
    ResumeMotion();
}

void UIScrollPanel::ResumeMotion() {
    // Before the layout is done this does nothing, but Rebuild() calls it again, so a glide asked
    // for in between still starts.
    if (m_builded) SuspendWork(engine::Work::LateUpdate, false);
}

float UIScrollPanel::LocalYOf(const engine::RectTransform& target, bool centered) const {
    const engine::Rect& rect = target.rect();
    const glm::vec2 point = centered ? rect.center() : rect.max();
    const glm::vec3 world = target.transform().TransformPoint({point.x, point.y, 0});
    return m_rectContent ? m_rectContent->transform().InverseTransformPoint(world).y : 0;
}

void UIScrollPanel::SetTargetPosition(const engine::RectTransform& target, bool centered) {
    // At content scale 1, minus the point's local y brings that point to y = 0 in the content's
    // parent, as far as the range allows.
    SetPosition(-LocalYOf(target, centered));
}

void UIScrollPanel::GlideToTarget(const engine::RectTransform& target, bool centered) {
    StartGlide(-LocalYOf(target, centered));
}

// An edge of -1 is the top, 1 the bottom and 0 the middle. The padding is skipped: a range of 500
// and a top padding of 20 give -480.
void UIScrollPanel::SetEdgedPosition(int edge) {
    float padding = 0;
    if (m_rectContent) {
        if (const auto* group = m_rectContent->GetComponent<engine::LayoutGroup>())
            padding = edge < 0 ? group->padding_top() : group->padding_bottom();
    }
    SetY((shiftDelta() - padding) * float(edge));
}

void UIScrollPanel::ResetState() {
    m_pressed = false;
    m_dragging = false;
    m_displace = 0;
}

void UIScrollPanel::OnEnable() {
    UIInteractive::OnEnable();
    SuspendWork(engine::Work::LayoutComplete, false);
    m_pressed = false;
    m_dragging = false;
    m_displace = 0;
    m_velocity = 0;
    m_gliding = false;
    OnShown();
}

void UIScrollPanel::OnDisable() {
    SuspendWork(engine::Work::LayoutComplete, true);
    SuspendWork(engine::Work::LateUpdate, true);
    m_builded = false;
}

void UIScrollPanel::LayoutComplete() {
    // Suspended again at once, so the content is placed once for each enabling and not after later
    // layouts.
    SuspendWork(engine::Work::LayoutComplete, true);
    Rebuild();
}

void UIScrollPanel::Rebuild() {
    m_builded = true;
    SetInitialPosition();
    const float dpi = scene().screen().dpi > 0 ? scene().screen().dpi : engine::Screen::DEFAULT_DPI;
    // A tenth of an inch in pixels, kept within 15 to 50: 160 dpi gives 16, and 96 dpi gives 10,
    // raised to 15.
    DRAG_PIXELS = std::clamp(int(std::lround(dpi * THRESHOLD_INCH)), DRAG_PIXELS_MIN, DRAG_PIXELS_MAX);
    const auto* own = rectTransform();
    DRAG_STRETCH = (own ? own->rect().height() : 0) * STRETCH_RATIO;
    ResumeMotion();
}

float UIScrollPanel::CursorY(const glm::vec3& world) const {
    // Transformed as a vector, so the content's own position stays out of the reading and moving
    // the content does not disturb the next difference.
    return m_rectContent ? m_rectContent->transform().InverseTransformVector(world).y : world.y;
}

void UIScrollPanel::OnPress(UIInputEvent& event) {
    if (!scrollable() || !IsInputActive() || !IsInsideRect(event.posWorld)) return;
    m_cursorY = CursorY(event.posWorld);
    m_pressed = true;
    m_dragging = false;
    // Pressing stops the content where it is, whether it was coasting or gliding.
    m_velocity = 0;
    m_gliding = false;
    m_startY = event.screenY;
    m_displace = 0;
}

void UIScrollPanel::OnDrag(UIInputEvent& event) {
    if (!scrollable() || !m_pressed || !IsInsideRect(event.posWorld)) return;
    const float previous = m_cursorY;
    // Updated even below the threshold, so when dragging starts the content moves by the latest
    // step and does not jump by the whole distance.
    m_cursorY = CursorY(event.posWorld);
    if (m_dragging) {
        event.captured = true;
    } else if (std::abs(event.screenY - m_startY) > DRAG_PIXELS) {
        m_dragging = true;
    } else {
        return;
    }
    DragPosition(m_cursorY - previous);
    ValidatePosition();
    event.scrolled = true;
}

void UIScrollPanel::OnRelease(UIInputEvent& event) {
    if (!scrollable() || !m_pressed) return;
    if (m_dragging) {
        event.captured = IsInsideRect(event.posWorld);
        float a = ClampOffset(CursorY(event.posWorld) - m_cursorY);
        // Adds half of the last drag step if it went the same way: 4 now and 10 before make 9,
        // which over 0.016 s is a velocity of 562.5.
        if (engine::Sign(a) == engine::Sign(m_displace)) a = ClampOffset(a + DISPLACE_CARRY * m_displace);
        const float dt = scene().delta_time();
        // A movement under one unit leaves no inertia, and a zero frame time is kept out of the
        // division.
        m_velocity = std::abs(a) < 1 || dt <= 0 ? 0 : a / dt;
    }
    m_pressed = false;
    m_dragging = false;
    m_displace = 0;
    ResumeMotion();
}

void UIScrollPanel::DragPosition(float offset) {
    const float range = shiftDelta();
    if (range <= 0) return;
    float a = ClampOffset(offset);
    const float y = scrollpos();
    const float overshoot = std::abs(y) - range;
    if (engine::Sign(y) == engine::Sign(a) && overshoot > 0) {
        // The further out, the less the content follows. With DRAG_STRETCH at 100, an overshoot of
        // 25 halves the step and one of 100 stops it.
        a *= std::max(0.0f, 1 - std::sqrt(overshoot / DRAG_STRETCH));
        // Steps in the rubber band add nothing to the release velocity.
        m_displace = 0;
    } else {
        m_displace = a;
    }
    SetY(y + a);
}

void UIScrollPanel::LateUpdate() {
    if (!m_builded || !scrollable() || m_pressed) return;
    const float dt = scene().delta_time();
    const float range = shiftDelta();
    float y = scrollpos();
    // The glide is tested first, so a glide begun beyond an end heads for its own target instead
    // of the nearest end.
    if (m_gliding) {
        y = engine::SmoothDamp(y, m_glideTo, m_velocity, GLIDE_TIME, dt);
        // Low speed is taken as arrival; the content then snaps to the exact target.
        if (std::abs(m_velocity) < VELOCITY_MIN) {
            y = m_glideTo;
            m_gliding = false;
            m_velocity = 0;
        }
        SetY(y);
    } else if (std::abs(y) > range) {
        const float target = engine::Sign(y) * range;
        y = engine::SmoothDamp(y, target, m_velocity, BOUNCE_TIME, dt);
        if (std::abs(m_velocity) < VELOCITY_MIN) {
            m_velocity = 0;
            y = target;
        }
        SetY(y);
    } else if (std::abs(m_velocity) > VELOCITY_MIN) {
        // ShiftPosition() clamps, so inertia stops at an end and does not run into the rubber
        // band.
        ShiftPosition(ClampOffset(m_velocity * dt));
        ValidatePosition();
        // Raising the friction to the frame time makes the decay independent of frame rate: about
        // 12% of the speed is left after 0.5 s and 1.5% after 1 s.
        m_velocity *= std::pow(INERTIA_FRICTION, dt);
        if (std::abs(m_velocity) < VELOCITY_MIN) m_velocity = 0;
    } else {
        // At rest a list costs nothing a frame, until a release or a glide sets it moving.
        SuspendWork(engine::Work::LateUpdate, true);
    }
}

void UIScrollPanel::Register() { engine::ComponentTypes::Register<UIScrollPanel>("UIScrollPanel"); }

}  // namespace sevenfold

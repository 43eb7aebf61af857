#pragma once

#include "engine/canvas/rect_transform.h"
#include "ui/ui_control.h"

namespace sevenfold {

class UIContainer;

/// Scrolls its content (its first child) up and down inside its own rectangle by dragging: a drag threshold so that
/// buttons in the content stay pressable, a rubber band beyond either end, inertia with friction, a spring back and
/// glides to a target. It sees the pointer before the buttons of its screen, and places its content afresh each
/// time it is shown, once that frame's layout is done.
class UIScrollPanel : public UIInteractive {
public:
    static constexpr float THRESHOLD_INCH = 0.1f;
    static constexpr float STRETCH_RATIO = 0.1f;
    static constexpr int DRAG_PIXELS_MIN = 15;
    static constexpr int DRAG_PIXELS_MAX = 50;
    static constexpr float INERTIA_FRICTION = 0.015f;
    static constexpr float VELOCITY_MIN = 0.25f;
    static constexpr float GLIDE_TIME = 0.2f;
    static constexpr float BOUNCE_TIME = 0.1f;
    static constexpr float DISPLACE_CARRY = 0.5f;
    /// The lists make their rows when the interface is declared, before the canvas has laid their views out: a view
    /// that its anchors stretch gets enough for the tallest view a screen can give (canvas units).
    static constexpr float TALLEST_VIEW = 1800.0f;

    UIScrollPanel() = default;
    UIScrollPanel(const UIScrollPanel& other) = default;

    bool scrollable() const;
    float shiftDelta() const;
    float scrollpos() const;
    bool builded() const { return m_builded; }
    float velocity() const { return m_velocity; }
    bool gliding() const { return m_gliding; }
    bool dragging() const { return m_dragging; }
    int dragPixels() const { return DRAG_PIXELS; }
    engine::RectTransform* content() const { return m_rectContent; }

    void SetPosition(float y);
    void ShiftPosition(float offset) { SetPosition(scrollpos() + offset); }
    void SetNormalizedPosition(float v);
    void StartGlide(float y);
    void SetTargetPosition(const engine::RectTransform& target, bool centered);
    void GlideToTarget(const engine::RectTransform& target, bool centered);
    void SetEdgedPosition(int edge);
    void ResetState();

    bool IsInputActive() const override { return is_active_and_enabled() && m_builded; }
    int inputOrder() const override { return -1000; }
    void OnEnable() override;
    void OnDisable() override;
    void LayoutComplete() override;
    void LateUpdate() override;
    static void Register();

protected:
    void OnInitialize() override;
    void OnDataChanged(const DataValue& /*value*/) override {}
    void OnPress(UIInputEvent& event) override;
    void OnDrag(UIInputEvent& event) override;
    void OnRelease(UIInputEvent& event) override;

    virtual void Rebuild();
    /// The height that a list makes its rows for: its view's, or the tallest one while a stretched view is not laid
    /// out yet.
    float PlannedHeight() const;
    /// The view's own height; a view not laid out yet may be inverted, and holds no rows then.
    float ViewHeight() const;
    /// The row that a recycling list clones: the first container within its children, or none.
    UIContainer* RowTemplate();
    virtual void SetInitialPosition() { SetNormalizedPosition(0); }
    virtual float ClampOffset(float offset) const { return offset; }
    virtual void ValidatePosition() {}
    /// Re-indexes the elements of a recycling list when it is shown.
    virtual void OnShown() {}

    /// The pointer's world point in content units, as a direction from the content's origin.
    float CursorY(const glm::vec3& world) const;
    /// The content-local y of a rectangle's centre or top edge.
    float LocalYOf(const engine::RectTransform& target, bool centered) const;
    void SetY(float y);

    int DRAG_PIXELS = DRAG_PIXELS_MIN;
    float DRAG_STRETCH = 0;
    engine::RectTransform* m_rectContent = nullptr;

private:
    void DragPosition(float offset);
    void ResumeMotion();

    float m_cursorY = 0;
    int m_startY = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_builded = false;
    float m_velocity = 0;
    bool m_gliding = false;
    float m_glideTo = 0;
    float m_displace = 0;
};

}  // namespace sevenfold

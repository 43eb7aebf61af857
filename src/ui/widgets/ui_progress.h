#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"

namespace sevenfold {

/// A fill bar in the scene: its fill rectangle runs along its parent (across or up, from either end) by a fraction,
/// never shorter than `MIN_SIZE` unless an empty bar may show; a full bar can light its mark and refill from empty
/// in 0.3 s.
class UIProgress final : public engine::Component, public engine::RectListener {
public:
    static constexpr float MIN_SIZE = 15;
    static constexpr float REFILL_TIME = 0.3f;

    engine::RectTransform* m_FillRect = nullptr;
    engine::Object* m_MarkFull = nullptr;
    bool m_RightToLeft = false;
    bool m_vertical = false;
    bool m_showzero = false;
    bool m_animate = false;

    void SetValue(int numerator, int denominator);
    void SetValue(float value);
    float value() const { return m_Value; }
    bool full() const { return m_full; }

    void OnRectSizeChanged() override { Redraw(); }
    void Remap(const engine::CopyMap& map) override;
    static void Register();

private:
    void Redraw();
    void StartRefill();
    engine::Routine Refill();

    float m_Value = 0;
    bool m_full = false;
    engine::RoutineHandle m_refill;
};

}  // namespace sevenfold

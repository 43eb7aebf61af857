#pragma once

#include "engine/canvas/rect_transform.h"
#include "ui/ui_control.h"

namespace sevenfold {

/// A panel that slides up to reveal a section while its integer is above 0, taking the input with the dimmer, and
/// slides back when it drops to 0; it turns back smoothly when asked midway.
class UIDynamicPanel final : public UIControl {
public:
    static constexpr float SMOOTH_TIME = 0.125f;
    static constexpr float VELOCITY_SNAP = 2;

    UIDynamicPanel& SetDynamicSection(std::string_view path);
    bool opened() const { return m_opened; }
    bool inTransit() const { return m_inTransit; }
    void Update() override;
    static void Register();

protected:
    void OnInitialize() override;
    void Validate() override;

private:
    void SetTransit(bool inTransit);

    engine::RectTransform* m_static = nullptr;
    engine::Object* m_dynamic = nullptr;
    float m_shiftY = 0;
    bool m_opened = false;
    bool m_inTransit = false;
    float m_velocity = 0;
};

}  // namespace sevenfold

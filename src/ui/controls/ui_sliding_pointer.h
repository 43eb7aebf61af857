#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/component.h"
#include "ui/controls/ui_toggle.h"
#include "ui/ui_control.h"

namespace sevenfold {

/// A marker in the scene that glides between target objects; with `m_toggleTargets` the target it stands at lights
/// its toggle.
class UISlidingPointer final : public engine::Component, public engine::RectListener {
public:
    static constexpr float SMOOTH_TIME = 0.1f;
    static constexpr float VELOCITY_SNAP = 1;

    std::vector<engine::Object*> m_Targets;
    bool m_toggleTargets = false;

    void SetPosition(int index);
    int index() const { return m_index; }
    bool transit() const { return m_transit; }

    void Awake() override;
    void OnEnable() override { Snap(); }
    void OnDisable() override;
    void OnRectSizeChanged() override { Snap(); }
    void Update() override;
    void Remap(const engine::CopyMap& map) override;
    static void Register();

private:
    void Snap();
    void LightToggles(bool on);
    void SetTransit(bool transit);
    float TargetX() const;

    int m_index = 0;
    bool m_transit = false;
    float m_velocity = 0;
    std::vector<UIToggle*> m_Toggles;
};

/// Puts the sliding pointer on its object at its integer.
class UISetPointer final : public UIControl {
public:
    static void Register();

protected:
    void OnInitialize() override { m_Pointer = GetComponent<UISlidingPointer>(); }
    void Validate() override;

private:
    UISlidingPointer* m_Pointer = nullptr;
};

}  // namespace sevenfold

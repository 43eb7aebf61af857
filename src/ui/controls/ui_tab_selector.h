#pragma once

#include <vector>

#include "engine/canvas/rect_transform.h"
#include "ui/ui_control.h"

namespace sevenfold {

/// A strip of tabs with a selector that glides under the chosen one. Its first child holds the selector first and
/// the tab sections after it, left to right. Picking another tab writes it into the integer and fires the event
/// with the new tab; a change of the integer from elsewhere moves the selector.
class UITabSelector final : public UIInteractive {
public:
    static constexpr float SMOOTH_TIME = 0.125f;
    static constexpr float VELOCITY_SNAP = 0.25f;

    int state() const { return m_state; }
    bool inTransit() const { return m_inTransit; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LayoutComplete() override;
    static void Register();

protected:
    void OnInitialize() override;
    void OnDataChanged(const DataValue& value) override;
    void OnPress(UIInputEvent& event) override;
    void OnDrag(UIInputEvent& event) override;
    void OnRelease(UIInputEvent& event) override;

private:
    int Clamped(int tab) const;
    /// The selector's anchored x that puts it over the tab.
    float SelectorX(int tab) const;
    void Click(const glm::vec3& world);
    void StartTransit();
    void SetTransit(bool inTransit);

    bool m_pressed = false;
    int m_state = 0;
    engine::RectTransform* m_selector = nullptr;
    std::vector<engine::RectTransform*> m_sections;
    bool m_inTransit = false;
    float m_transitX = 0;
    float m_velocity = 0;
    bool m_lockDataChange = false;
};

}  // namespace sevenfold

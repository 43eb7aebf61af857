#pragma once

#include <vector>

#include "engine/animation/animation.h"
#include "engine/scene/component.h"
#include "ui/ui_control.h"

namespace sevenfold {

/// A row of step marks in the scene (each holder's first child the empty look, its second the reached one), a
/// complete mark, and an advance mark; steps just added play their animations once.
class UIStepper final : public engine::Component {
public:
    std::vector<engine::Object*> m_StepHolders;
    engine::Object* m_MarkComplete = nullptr;
    engine::Object* m_MarkAdvance = nullptr;

    void SetSteps(int steps, int delta, int limit);
    void ClearDelta() { m_stepDelta = 0; }

    void Awake() override;
    void OnEnable() override { Redraw(); }
    void Remap(const engine::CopyMap& map) override;
    static void Register();

private:
    int EffectiveLimit() const { return m_stepLimit <= 0 ? int(m_StepHolders.size()) : m_stepLimit; }
    void Redraw();

    std::vector<engine::Animation*> m_holderAnimations;
    engine::Animation* m_completeAnimation = nullptr;
    engine::Animation* m_advanceAnimation = nullptr;
    int m_stepValue = 0;
    int m_stepDelta = 0;
    int m_stepLimit = 0;
};

/// Feeds the stepper below it from a step value; steps added show their animation only once.
class UIStepProgress final : public UIControl {
public:
    void OnDisable() override;
    static void Register();

protected:
    void OnInitialize() override { m_stepper = object().GetComponentInChildren<UIStepper>(true); }
    void Validate() override;

private:
    UIStepper* m_stepper = nullptr;
};

}  // namespace sevenfold

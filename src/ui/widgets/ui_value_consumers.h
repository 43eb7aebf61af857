#pragma once

#include <vector>

#include "engine/animation/animation.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/component.h"
#include "ui/ui_control.h"

namespace sevenfold {

/// A scene widget that shows one integer fed by a value provider.
class UIValueConsumer : public engine::Component {
public:
    virtual void SetValue(int /*value*/) {}
};

/// Shows the first `value` of its elements.
class UIChain final : public UIValueConsumer {
public:
    std::vector<engine::Object*> m_Elements;
    void SetValue(int value) override;
    void OnEnable() override { SetValue(m_Value); }
    void Remap(const engine::CopyMap& map) override;
    static void Register();

private:
    int m_Value = 0;
};

/// Charge slots: each child slot shows its empty look (first child) or its charged looks (the others).
class UICharger final : public UIValueConsumer {
public:
    void Awake() override { SetValue(0); }
    void SetValue(int value) override;
    static void Register();
};

/// Plays its animation once whenever a value above 0 arrives.
class UIAnimatePulse final : public UIValueConsumer {
public:
    void Awake() override;
    void SetValue(int value) override;
    static void Register();

private:
    engine::Animation* m_animation = nullptr;
};

/// A ladder of rungs with a marker standing on rung `value`; the marker hides at 0 and past the top.
class UILadder final : public UIValueConsumer {
public:
    engine::Object* m_holder = nullptr;
    engine::Object* m_runner = nullptr;
    engine::Text* m_number = nullptr;

    void Awake() override;
    void OnEnable() override { Redraw(false); }
    void SetValue(int value) override;
    void Remap(const engine::CopyMap& map) override;
    static void Register();

private:
    void Redraw(bool animate);
    int m_Value = 0;
    engine::Animation* m_runnerAnimate = nullptr;
};

/// A ring that fills towards `m_Limit` with "value/limit" inside it.
class UIRoundStepper final : public UIValueConsumer {
public:
    int m_Limit = 1;
    engine::SpriteImage* m_filler = nullptr;
    engine::Text* m_text = nullptr;

    void Awake() override;
    void OnEnable() override { SetValue(m_Value); }
    void SetValue(int value) override;
    void Remap(const engine::CopyMap& map) override;
    static void Register();

private:
    int m_Value = 0;
};

/// Feeds its integer to the consumer on its object, or with `DeepChildren` to every consumer below it.
class UIValueProvider final : public UIControl {
public:
    UIValueProvider& DeepChildren();
    static void Register();

protected:
    void OnInitialize() override;
    void Validate() override;

private:
    std::vector<UIValueConsumer*> m_Consumers;
};

}  // namespace sevenfold

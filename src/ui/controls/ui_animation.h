#pragma once

#include "engine/animation/animation.h"
#include "ui/ui_control.h"

namespace sevenfold {

/// Plays its object's animation from the start while its condition holds, and stops it when it does not.
class UIAnimation final : public UIControl {
public:
    UIAnimation& SetAutoRestore() {
        m_restore = true;
        return *this;
    }
    static void Register();

protected:
    void OnInitialize() override;
    void Validate() override;

private:
    engine::Animation* m_animation = nullptr;
    bool m_restore = false;
};

/// Playing a legacy clip from its start: the component is switched off and on, as if the object had just appeared.
void PlayFromStart(engine::Animation& animation);

/// Re-enables its children whenever its integer is not 0, restarting what they do when they appear.
class UIRefresher final : public UIControl {
public:
    static void Register();

protected:
    void Validate() override;

private:
    engine::Routine Reactivate();
};

}  // namespace sevenfold

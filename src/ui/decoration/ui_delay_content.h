#pragma once

#include "engine/scene/component.h"

namespace sevenfold {

/// Keeps its children hidden for `m_delay` seconds each time it is enabled, for staggered appearances.
class UIDelayContent final : public engine::Component {
public:
    float m_delay = 0;

    void OnEnable() override;
    static void Register();

private:
    engine::Routine Reveal();
    void ShowChildren(bool shown);
};

}  // namespace sevenfold

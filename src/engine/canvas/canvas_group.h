#pragma once

#include "engine/animation/tinted.h"
#include "engine/scene/component.h"

namespace engine {

/// Fades everything drawn below its object together: the graphics' opacities are multiplied by `alpha`.
/// Animations change it as the alpha of a colour.
class CanvasGroup final : public Component, public Tinted {
public:
    float alpha = 1;

    Color tint() const override { return Color::White().WithAlpha(alpha); }
    void tint(const Color& color) override { alpha = color.a; }

    static void Register();
};

/// Clips everything drawn below its object to its rectangle, and skips what lies wholly outside it.
class RectMask final : public Component {
public:
    static void Register();
};

}  // namespace engine

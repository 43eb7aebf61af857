#pragma once

#include <climits>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/maths/color.h"
#include "ui/ui_control.h"

namespace sevenfold {

/// Colours a set of images from a palette by its integer; a number outside the palette gives white.
class UIColorizer final : public UIControl {
public:
    UIColorizer& SetTargets(std::initializer_list<std::string_view> pathTargets);
    UIColorizer& SetColors(std::vector<engine::Color> colors) {
        m_Colors = std::move(colors);
        return *this;
    }
    static void Register();

protected:
    void OnInitialize() override { m_index = INT_MIN; }
    void Validate() override;

private:
    std::vector<engine::SpriteImage*> m_Images;
    std::vector<engine::Color> m_Colors;
    int m_index = INT_MIN;
};

}  // namespace sevenfold

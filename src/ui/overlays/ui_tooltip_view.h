#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace sevenfold {

class UITooltip;

/// The table of declared hints: for each tooltip identifier a text and the object it points at (or the pointer).
class UITooltipView final : public engine::Component {
public:
    struct TooltipSetup {
        engine::Object* ancor = nullptr;
        std::string text;
    };

    void Initialize(engine::Object& root, int maxvalue);
    UITooltipView& Declare(int idx, std::string_view pathAncor, std::string_view textinfo);
    /// `args` fill "{0}", "{1}"… placeholders of the declared text.
    void Show(int idx, std::span<const std::string> args);
    void Hide();
    UITooltip* tooltip() const { return m_tooltip; }

private:
    engine::Object* m_root = nullptr;
    UITooltip* m_tooltip = nullptr;
    std::vector<std::optional<TooltipSetup>> m_setup;
};

}  // namespace sevenfold

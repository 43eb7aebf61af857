/*
 * Keeps a table of hint texts by index and hands the chosen one to the tooltip found among its
 * children. Initialize() sizes the table, Declare() fills its slots and Show() reads them, in that
 * order.
 */
#include "ui/overlays/ui_tooltip_view.h"

#include "engine/core/log.h"
#include "ui/overlays/ui_tooltip.h"
#include "ui/widgets/text_format.h"

namespace sevenfold {

void UITooltipView::Initialize(engine::Object& root, int maxvalue) {
    m_root = &root;
    // Valid indexes run from 0 to maxvalue - 1. Calling this again drops the earlier declarations.
    m_setup.assign(size_t(std::max(maxvalue, 0)), std::nullopt);
    m_tooltip = object().GetComponentInChildren<UITooltip>(true);
    if (m_tooltip) m_tooltip->Initialize();
}

UITooltipView& UITooltipView::Declare(int idx, std::string_view pathAncor, std::string_view textinfo) {
    if (idx < 0 || idx >= int(m_setup.size())) {
        engine::LogError("Invalid tooltip id");
        return *this;
    }
    TooltipSetup setup{.ancor = nullptr, .text = std::string(textinfo)};
    if (!pathAncor.empty()) {
        // A path that is not found is logged but the hint is still stored, and Show() then places
        // it at the pointer.
        setup.ancor = m_root ? m_root->Find(pathAncor) : nullptr;
        if (!setup.ancor) engine::LogError("Missing UI path: {}", pathAncor);
    }
    m_setup[size_t(idx)] = std::move(setup);
    return *this;
}

void UITooltipView::Show(int idx, std::span<const std::string> args) {
    if (idx < 0 || idx >= int(m_setup.size())) {
        engine::LogError("Invalid tooltip id");
        return;
    }
    const auto& setup = m_setup[size_t(idx)];
    if (!setup) {
        engine::LogError("Undefined tooltip id");
        return;
    }
    if (!m_tooltip) return;
    const std::string info = args.empty() ? setup->text : FormatTemplate(setup->text, args);
    if (setup->ancor) {
        // Read at the time of showing, so an object that has moved since Declare() is met at its
        // present place.
        const glm::vec3 at = setup->ancor->transform().position();
        m_tooltip->Show(glm::vec2(at.x, at.y), info);
    } else {
        m_tooltip->Show(info);
    }
}

void UITooltipView::Hide() {
    if (m_tooltip) m_tooltip->Hide();
}

}  // namespace sevenfold

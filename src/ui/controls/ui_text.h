#pragma once

#include <optional>
#include <string>

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "ui/ui_control.h"

namespace sevenfold {

/// Shows its value's text (optionally "value/second") through a template such as "+{0}". Texts come from other
/// players too, so what it shows is cleared of control characters and cut with an ellipsis when even its smallest
/// size would not fit its box; colour tags are read only where the scene's text asks for them.
class UIText final : public UIControl, public engine::RectListener {
public:
    static constexpr const char* ELLIPSIS = "\u2026";

    UIText& SetDataSecond(DataPtr dataValue);
    UIText& SetTemplate(std::string pattern);
    void Duplicate(const UIControl& original) override;
    void OnRectSizeChanged() override { Fit(); }

    /// What the text component shows.
    const std::string& shown() const;

    static void Register();

protected:
    void OnInitialize() override;
    void Validate() override;

private:
    void Show(std::string text);
    void Fit();

    engine::Text* m_text = nullptr;
    DataPtr m_dataSecond;
    std::optional<std::string> m_template;
    std::string m_full;
    std::string m_scratch;
};

}  // namespace sevenfold

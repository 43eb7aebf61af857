/*
 * Keeps a fixed text, set from an integer or a property, and writes it to the object's text
 * component on Validate.
 */
#include "ui/controls/ui_constant.h"

#include "engine/scene/component_types.h"

namespace sevenfold {

void UIConstant::OnInitialize() { m_text = GetComponent<engine::Text>(); }

UIConstant& UIConstant::Set(int constant) {
    m_constant = std::to_string(constant);
    return *this;
}

void UIConstant::Validate() {
    if (m_text) m_text->text(m_constant);
}

void UIConstant::Register() {
    engine::ComponentTypes::Register<UIConstant>("UIConstant")
        .Property("constant", [](UIConstant& c, std::string_view text) {
            // Kept as written, without parsing: "007" keeps its zeros, while Set(7) gives "7".
            c.m_constant = std::string(text);
            return true;
        });
}

}  // namespace sevenfold

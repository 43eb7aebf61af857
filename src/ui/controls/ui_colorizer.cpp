/*
 * Maps an integer to a palette colour and applies it to the images gathered by SetTargets. m_index
 * remembers the last number and an unchanged number repaints nothing, so images and colours need
 * to be set before the first Validate.
 */
#include "ui/controls/ui_colorizer.h"

#include "engine/core/log.h"
#include "engine/scene/component_types.h"

namespace sevenfold {

UIColorizer& UIColorizer::SetTargets(std::initializer_list<std::string_view> pathTargets) {
    for (std::string_view path : pathTargets) {
        engine::Object* found = Find(path);
        if (!found) {
            engine::LogError("Invalid UIColorizer path: {}", path);
            continue;
        }
        auto* image = found->GetComponent<engine::SpriteImage>();
        if (!image) {
            engine::LogError("Invalid UIColorizer image: {}", path);
            continue;
        }
        m_Images.push_back(image);
    }
    return *this;
}

void UIColorizer::Validate() {
    const int n = m_dataValue ? m_dataValue->GetValueAsInteger(m_dataIndex) : -1;
    if (n == m_index) return;
    m_index = n;
    // With three colours, 2 picks the last, while 3 and -1 both give white.
    const engine::Color color = n >= 0 && n < int(m_Colors.size()) ? m_Colors[size_t(n)] : engine::Color::White();
    for (auto* image : m_Images) image->color(color);
}

void UIColorizer::Register() { engine::ComponentTypes::Register<UIColorizer>("UIColorizer"); }

}  // namespace sevenfold

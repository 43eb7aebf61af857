/*
 * Turns a text value into a sprite name and an optional tint for the image on the same object.
 * Validate splits off the colour, then sets the sprite only when the name differs from
 * m_assetName. A missing or empty text goes through Clear, which hides the image and forgets the
 * name, so the same name arriving later shows it again.
 */
#include "ui/controls/ui_image.h"

#include <charconv>

#include "engine/render/sprites.h"
#include "engine/scene/component_types.h"

namespace sevenfold {

void UIImage::OnInitialize() {
    m_Image = GetComponent<engine::SpriteImage>();
    Clear();
}

void UIImage::Duplicate(const UIControl& original) {
    UIControl::Duplicate(original);
    if (const auto* source = dynamic_cast<const UIImage*>(&original)) {
        m_applyColor = source->m_applyColor;
        m_fallback = source->m_fallback;
    }
}

void UIImage::Clear() {
    if (m_Image) m_Image->enabled(false);
    m_assetName.reset();
}

void UIImage::Validate() {
    std::string s;
    if (!GetDataString(s) || s.empty()) {
        Clear();
        return;
    }
    if (m_applyColor) {
        engine::Color color = engine::Color::White();
        // "icon#80FF0000" gives the name "icon" and the digits "80FF0000"; a second "#" ends the
        // digits, and the name is cut at the first.
        if (const size_t hash = s.find('#'); hash != std::string::npos) {
            const size_t end = s.find('#', hash + 1);
            const std::string_view digits =
                std::string_view(s).substr(hash + 1, end == std::string::npos ? std::string::npos : end - hash - 1);
            uint32_t argb = 0;
            const auto [ptr, error] = std::from_chars(digits.data(), digits.data() + digits.size(), argb, 16);
            // No digits, a stray character or a value beyond 32 bits leaves the tint white.
            if (error == std::errc() && ptr == digits.data() + digits.size()) color = engine::Color::FromArgb(argb);
            s.resize(hash);
        }
        if (m_Image) m_Image->color(color);
    }
    // Comes after the tint, so a new colour on the same sprite still takes effect.
    if (m_assetName && *m_assetName == s) return;
    m_assetName = s;
    if (!m_Image) return;
    // The path is only ever a key into our own sprite index; one that is not there is not ours.
    if (engine::Sprites::Find(s))
        m_Image->sprite(s);
    else if (!m_fallback.empty())
        m_Image->sprite(m_fallback);
    else
        m_Image->sprite(std::string_view{});
    m_Image->enabled(true);
}

void UIImage::Register() {
    engine::ComponentTypes::Register<UIImage>("UIImage").Property("fallback", &UIImage::m_fallback);
}

}  // namespace sevenfold

#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color32;

/// A colour with straight alpha, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From the top byte down: alpha, red, green, blue.
    static constexpr Color FromArgb(uint32_t argb) {
        return {float((argb >> 16) & 0xff) / 255.0f, float((argb >> 8) & 0xff) / 255.0f, float(argb & 0xff) / 255.0f,
                float(argb >> 24) / 255.0f};
    }
    /// "#RRGGBB" or "#RRGGBBAA", the leading "#" optional; none for anything else.
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    glm::vec4 vec4() const { return {r, g, b, a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// A colour in bytes, as vertex streams carry them.
struct Color32 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    static Color32 From(const Color& color);
    Color ToColor() const { return {float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f, float(a) / 255.0f}; }
    bool operator==(const Color32&) const = default;
};

/// From `a` to `b` by `t`, with `t` held to 0..1, channel by channel.
Color Lerp(const Color& a, const Color& b, float t);
Color32 Lerp(const Color32& a, const Color32& b, float t);

}  // namespace engine

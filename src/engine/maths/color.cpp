/*
 * Reads hex text into float colours, packs those into bytes and blends either kind, holding
 * channels and blend factors to 0..1 on the way.
 */
#include "engine/maths/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // `from_chars` stops at the first character that is no hex digit and still reports success, so
    // "12345G" is caught only by the end check.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // "336699" becomes 0x336699ff, which is opaque.
    if (text.size() == 6) value = (value << 8) | 0xffu;
    return Color{float(value >> 24) / 255.0f, float((value >> 16) & 0xff) / 255.0f, float((value >> 8) & 0xff) / 255.0f,
                 float(value & 0xff) / 255.0f};
}

Color32 Color32::From(const Color& color) {
    // Rounds rather than truncates, so 0.5 gives 128.
    auto byte = [](float channel) { return uint8_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Lerp(const Color& a, const Color& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color32 Lerp(const Color32& a, const Color32& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // From 200 to 100 at 0.25 gives 175; floats carry the negative difference.
    auto mix = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(float(x) + (float(y) - float(x)) * t)); };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace engine

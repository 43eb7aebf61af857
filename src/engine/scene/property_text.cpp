/*
 * Parses the text of scene file values, giving nullopt instead of a partial result when something
 * does not fit. Float is the base for the larger values: the vector readers go through Floats,
 * which splits text with Words and converts each word, and curves are cut at ";" and then read in
 * the same way. Nothing is kept between calls.
 */
#include "engine/scene/property_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine::property_text {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n')) text.remove_suffix(1);
    return text;
}

template <size_t N>
std::optional<std::array<float, N>> Floats(std::string_view text) {
    std::array<float, N> values{};
    size_t count = 0;
    for (const std::string& word : Words(text)) {
        // The count must match exactly: for three values, "1 2" fails at the check after the loop
        // and "1 2 3 4" fails here, before writing past the array.
        if (count == N) return std::nullopt;
        const auto value = Float(word);
        if (!value) return std::nullopt;
        values[count++] = *value;
    }
    if (count != N) return std::nullopt;
    return values;
}

}  // namespace

std::optional<float> Float(std::string_view text) {
    text = Trim(text);
    // std::from_chars does not accept a leading plus sign, so it is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing `end` rejects leftovers, as in "1.5x". The finite check is needed because
    // from_chars also reads "inf" and "nan".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> Int(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1.5" fails because parsing stops at the point, and a number too large for int sets the
    // error. Unlike Float, a leading "+" is refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> Bool(std::string_view text) {
    text = Trim(text);
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

std::optional<glm::vec2> Vec2(std::string_view text) {
    const auto values = Floats<2>(text);
    if (!values) return std::nullopt;
    return glm::vec2((*values)[0], (*values)[1]);
}

std::optional<glm::vec3> Vec3(std::string_view text) {
    const auto values = Floats<3>(text);
    if (!values) return std::nullopt;
    return glm::vec3((*values)[0], (*values)[1], (*values)[2]);
}

std::optional<glm::vec4> Vec4(std::string_view text) {
    const auto values = Floats<4>(text);
    if (!values) return std::nullopt;
    return glm::vec4((*values)[0], (*values)[1], (*values)[2], (*values)[3]);
}

std::optional<Color> ColorValue(std::string_view text) { return Color::Parse(Trim(text)); }

std::optional<Curve> CurveValue(std::string_view text) {
    std::vector<Curve::Key> keys;
    std::vector<bool> given;
    // Stops once only blanks are left, so a trailing ";" is allowed, while an empty key as in "0
    // 0;;1 1" has no words and fails.
    while (!Trim(text).empty()) {
        const size_t end = text.find(';');
        const std::string_view part = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::vector<std::string> words = Words(part);
        if (words.size() != 2 && words.size() != 4) return std::nullopt;
        Curve::Key key;
        const auto time = Float(words[0]);
        const auto value = Float(words[1]);
        if (!time || !value) return std::nullopt;
        key.time = *time;
        key.value = *value;
        if (words.size() == 4) {
            const auto in = Float(words[2]);
            const auto out = Float(words[3]);
            if (!in || !out) return std::nullopt;
            key.in_tangent = *in;
            key.out_tangent = *out;
        }
        keys.push_back(key);
        // Runs parallel to `keys`, marking those whose tangents were written out and must not be
        // replaced below.
        given.push_back(words.size() == 4);
    }
    if (keys.empty()) return std::nullopt;
    // Keys written without tangents join their neighbours in straight lines.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (given[i]) continue;
        auto slope = [&](size_t a, size_t b) {
            const float span = keys[b].time - keys[a].time;
            // Keys at the same time, or out of order, get a flat slope instead of a division by
            // zero or a negative span.
            return span > 0 ? (keys[b].value - keys[a].value) / span : 0.0f;
        };
        // For "0 0; 2 1; 3 3" the middle key gets 1 / 2 = 0.5 coming in and 2 / 1 = 2 going out.
        // The outer sides of the first and last keys stay flat.
        keys[i].in_tangent = i > 0 ? slope(i - 1, i) : 0.0f;
        keys[i].out_tangent = i + 1 < keys.size() ? slope(i, i + 1) : 0.0f;
    }
    return Curve(std::move(keys));
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n')) ++at;
        size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\n') ++end;
        // Trailing blanks leave `end` equal to `at`, so no empty word is added.
        if (end > at) words.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

}  // namespace engine::property_text

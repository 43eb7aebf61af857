#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/color.h"
#include "engine/maths/curve.h"

namespace engine {

/// How the values of scene files are written: numbers as C writes them, vectors as numbers separated by blanks,
/// colours as "#RRGGBB" or "#RRGGBBAA", booleans as "true" or "false", curves as keys "time value [in out]" joined
/// by ";". Each reader gives none for text that is not exactly such a value.
namespace property_text {

std::optional<float> Float(std::string_view text);
std::optional<int> Int(std::string_view text);
std::optional<bool> Bool(std::string_view text);
std::optional<glm::vec2> Vec2(std::string_view text);
std::optional<glm::vec3> Vec3(std::string_view text);
std::optional<glm::vec4> Vec4(std::string_view text);
std::optional<Color> ColorValue(std::string_view text);
std::optional<Curve> CurveValue(std::string_view text);
/// Words separated by blanks.
std::vector<std::string> Words(std::string_view text);

}  // namespace property_text
}  // namespace engine

#pragma once

#include <initializer_list>
#include <utility>

#include "engine/maths/curve.h"

namespace sevenfold {

/// A curve through the keys with every tangent flat: it eases into and out of each key.
engine::Curve FlatCurve(std::initializer_list<std::pair<float, float>> keys);

/// A curve through the keys with tangents smoothed from the neighbouring segments, so that it passes through them
/// without a kink.
engine::Curve SmoothCurve(std::initializer_list<std::pair<float, float>> keys);

}  // namespace sevenfold

#pragma once

namespace engine {

/// Smooth two-dimensional gradient noise from about 0 to 1, the same for the same point on every run and device:
/// what shakes, wobbles and flickers use for motion that looks random but flows.
float PerlinNoise(float x, float y);

}  // namespace engine

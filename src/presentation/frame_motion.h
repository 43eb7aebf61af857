#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/host.h"

namespace sevenfold::frame_motion {

/// What the board's and the effects' motions count in frames is counted in frames of this rate, so that they look
/// the same on any display.
inline constexpr float REFERENCE_RATE = 60.0f;

/// The seconds the current frame took.
inline float FrameTime() { return engine::Host::current().clock().delta_time(); }

/// A number from the game's random source in [min, max).
inline float Random(float min, float max) { return engine::Host::current().random().Range(min, max); }

/// How far apart two points are on the screen's plane, whatever their depth.
inline float Distance2D(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(b - a)); }

}  // namespace sevenfold::frame_motion

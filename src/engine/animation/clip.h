#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/curve.h"

namespace engine {

/// A keyframe clip: curves that move properties of an object and the objects below it over time. It is data only,
/// shared by every animation that plays it; `Animation` plays it. Written in scene files as
///
///     <clip name="Pulse" length="0.5" wrap="Loop">
///       <track path="Icon" property="scale.x" keys="0 1; 0.25 1.2; 0.5 1"/>
///       <track path="Glow" property="active" keys="0 0; 0.1 1"/>
///     </clip>
///
/// where `path` is below the playing object (empty for the object itself) and `property` is one of
/// position.x|y|z, scale.x|y|z, scale (uniform), rotation.x|y|z (Euler degrees), color.r|g|b|a (of a tinted component),
/// or active (on while the curve is at 0.5 or above).
struct Clip {
    enum class Property : uint8_t {
        PositionX,
        PositionY,
        PositionZ,
        ScaleX,
        ScaleY,
        ScaleZ,
        Scale,
        RotationX,
        RotationY,
        RotationZ,
        ColorR,
        ColorG,
        ColorB,
        ColorA,
        Active,
    };
    struct Track {
        std::string path;
        Property property = Property::PositionX;
        Curve curve;
    };

    std::string name;
    float length = 0;
    WrapMode wrap = WrapMode::Once;
    std::vector<Track> tracks;

    /// The clip in the scene file at `resource`, read once and shared; none, with the fault logged, when it cannot
    /// be read.
    static std::shared_ptr<const Clip> Load(std::string_view resource);
    /// Reads a clip from text; `file` names it in messages.
    static std::shared_ptr<const Clip> Parse(std::string_view text, std::string_view file);
};

}  // namespace engine

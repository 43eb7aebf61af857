#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace sevenfold {

/// Which picture a special piece wears: its colour's own drawing, and for a dice also the worth on its top face,
/// so that a tinted piece shows its colour as clearly as a plain one. Sits beside the piece's image, whose sprite
/// it sets to `base` + colour name (+ "_" + worth).
class PieceLook final : public engine::Component {
public:
    std::string base;
    bool worth = false;

    /// The colour by index (0 blue, 1 red, 2 amber, 3 cyan, 4 green, 5 magenta) and the worth 1..6.
    void Show(int colorIndex, int value);
    /// The colour index of a piece tint, or -1 when the tint is none of the six.
    static int ColorIndexOf(uint32_t argb);
    /// Colours a piece object: by its drawings for the tint's colour when it has a look, else by tinting its image.
    static void Apply(engine::Object& piece, uint32_t argb, int value);

    static void Register();
};

}  // namespace sevenfold

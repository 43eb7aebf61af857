#pragma once

#include "engine/maths/color.h"

namespace engine {

/// Something with a colour that animations may change: a graphic's colour, or a group's opacity as its alpha.
class Tinted {
public:
    virtual ~Tinted() = default;
    virtual Color tint() const = 0;
    virtual void tint(const Color& color) = 0;
};

}  // namespace engine

#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "data/point.h"
#include "ids/audio_id.h"
#include "ids/effect_id.h"

namespace sevenfold {

class Item;

/// How the board model animates one piece. The board starts a transition right after it has moved the piece in
/// the model; the view only shows it and never feeds back into the rules. Implemented by the board view; a
/// headless battle uses `NullItemView`.
class IItemView {
public:
    virtual ~IItemView() = default;

    /// Holds the view still for `seconds` (a longer freeze already running wins).
    virtual void Freeze(float seconds) = 0;
    /// Tints the piece with an ARGB overlay.
    virtual void Colorize(uint32_t argb) = 0;

    virtual void TransitToItemPos(bool onTop, AudioID sound) = 0;
    virtual void TransitSwing(Point toward, bool onTop, AudioID sound) = 0;
    /// Drops a new piece in; `queue` counts the pieces already dropped into its column.
    virtual void FallingToItemPos(int queue) = 0;
    virtual void ShuffleToItemPos() = 0;
    virtual void RelocateToItemPos() = 0;
    virtual void FallDownToItemPos() = 0;
    virtual void ShakeInPlace(float strength) = 0;

    virtual void AppearReplaceInstant(IItemView& old) = 0;
    virtual void AppearReplaceSpiral(IItemView& old, EffectId effect) = 0;
    virtual void AppearReplacePulse(IItemView& old) = 0;
    virtual void AppearReplaceJumping(IItemView& from, IItemView& old) = 0;
    virtual void AppearThrowFromPoint(IItemView& old, glm::vec3 from) = 0;

    virtual void DestroyRotate() = 0;
    virtual void DestroyWithEffect(EffectId effect) = 0;
    virtual void DestroyEffectVariant(EffectId effect, int variant, uint32_t tint) = 0;
    virtual void RemoveInPlace(EffectId effect) = 0;
    virtual void RemoveAtPoint(Point target) = 0;
    /// `direction` 1 along the row, 2 along the column.
    virtual void RemoveThrowLineSides(int direction, EffectId effect) = 0;
    virtual void RemoveThrowPoint(Point target) = 0;
    virtual void RemoveThrowDiagonal(Point target) = 0;
    virtual void RemoveWithImpact(const std::vector<std::shared_ptr<Item>>& impacted, EffectId effect) = 0;
};

}  // namespace sevenfold

/*
 * Stands in for the drawing side of the board, so that the battle rules can run with nothing on
 * screen. Every request to animate, colour or remove something returns at once and leaves no
 * trace. The few calls with a result give a neutral one: not busy, a null effect, an unchanged
 * position, or the one piece view that the field view owns and hands out.
 */
#pragma once

#include <memory>

#include "battle/board/field_view.h"
#include "battle/board/item_view.h"

namespace sevenfold {

/// A piece view that shows nothing: for battles played without a window (tests, the trace tool).
class NullItemView final : public IItemView {
public:
    // Each override has an empty body and keeps none of its arguments, so one object can serve any
    // number of pieces at once.
    void Freeze(float) override {}
    void Colorize(uint32_t) override {}
    void TransitToItemPos(bool, AudioID) override {}
    void TransitSwing(Point, bool, AudioID) override {}
    void FallingToItemPos(int) override {}
    void ShuffleToItemPos() override {}
    void RelocateToItemPos() override {}
    void FallDownToItemPos() override {}
    void ShakeInPlace(float) override {}
    void AppearReplaceInstant(IItemView&) override {}
    void AppearReplaceSpiral(IItemView&, EffectId) override {}
    void AppearReplacePulse(IItemView&) override {}
    void AppearReplaceJumping(IItemView&, IItemView&) override {}
    void AppearThrowFromPoint(IItemView&, glm::vec3) override {}
    void DestroyRotate() override {}
    void DestroyWithEffect(EffectId) override {}
    void DestroyEffectVariant(EffectId, int, uint32_t) override {}
    void RemoveInPlace(EffectId) override {}
    void RemoveAtPoint(Point) override {}
    void RemoveThrowLineSides(int, EffectId) override {}
    void RemoveThrowPoint(Point) override {}
    void RemoveThrowDiagonal(Point) override {}
    void RemoveWithImpact(const std::vector<std::shared_ptr<Item>>&, EffectId) override {}
};

/// A board view that is never busy and shows nothing; its pieces share one silent view.
class NullFieldView final : public IFieldView {
public:
    // Nothing here ever starts an animation, so there is never one to wait for.
    bool isBusy() const override { return false; }
    // The item is ignored, and two calls return the same pointer, so a view's address can't
    // identify a piece here.
    std::shared_ptr<IItemView> CreateItemView(Item&) override { return m_view; }
    // All four overloads return null, so whoever keeps the result has to test it before use.
    std::shared_ptr<IVisualEffect> ShowEffect(EffectId, int) override { return nullptr; }
    std::shared_ptr<IVisualEffect> ShowEffect(EffectId, int, int, int) override { return nullptr; }
    std::shared_ptr<IVisualEffect> ShowEffect(EffectId, Point, Point) override { return nullptr; }
    std::shared_ptr<IVisualEffect> ShowEffect(EffectId, glm::vec3, int, int) override { return nullptr; }
    void ShowHandPointer(Point, Point) override {}
    void SetCellsColor(int) override {}
    void ActivateCell(int, int, float) override {}
    glm::vec3 GridToWorld(glm::vec3 local) const override { return local; }
    void Activate() override {}
    void Close() override {}

private:
    // Built together with the field view, so CreateItemView never returns null; shared ownership
    // keeps it alive for pieces that outlast the field view.
    std::shared_ptr<IItemView> m_view = std::make_shared<NullItemView>();
};

}  // namespace sevenfold

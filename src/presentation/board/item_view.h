#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/board/item_view.h"
#include "battle/board/step_routine.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace sevenfold {

class FieldView;

/// The view of one board piece: bound to a piece and the board by the board's pool, it runs one transition at a
/// time (a step sequence advanced once a frame, with pauses) and marks the piece's cell busy from the transition's
/// start until its sequence ends. Reused across pieces: binding resets its pose to the piece's cell, full size and
/// unturned.
class ItemView final : public engine::Component, public IItemView {
public:
    /// What a step sequence yields: 0 to go on next frame, more to pause that many seconds first.
    using StepSequence = Routine<float>;

    ItemView() = default;
    ItemView(const ItemView&) = delete;
    ItemView& operator=(const ItemView&) = delete;

    void Initialize(Item& item, FieldView& field);
    int typeId() const;
    Item* item() const { return m_item; }
    bool animating() const { return static_cast<bool>(m_eAction) || m_freeze > 0; }
    /// A handle for the piece to hold: it shares nothing, since the board's pool keeps the view.
    std::shared_ptr<IItemView> handle() { return {std::shared_ptr<void>(), static_cast<IItemView*>(this)}; }

    void Update() override;
    void AdvanceAction();
    void SetOnTop(bool onTop);
    void PutOnShoulder(bool visible);
    void DestroyImmediate();

    // --- IItemView ---------------------------------------------------------------------------------------------
    void Freeze(float time) override;
    void Colorize(uint32_t argb) override;
    void TransitToItemPos(bool onTop, AudioID sound) override;
    void TransitSwing(Point toward, bool onTop, AudioID sound) override;
    void FallingToItemPos(int queue) override;
    void ShuffleToItemPos() override;
    void RelocateToItemPos() override;
    void FallDownToItemPos() override;
    void ShakeInPlace(float ratio) override;
    void AppearReplaceInstant(IItemView& viewOld) override;
    void AppearReplaceSpiral(IItemView& viewOld, EffectId effectId) override;
    void AppearReplacePulse(IItemView& viewOld) override;
    void AppearReplaceJumping(IItemView& viewSrc, IItemView& viewOld) override;
    void AppearThrowFromPoint(IItemView& viewOld, glm::vec3 point) override;
    void DestroyRotate() override;
    void DestroyWithEffect(EffectId effectId) override;
    void DestroyEffectVariant(EffectId effectId, int variant, uint32_t overlay) override;
    void RemoveInPlace(EffectId effectId) override;
    void RemoveAtPoint(Point point) override;
    void RemoveThrowLineSides(int direction, EffectId effectId) override;
    void RemoveThrowPoint(Point point) override;
    void RemoveThrowDiagonal(Point point) override;
    void RemoveWithImpact(const std::vector<std::shared_ptr<Item>>& itemsImpact, EffectId effectId) override;

private:
    // The common start of every transition: mark the cell, then the pose, then the sequence.
    void Begin(bool onTop, bool hidden, StepSequence sequence);
    void Recycle(ItemView& view);
    static ItemView& Of(IItemView& view) { return static_cast<ItemView&>(view); }
    glm::vec3 cell() const;
    float scale() const;
    void scale(float value);
    void scale(glm::vec3 value);
    void turn(float degrees);
    engine::Object* holder() const;

    StepSequence MoveTo(float dstX, float dstY, AudioID sound, float duration, float power);
    StepSequence Swing(float dstX, float dstY, AudioID sound);
    StepSequence Falling(int queue);
    StepSequence ShuffleMove();
    StepSequence RemoveRotate();
    /// Shrinks the piece to nothing over `duration` seconds, a step a frame.
    StepSequence ShrinkAway(float duration);
    StepSequence DisappearInPlace(EffectId effectId);
    StepSequence DisappearEffect(EffectId effectId);
    StepSequence DisappearEffect(EffectId effectId, int variant, uint32_t overlay);
    StepSequence DisappearAtPoint(Point point);
    StepSequence ThrowToPoint(Point point);
    StepSequence ThrowDiagonalPoint(Point point);
    StepSequence ThrowLineSides(int direction, EffectId effectId);
    StepSequence DisappearWithImpact(std::vector<glm::vec3> targets, EffectId effectId);
    StepSequence ReplaceInstant(ItemView& viewOld);
    StepSequence ReplacePulse(ItemView& viewOld);
    StepSequence ReplaceJumping(ItemView& viewSrc, ItemView& viewOld);
    StepSequence ThrowFromPoint(ItemView& viewOld, glm::vec3 point);
    StepSequence ReplaceSpiral(ItemView& viewOld, EffectId effectId);
    StepSequence ShakeFallDown();
    StepSequence Shake(float ratio);

    Item* m_item = nullptr;
    // The board may let go of a piece while its view still animates it away (clearing the board, a replacement):
    // the view keeps it until it is bound to another.
    std::shared_ptr<Item> m_itemKeep;
    int m_typeId = 0;
    FieldView* m_field = nullptr;
    StepSequence m_eAction;
    float m_freeze = 0;
    static constexpr float SHOULDER_ROW = 7;
};

}  // namespace sevenfold

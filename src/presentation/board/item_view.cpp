/*
 * Drives the view of a board piece: it binds the view to a piece, turns each transition request
 * into a step sequence and advances that sequence frame by frame. The starters pass through Begin,
 * which marks the piece's cell busy, sets the starting pose and stores the sequence. Update first
 * spends any remaining freeze, then AdvanceAction resumes the sequence, turns the seconds it
 * yields into a new freeze, and clears the busy bit when it ends. Initialize has to run first,
 * because the sequences use the piece and the board without checking them.
 */
#include "presentation/board/item_view.h"

#include <algorithm>
#include <limits>

#include "battle/board/item.h"
#include "battle/play_setup.h"
#include "engine/canvas/image.h"
#include "engine/core/host.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "presentation/board/field_view.h"
#include "presentation/board/piece_look.h"

namespace sevenfold {

namespace {

constexpr float ON_TOP_Z = -1;
// Rows run from 0 to 6, so 7 is the first row above the board. Falling interpolates from
// SHOULDER_ROW in the header, so the two values must agree or the piece jumps when its fall
// begins.
constexpr float SHOULDER_Y = 7;

}  // namespace

void ItemView::Initialize(Item& item, FieldView& field) {
    m_item = &item;
    // This gives null when no shared_ptr owns the piece; then only the raw pointer is held, and
    // the caller has to keep the piece alive.
    m_itemKeep = item.weak_from_this().lock();
    m_typeId = item.traits ? static_cast<int>(item.traits->type) : static_cast<int>(ItemType::MaxValue);
    m_field = &field;
    m_eAction = {};
    m_freeze = 0;
    transform().local_position({static_cast<float>(item.x), static_cast<float>(item.y), 0});
    transform().local_scale(glm::vec3(1));
    transform().local_rotation(glm::quat(1, 0, 0, 0));
    // ThrowDiagonalPoint mirrors and turns this child. A throw dropped halfway would otherwise
    // pass that pose on to the next piece.
    if (engine::Object* inner = holder()) {
        inner->transform().local_scale(glm::vec3(1));
        inner->transform().local_rotation(glm::quat(1, 0, 0, 0));
    }
}

int ItemView::typeId() const { return m_typeId; }

// The frame that uses up the freeze still returns, so the sequence resumes one frame later. With
// 0.05 s left and a 0.1 s frame, m_freeze becomes -0.05 and the next Update advances; the
// overshoot is not credited to the sequence.
void ItemView::Update() {
    if (m_freeze > 0) {
        m_freeze -= engine::Host::current().clock().delta_time();
        return;
    }
    if (m_eAction) AdvanceAction();
}

void ItemView::AdvanceAction() {
    // Steps may start other views' transitions, never this one's, so the running sequence stays in place.
    if (!m_eAction.Next()) {
        m_eAction = {};
        // A removal recycles this view inside Next(), yet m_item is still set, as only Initialize
        // changes it. The bit is computed again from the piece, so it matches the one set in Begin
        // as long as x and y have not changed: cell (3, 2) is bit 17 both times.
        if (m_item && m_field) m_field->SetBusy(m_item->x + 7 * m_item->y, false);
        return;
    }
    const float pause = m_eAction.value().value_or(0.0f);
    if (pause > std::numeric_limits<float>::min()) Freeze(pause);
}

// The longer wait wins: with 0.2 s left, Freeze(0.1) changes nothing.
void ItemView::Freeze(float time) { m_freeze = std::max(m_freeze, time); }

void ItemView::SetOnTop(bool onTop) {
    glm::vec3 pos = transform().local_position();
    pos.z = onTop ? ON_TOP_Z : 0.0f;
    transform().local_position(pos);
}

// Hiding is done by scale, not by deactivating the object, since Begin refuses an inactive view.
// Only y is set, so the view must already stand in its piece's column.
void ItemView::PutOnShoulder(bool visible) {
    glm::vec3 pos = transform().local_position();
    pos.y = SHOULDER_Y;
    transform().local_position(pos);
    transform().local_scale(glm::vec3(visible ? 1.0f : 0.0f));
}

void ItemView::DestroyImmediate() {
    if (m_field) m_field->RecycleItemView(*this);
}

void ItemView::Colorize(uint32_t argb) {
    // Special pieces are drawn in each colour; a piece without such drawings takes the tint on its vertices.
    PieceLook::Apply(object(), argb, m_item ? m_item->score() : 1);
}

void ItemView::Begin(bool onTop, bool hidden, StepSequence sequence) {
    // A view already back in the pool would never run the sequence, and its cell would stay busy for good.
    if (!object().active_self()) return;
    if (m_field && m_item) m_field->SetBusy(m_item->x + 7 * m_item->y, true);
    // False leaves z as it is; it does not lower a raised view.
    if (onTop) SetOnTop(true);
    if (hidden) scale(0);
    // A sequence still running is dropped at its last yield, so its closing pose and its Recycle
    // calls do not run.
    m_eAction = std::move(sequence);
}

void ItemView::Recycle(ItemView& view) {
    if (m_field) m_field->RecycleItemView(view);
}

// Its z of 0 also brings a raised piece back down in the sequences that finish on this position.
glm::vec3 ItemView::cell() const {
    return m_item ? glm::vec3(static_cast<float>(m_item->x), static_cast<float>(m_item->y), 0) : glm::vec3(0);
}

float ItemView::scale() const { return transform().local_scale().x; }
void ItemView::scale(float value) { transform().local_scale(glm::vec3(value)); }
void ItemView::scale(glm::vec3 value) { transform().local_scale(value); }
void ItemView::turn(float degrees) { transform().local_rotation(engine::RotationZ(degrees)); }

engine::Object* ItemView::holder() const { return object().child_count() > 0 ? &object().child(0) : nullptr; }

// --- Starters ---------------------------------------------------------------------------------------------------

namespace {
constexpr float MOVE_TIME = 0.125f;
constexpr float MOVE_POWER = 0.75f;
constexpr float RELOCATE_POWER = 3.0f;
}  // namespace

// The target is read at the call, so the piece's x and y must already hold the new cell.
void ItemView::TransitToItemPos(bool onTop, AudioID sound) {
    const glm::vec3 dst = cell();
    Begin(onTop, false, MoveTo(dst.x, dst.y, sound, MOVE_TIME, MOVE_POWER));
}

void ItemView::TransitSwing(Point toward, bool onTop, AudioID sound) {
    Begin(onTop, false, Swing(static_cast<float>(toward.X()), static_cast<float>(toward.Y()), sound));
}

void ItemView::FallingToItemPos(int queue) {
    // Waits unseen above the board, so that the piece does not show on its cell while its turn in
    // the queue has not come.
    PutOnShoulder(false);
    Begin(false, false, Falling(queue));
}

void ItemView::ShuffleToItemPos() { Begin(false, false, ShuffleMove()); }

void ItemView::RelocateToItemPos() {
    const glm::vec3 dst = cell();
    Begin(false, false, MoveTo(dst.x, dst.y, AudioID::NONE, MOVE_TIME, RELOCATE_POWER));
}

void ItemView::FallDownToItemPos() { Begin(true, false, ShakeFallDown()); }
void ItemView::ShakeInPlace(float ratio) { Begin(false, false, Shake(ratio)); }
void ItemView::AppearReplaceInstant(IItemView& viewOld) { Begin(false, true, ReplaceInstant(Of(viewOld))); }
void ItemView::AppearReplacePulse(IItemView& viewOld) { Begin(true, true, ReplacePulse(Of(viewOld))); }

void ItemView::AppearReplaceSpiral(IItemView& viewOld, EffectId effectId) {
    Begin(true, true, ReplaceSpiral(Of(viewOld), effectId));
}

void ItemView::AppearReplaceJumping(IItemView& viewSrc, IItemView& viewOld) {
    Begin(false, true, ReplaceJumping(Of(viewSrc), Of(viewOld)));
}

void ItemView::AppearThrowFromPoint(IItemView& viewOld, glm::vec3 point) {
    Begin(false, true, ThrowFromPoint(Of(viewOld), point));
}

void ItemView::DestroyRotate() { Begin(false, false, RemoveRotate()); }
void ItemView::DestroyWithEffect(EffectId effectId) { Begin(false, false, DisappearEffect(effectId)); }

void ItemView::DestroyEffectVariant(EffectId effectId, int variant, uint32_t overlay) {
    Begin(false, false, DisappearEffect(effectId, variant, overlay));
}

void ItemView::RemoveInPlace(EffectId effectId) { Begin(false, false, DisappearInPlace(effectId)); }
void ItemView::RemoveAtPoint(Point point) { Begin(false, false, DisappearAtPoint(point)); }
void ItemView::RemoveThrowPoint(Point point) { Begin(true, false, ThrowToPoint(point)); }
void ItemView::RemoveThrowDiagonal(Point point) { Begin(true, false, ThrowDiagonalPoint(point)); }

void ItemView::RemoveThrowLineSides(int direction, EffectId effectId) {
    Begin(false, false, ThrowLineSides(direction, effectId));
}

void ItemView::RemoveWithImpact(const std::vector<std::shared_ptr<Item>>& itemsImpact, EffectId effectId) {
    // Where the struck pieces stand now: they may move on before the effects are started.
    std::vector<glm::vec3> targets;
    targets.reserve(itemsImpact.size());
    for (const auto& item : itemsImpact) {
        if (item && item->view) targets.push_back(Of(*item->view).transform().position());
    }
    // The list is moved into a by-value parameter, so the coroutine's frame owns it after this
    // function returns.
    Begin(false, false, DisappearWithImpact(std::move(targets), effectId));
}

}  // namespace sevenfold

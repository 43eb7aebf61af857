// The board routines of the gadgets and of the simpler skills. Step 0 of each runs inside the ability's apply
// call and ends the routine when there is nothing to act on; later steps run one per idle frame of the field.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "battle/board/grid_host.h"
#include "battle/board/grid_items.h"
#include "battle/board/routine_waits.h"
#include "engine/core/log.h"

namespace sevenfold {

namespace {
constexpr int SIZE = 7;
constexpr int PLAIN_COLORS = 6;
constexpr int CENTRE = 3;
constexpr int ADD_STARS = 4;
constexpr int REMOVE_RANDOM_DISTANCE = 3;
constexpr size_t REMOVE_RANDOM_OTHERS = 6;
constexpr std::array<float, 4> REMOVE_RANDOM_DELAYS = {0.1f, 1.0f, 0.03f, 0.01f};
}  // namespace

// The match is exact, so a signal that has moved on to another number still counts as waiting.
// Without signals there is no wait.
bool GridItems::WaitingNotify(int notify) const {
    return m_signals != nullptr && m_signals->GetActionNotify() != notify;
}

// Decides whether a wait may continue with the time that is left. At zero or below it logs the
// error and answers false, so a missing signal cannot hold the skill forever.
bool GridItems::SignalWaitGoesOn(float left) {
    if (left > 0) return true;
    engine::LogError("The character's attack signal did not come in time; the skill goes on without it");
    return false;
}

bool GridItems::WaitingHit() const { return m_signals != nullptr && !m_signals->IsActionEvent(); }

glm::vec3 GridItems::ActionAnchor() const { return m_signals != nullptr ? m_signals->GetActionAnchor() : glm::vec3{}; }

glm::vec3 GridItems::ActionPos() const { return m_signals != nullptr ? m_signals->GetActionPos() : glm::vec3{}; }

StepRoutine GridItems::ApplyAbilityShuffle(IFieldView& view) {
    // The change comes after the yield because IsAbilityApplicable runs the first step on the live
    // board and then drops the routine; work placed above this line would happen during a mere
    // check.
    co_yield Step{};
    view.ShowEffect(EffectId::Shuffle, -1);
    Shuffle();
}

StepRoutine GridItems::ApplyAbilityExtraTime(IFieldView& view) {
    co_yield Step{};
    m_field.RechargeTurnTime();
    view.ShowEffect(EffectId::ChargeTime, -1);
}

StepRoutine GridItems::ApplyAbilityExtraMove(IFieldView& view) {
    co_yield Step{};
    m_field.PlayerChargeMove();
    view.ShowEffect(EffectId::ChargeMove, -1);
}

StepRoutine GridItems::ApplyAbilityDestroyItem(int x, int y, ItemList& collected, IFieldView& view) {
    co_yield Step{};
    ShowEffectPlain(view, EffectId::HitBoom, x, y);
    WAIT_SECONDS(0.1f);
    CollectExtraItem(x, y, 0);
    FinalizeState(collected);
}

StepRoutine GridItems::ApplyAbilityForceSwap(Point src, Point dst, IFieldView& view) {
    co_yield Step{};
    view.ShowEffect(EffectId::ThunderSpark, src, dst);
    Swap(src, dst, true, false);
}

StepRoutine GridItems::ApplyAbilityReplaceItem(int x, int y, ItemType type, IFieldView& view, EffectId effect) {
    // Tested before the yield, so a cell without a plain colour makes Apply fail and leaves the
    // ability pending.
    if (GetItemColorAt(x, y) >= PLAIN_COLORS) co_return;
    co_yield Step{};
    // Read again after the yield, since the cell may have changed between steps. The shared
    // pointer also keeps the old piece and its view alive while the new view takes over from it.
    const std::shared_ptr<Item> old = GetItemPtr(x, y);
    if (!old) co_return;
    RenewItemAt(x, y, old->color, type)->view->AppearReplaceInstant(*old->view);
    ShowEffectPlain(view, effect, x, y);
}

StepRoutine GridItems::ApplyAbilityBlueRedInverse(IFieldView& view) {
    co_yield Step{};
    for (int x = 0; x < SIZE; ++x) {
        for (int y = 0; y < SIZE; ++y) {
            const std::shared_ptr<Item> old = m_Items[x][y];
            if (!old || (old->color != 0 && old->color != 1)) continue;
            // 1 - color turns 0 into 1 and 1 into 0, and the piece keeps its type. Each cell is
            // visited once, so no piece is flipped back.
            RenewItemAt(x, y, 1 - old->color, old->typeId())->view->AppearReplaceInstant(*old->view);
            ShowEffectPlain(view, EffectId::FlameCircle, x, y);
        }
    }
}

StepRoutine GridItems::ApplyAbilityAddSkillItems() {
    const int color = GetSkillChargeColor();
    ItemList candidates;
    for (const auto& item : EnumItems()) {
        if (item->regular() && item->color != color) candidates.push_back(item);
    }
    // The candidates are gathered in step 0 so that a board with nothing to convert ends the
    // routine before it yields.
    if (candidates.empty()) co_return;
    co_yield Step{};
    ShuffleItems(candidates);
    const size_t count = std::min<size_t>(ADD_STARS, candidates.size());
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Item>& old = candidates[i];
        // The cell is copied out before RenewItemAt replaces the piece that stands there.
        const int x = old->x, y = old->y;
        RenewItemAt(x, y, color, ItemType::MaxValue)->view->AppearReplaceSpiral(*old->view, EffectId::SlamLinger);
    }
}

StepRoutine GridItems::ApplyAbilityRemoveRow(int /*x*/, int y, ItemList& collected, IFieldView& view) {
    co_yield Step{};
    WAIT_NOTIFY(1);
    ShowEffectPlain(view, EffectId::LazerLine, CENTRE, y);
    WAIT_SECONDS(0.8f);
    for (int i = 0; i < SIZE; ++i) CollectExtraItem(i, y, 0);
    FinalizeState(collected);
}

StepRoutine GridItems::ApplyAbilityColorCross(int x, int y, IFieldView& view) {
    // The colour is taken once in step 0 and kept through the waits, so a later change of the
    // clicked cell does not alter what the cross paints.
    const int color = GetItemColorAt(x, y);
    if (color >= PLAIN_COLORS) co_return;
    co_yield Step{};
    WAIT_NOTIFY(1);
    view.ShowEffect(EffectId::ElectroLine, Point{0, y}, Point{SIZE - 1, y});
    view.ShowEffect(EffectId::ElectroLine, Point{x, SIZE - 1}, Point{x, 0});
    WAIT_SECONDS(0.225f);
    for (int i = 0; i < SIZE; ++i) ReplaceItem(i, y, color);
    // The clicked cell lies on both lines and is replaced twice, with the same colour each time.
    for (int i = 0; i < SIZE; ++i) ReplaceItem(x, i, color);
}

StepRoutine GridItems::ApplyAbilityExplodeArea(int x, int y, ItemList& collected, IFieldView& view, EffectId effect) {
    co_yield Step{};
    WAIT_HIT();
    // The target is fixed but the start point is read only now, after the hit, when the
    // character's hand is in place. The effect may be null, and then the explosion follows without
    // a flight.
    const std::shared_ptr<IVisualEffect> projectile = view.ShowEffect(effect, ActionAnchor(), x, y);
    while (projectile && projectile->isPlaying()) co_yield Step{};
    ShowEffectPlain(view, EffectId::BombExplode, x, y);
    WAIT_SECONDS(0.5f);
    // The 3 by 3 square is not clipped: a click at (0, 0) also passes -1 to CollectExtraItem.
    for (int i = x - 1; i <= x + 1; ++i) {
        for (int j = y - 1; j <= y + 1; ++j) CollectExtraItem(i, j, 0);
    }
    FinalizeState(collected);
}

StepRoutine GridItems::ApplyAbilityRemoveRandom(int x, int y, ItemList& collected, IFieldView& view) {
    co_yield Step{};
    WAIT_HIT();
    // Targets are chosen after the hit, so they reflect the board at that moment and not at the
    // click.
    const std::shared_ptr<Item> clicked = GetItemPtr(x, y);
    ItemList targets;
    for (const auto& item : EnumItems()) {
        if (item != clicked && Point::GridDistance(item->x, item->y, x, y) <= REMOVE_RANDOM_DISTANCE) {
            targets.push_back(item);
        }
    }
    ShuffleItems(targets);
    if (targets.size() > REMOVE_RANDOM_OTHERS) targets.resize(REMOVE_RANDOM_OTHERS);
    // The clicked piece is left out of the draw and added after the cut, so it is always hit,
    // along with up to 6 others.
    if (clicked) targets.push_back(clicked);
    std::ranges::stable_sort(
        targets, {}, [&](const std::shared_ptr<Item>& item) { return Point::GridDistance(item->x, item->y, x, y); });
    size_t index = 0;
    for (const auto& item : targets) {
        // The first three targets use their own delays and the rest repeat the last one: 7 targets
        // take 0.1 + 1.0 + 0.03 + 4 x 0.01 = 1.17 seconds. The list shares ownership, so the
        // pieces stay valid through these waits.
        WAIT_SECONDS(REMOVE_RANDOM_DELAYS[index]);
        ShowEffectPlain(view, EffectId::BulletHit, item->x, item->y);
        CollectExtraItem(item.get(), 0);
        index = std::min(index + 1, REMOVE_RANDOM_DELAYS.size() - 1);
    }
    WAIT_SECONDS(0.2f);
    FinalizeState(collected);
}

}  // namespace sevenfold

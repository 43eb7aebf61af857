#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/board/field_view.h"
#include "battle/board/item.h"
#include "battle/board/matcher.h"
#include "battle/board/step_routine.h"
#include "data/point.h"
#include "ids/ability_type.h"
#include "ids/battle_mode.h"
#include "ids/effect_id.h"

namespace sevenfold {

class GridHost;

using ItemList = std::vector<std::shared_ptr<Item>>;
/// A battle mode's marked cells, indexed [x][y]; a non-zero entry charges the cell.
using CellPattern = std::array<std::array<int, 7>, 7>;

/// The battle's board: a 7 x 7 grid of pieces with the rules that resolve it. Both devices of a battle run it on
/// the same operations and reach the same board, so every loop order, tie-break and draw from the shared generator
/// here is part of the contract between them. The board calls its host (the battle field) to create pieces and
/// starts views and effects that never feed back into the rules.
class GridItems {
public:
    enum class FillMode { Initial = 0, Refill = 1, Restore = 2 };

    struct MoveVariant {
        int aX = 0, aY = 0, bX = 0, bY = 0;
        std::vector<Matcher::SwapTraits> Traits;
    };

    struct AbilityVariant {
        int typeId = 0;
        int pX = Point::Undefined.X();
        int pY = Point::Undefined.Y();
    };

    GridItems(GridHost& field, std::optional<CellPattern> pattern);

    // --- Cells -----------------------------------------------------------------------------------------------
    Item* GetItemAt(int x, int y) const;
    std::shared_ptr<Item> GetItemPtr(int x, int y) const;
    void SetItemAt(int x, int y, std::shared_ptr<Item> item);
    void RemoveItemAt(int x, int y);
    void ReplaceItem(int x, int y, int color);
    /// Puts a new piece of `color` and `type` in the cell, in place of the one there; the caller shows the change.
    std::shared_ptr<Item> RenewItemAt(int x, int y, int color, ItemType type);
    const Matcher::Grid& items() const { return m_Items; }
    /// The pieces in board order (column by column from the left, each from the bottom), as they stand now.
    ItemList EnumItems() const { return EnumItemsFromRow(0); }
    ItemList EnumItemsFromRow(int startRow) const;

    // --- Resolution ------------------------------------------------------------------------------------------
    bool ProcessShapes(ItemList& collected, int colorJoin);
    void FinalizeState(ItemList& collected);
    bool ProcessJagged(ItemList& collected);
    void Shrink();
    void Fill(const std::vector<int>& colors, FillMode mode);
    void DestroyItems();
    void ProcessCellPattern(int x, int y, float chain);

    // --- Queries ---------------------------------------------------------------------------------------------
    bool IsItemTypeExist(ItemType type) const;
    bool IsOneOfItemTypeExist(std::initializer_list<ItemType> types) const;
    int CountItemTypeExists(ItemType type) const;
    bool IsItemColorExistActive(int color) const;
    bool IsItemColorAt(int x, int y, int color) const;
    bool IsItemTypeAt(int x, int y, ItemType type) const;
    int GetItemColorAt(int x, int y) const;
    int GetSkillChargeColor() const;
    bool IsFull() const;

    // --- Moves and swaps -------------------------------------------------------------------------------------
    bool IsValidSwap(int srcX, int srcY, int dstX, int dstY) const;
    bool IsHaveMove() const;
    void MarkActiveSwap(Point src, Point dst);
    void Swap(Point src, Point dst, bool permitted, bool delayed);

    // --- Colours and reshuffle -------------------------------------------------------------------------------
    std::vector<int> GenerateStableColors(BattleMode mode);
    std::vector<int> GenerateRefillColors(BattleMode mode);
    void Shuffle();

    // --- Effects of the special pieces ----------------------------------------------------------------------
    bool CollectExtraItem(Item* item, float chain);
    bool CollectExtraItem(int x, int y, float chain) { return CollectExtraItem(GetItemAt(x, y), chain); }
    void ExplodeLineItems(int x, int y, int dir, float chain);
    void ExplodeAreaLarge(int x, int y, int size, float chain);
    void ExplodeAreaUpward(int x, int y, int size, float chain);
    Point ExplodeDiagonalItems(int x, int y, float chain);
    Point ExplodeRandomItem(int x, int y, float chain);
    void ExplodeRandomItems(int x, int y, int amount, float chain, ItemList& collected);
    void ExplodeColorItems(int x, int y, int color, float chain, ItemList& collected);
    static void ShuffleItems(ItemList& list);

    // --- Abilities -------------------------------------------------------------------------------------------
    /// The seconds of the frame in which the next ability step runs; the routines' waits count them down.
    void frameTime(float seconds) { m_frameTime = seconds; }
    /// The characters' signals that skills wait for; none in a headless battle, whose skills do not wait.
    void attackSignals(const AttackSignals* signals) { m_signals = signals; }

    StepRoutine ApplyAbilityShuffle(IFieldView& view);
    StepRoutine ApplyAbilityExtraTime(IFieldView& view);
    StepRoutine ApplyAbilityExtraMove(IFieldView& view);
    StepRoutine ApplyAbilityDestroyItem(int x, int y, ItemList& collected, IFieldView& view);
    StepRoutine ApplyAbilityForceSwap(Point src, Point dst, IFieldView& view);
    StepRoutine ApplyAbilityReplaceItem(int x, int y, ItemType type, IFieldView& view, EffectId effect);
    StepRoutine ApplyAbilityBlueRedInverse(IFieldView& view);
    StepRoutine ApplyAbilityAddSkillItems();
    StepRoutine ApplyAbilityRemoveRow(int x, int y, ItemList& collected, IFieldView& view);
    StepRoutine ApplyAbilityColorCross(int x, int y, IFieldView& view);
    StepRoutine ApplyAbilityExplodeArea(int x, int y, ItemList& collected, IFieldView& view, EffectId effect);
    StepRoutine ApplyAbilityRemoveRandom(int x, int y, ItemList& collected, IFieldView& view);
    StepRoutine ApplyAbilityRemoveColor(int x, int y, ItemList& collected, IFieldView& view);
    StepRoutine ApplyAbilityLinkColor(int x, int y, ItemList& collected, IFieldView& view);
    StepRoutine ApplyAbilityRemovePairs(int x, int y, ItemList& collected, IFieldView& view);
    StepRoutine ApplyAbilityRepaint(int x, int y, IFieldView& view);
    StepRoutine ApplyAbilityFalling(int x, int y, IFieldView& view);
    StepRoutine ApplyAbilityAutoMoves(int x, int y, IFieldView& view);
    StepRoutine ApplyAbilityReplicate(int x, int y, IFieldView& view, EffectId effect);
    StepRoutine ApplyAbilityRandomExplosive(int x, int y);

    bool CheckAbilityRemovePairs(int x, int y) const;
    bool CheckAbilityItemRemovePairs(int x, int y) const;
    bool CheckAbilityAutoMoves(int x, int y) const;
    bool DetectReplicateVariant(int color) const;

    // --- The bot's evaluations (local random source only) --------------------------------------------------
    Routine<MoveVariant> EnumMoveVariants();
    std::optional<MoveVariant> EvaluateSwapVariant(int sx, int sy, int dx, int dy, Matcher& m) const;
    static int EvaluateMoveVariant(const MoveVariant& v, int skillColor, int skillCount, int afftyColor, int smartLevel,
                                   int extraColor);
    /// One piece per step; yields none until it yields its result. A search that finds no target yields none to
    /// the end.
    /// `noTarget`, `restrictColor` and `tutorial` are the ability's table entries and the tutorial flag; cells on
    /// which the ability would not act (`applicable` false) are never chosen.
    using TargetFilter = std::function<bool(int x, int y)>;
    Routine<std::optional<AbilityVariant>> FindBestAbilityVariant(int abilityId, int afftyColor, BattleMode mode,
                                                                  bool noTarget, bool restrictColor, bool tutorial,
                                                                  TargetFilter applicable);
    int EvaluateAbilityVariant(const Item& piece, int colorN, bool affty, int abilityId) const;

    GridHost& host() const { return m_field; }

private:
    // Waits of the ability routines; each is awaited with a loop of steps in the routine itself.
    bool WaitingNotify(int notify) const;
    bool WaitingHit() const;
    /// Whether a signal wait with `left` seconds of its limit still goes on; a character that never signals would
    /// hold the board for ever, so the wait gives up after the limit with an error line.
    static bool SignalWaitGoesOn(float left);
    static constexpr float SIGNAL_WAIT_LIMIT = 5;
    glm::vec3 ActionAnchor() const;
    glm::vec3 ActionPos() const;
    void ShowEffectPlain(IFieldView& view, EffectId effect, int x, int y) { view.ShowEffect(effect, x, y, -1); }

    void WeldShape(const std::vector<Item*>& run);
    void JoinShape(const std::vector<Item*>& run);

    GridHost& m_field;
    Matcher::Grid m_Items{};
    std::optional<CellPattern> m_Pattern;
    float m_frameTime = 0;
    const AttackSignals* m_signals = nullptr;
};

}  // namespace sevenfold

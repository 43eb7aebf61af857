#pragma once

#include <memory>

#include "battle/board/grid_items.h"
#include "battle/board/step_routine.h"
#include "data/point.h"
#include "ids/ability_type.h"

namespace sevenfold {

/// A hero's skill or a gadget while it is in use on the field: it judges the cells the player points at, and once
/// applied runs its board routine one step per idle frame until it is done. Created `Pending`; `Apply` makes it
/// `InProgress` only when the routine's first step found something to act on.
class PlayAbility {
public:
    using TypeId = AbilityType;
    enum class State { Pending = 0, InProgress = 1, Completed = 2, Processed = 3 };
    /// What the field runs once the routine is done: the move check, run detection, or scoring and the fall.
    enum class Final { Void = 0, Shapes = 1, Shrink = 2 };

    virtual ~PlayAbility() = default;

    /// The ability of a type, or none for a type that has no creator.
    static std::unique_ptr<PlayAbility> Create(int type);
    /// The skills whose target search counts only the plain colours.
    static bool IsRestrictColor(int type);

    /// A click on a cell: true when the ability takes it; otherwise the cell shows that it is refused.
    virtual bool OnInputClick(int posX, int posY);
    /// A swap gesture; only the swap-any gadget takes one.
    virtual bool OnInputSwap(int srcX, int srcY, int dstX, int dstY);
    virtual bool HandleInputClick(int posX, int posY);
    virtual bool isHeroic() const = 0;
    virtual Final final() const = 0;
    /// Seconds the field waits after the ability was applied.
    virtual float pauseApply() const = 0;

    bool Apply(Point posSrc, Point posDst, ItemList& collected);
    void Advance();

    void Bind(GridItems& grid, IFieldView& view) {
        m_grid = &grid;
        m_view = &view;
    }

    int typeId() const { return m_typeid; }
    State state() const { return m_state; }
    void state(State value) { m_state = value; }

protected:
    virtual StepRoutine ApplyInternal(Point posSrc, Point posDst, ItemList& collected) = 0;
    /// A plain-coloured piece stands at the cell (an empty cell reads as no colour).
    bool IsPlainColored(int x, int y) const;
    void ShowRefused(int x, int y) const;

    GridItems* m_grid = nullptr;
    IFieldView* m_view = nullptr;
    StepRoutine m_eAction;

private:
    friend class AbilityFactory;
    int m_typeid = 0;
    State m_state = State::Pending;
};

/// A hero's or a titan's skill: scored on apply and followed by a pause while the hero strikes.
class HeroAbility : public PlayAbility {
public:
    bool isHeroic() const override { return true; }
    float pauseApply() const override { return PAUSE_APPLY; }

private:
    static constexpr float PAUSE_APPLY = 1.0f;
};

/// A gadget: used up on apply.
class GadgetAbility : public PlayAbility {
public:
    bool isHeroic() const override { return false; }
    float pauseApply() const override { return 0; }
};

}  // namespace sevenfold

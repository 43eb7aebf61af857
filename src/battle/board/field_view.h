#pragma once

#include <glm/vec3.hpp>

#include <memory>

#include "battle/board/item_view.h"
#include "data/point.h"
#include "ids/effect_id.h"

namespace sevenfold {

class Item;

/// A started visual effect, as far as the rules wait for one.
class IVisualEffect {
public:
    virtual ~IVisualEffect() = default;
    virtual bool isPlaying() const = 0;
    virtual void Stop() = 0;
};

/// The board view, as the battle sees it: it makes the pieces' views, shows effects and messages, and reports
/// whether any piece is still animating (the battle waits while it is). Implemented by the presentation; a
/// headless battle uses `NullFieldView`. Effects never change the board; an effect without a producer returns none.
class IFieldView {
public:
    virtual ~IFieldView() = default;

    virtual bool isBusy() const = 0;
    virtual std::shared_ptr<IItemView> CreateItemView(Item& item) = 0;

    /// At the board's centre (messages and whole-board effects).
    virtual std::shared_ptr<IVisualEffect> ShowEffect(EffectId effect, int variant) = 0;
    /// At one cell.
    virtual std::shared_ptr<IVisualEffect> ShowEffect(EffectId effect, int x, int y, int variant) = 0;
    /// From one cell to another.
    virtual std::shared_ptr<IVisualEffect> ShowEffect(EffectId effect, Point from, Point to) = 0;
    /// From a point of the scene (a character's hand) to a cell.
    virtual std::shared_ptr<IVisualEffect> ShowEffect(EffectId effect, glm::vec3 from, int x, int y) = 0;

    virtual void ShowHandPointer(Point src, Point dst) = 0;
    virtual void SetCellsColor(int handIndex) = 0;
    virtual void ActivateCell(int x, int y, float chain) = 0;
    /// A point of board-local space (one unit a cell) in the scene.
    virtual glm::vec3 GridToWorld(glm::vec3 local) const = 0;

    virtual void Activate() = 0;
    virtual void Close() = 0;
};

/// The characters' attack signals that a skill on the board waits for: the hit, a numbered notify, and where the
/// attack comes from. A headless battle has none, and its skills do not wait.
class AttackSignals {
public:
    virtual ~AttackSignals() = default;
    virtual bool IsActionEvent() const = 0;
    virtual int GetActionNotify() const = 0;
    virtual glm::vec3 GetActionAnchor() const = 0;
    virtual glm::vec3 GetActionPos() const = 0;
};

}  // namespace sevenfold

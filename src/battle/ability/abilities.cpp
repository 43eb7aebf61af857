// The 23 kinds of ability: which cells each accepts, which board routine it runs and what the field does after.
#include <functional>
#include <map>

#include "battle/ability/play_ability.h"

namespace sevenfold {

// Builds an ability and then stamps it with its type and the Pending state. Since the type comes
// from outside, one class can serve several types, as ExplodeArea and Replicate do.
class AbilityFactory {
public:
    template <typename T, typename... Args>
    static std::unique_ptr<PlayAbility> Make(int type, Args... args) {
        // The type is set after construction, so an ability's constructor can't rely on m_typeid.
        // The arguments are passed by value, which suits the small enum values used here.
        auto ability = std::make_unique<T>(args...);
        ability->m_typeid = type;
        ability->m_state = PlayAbility::State::Pending;
        return ability;
    }
};

namespace Abilities {

using Final = PlayAbility::Final;

/// Gadgets and skills that accept only a plain-coloured piece.
template <typename Base>
class PlainTarget : public Base {
public:
    // Needs "this->" because the base is a template parameter, and its members aren't looked up
    // otherwise.
    bool HandleInputClick(int x, int y) override { return this->IsPlainColored(x, y); }
};

// Acts without a target: both points and the collected list are ignored. Throughout these classes,
// the abilities that end with Final::Shrink are the ones that hand the collected list to the
// board; those ending with Void or Shapes leave it alone. A new ability should keep the two in
// step.
class Shuffle : public GadgetAbility {
public:
    Final final() const override { return Final::Void; }
    StepRoutine ApplyInternal(Point, Point, ItemList&) override { return m_grid->ApplyAbilityShuffle(*m_view); }
};

class ExtraTime : public GadgetAbility {
public:
    Final final() const override { return Final::Void; }
    StepRoutine ApplyInternal(Point, Point, ItemList&) override { return m_grid->ApplyAbilityExtraTime(*m_view); }
};

// The only gadget here that collects items, hence Shrink. PlainTarget limits its click to a
// plain-coloured piece.
class DestroyItem : public PlainTarget<GadgetAbility> {
public:
    Final final() const override { return Final::Shrink; }
    StepRoutine ApplyInternal(Point src, Point, ItemList& collected) override {
        return m_grid->ApplyAbilityDestroyItem(src.X(), src.Y(), collected, *m_view);
    }
};

// The one ability that uses the destination point, as it's played by a swap gesture and not by a
// click.
class ForceSwap : public GadgetAbility {
public:
    Final final() const override { return Final::Shapes; }
    // A click does nothing while the swap waits for its gesture.
    bool OnInputClick(int, int) override { return false; }
    bool OnInputSwap(int srcX, int srcY, int dstX, int dstY) override {
        // Both cells are checked, the source first. The first mine found is shown as refused and
        // ends the check, so a swap between two mines marks only the source.
        for (const auto& [x, y] : {std::pair{srcX, srcY}, std::pair{dstX, dstY}}) {
            if (m_grid->IsItemTypeAt(x, y, ItemType::Mine)) {
                ShowRefused(x, y);
                return false;
            }
        }
        return true;
    }
    StepRoutine ApplyInternal(Point src, Point dst, ItemList&) override {
        return m_grid->ApplyAbilityForceSwap(src, dst, *m_view);
    }
};

// Shared base of the gadgets that turn the chosen piece into another kind; subclasses differ only
// in the item and the effect they pass.
class ReplaceItem : public PlainTarget<GadgetAbility> {
public:
    ReplaceItem(ItemType kind, EffectId effect) : m_kind(kind), m_effectId(effect) {}
    Final final() const override { return Final::Void; }
    StepRoutine ApplyInternal(Point src, Point, ItemList&) override {
        return m_grid->ApplyAbilityReplaceItem(src.X(), src.Y(), m_kind, *m_view, m_effectId);
    }

private:
    ItemType m_kind;
    EffectId m_effectId;
};

class ExtraScore : public ReplaceItem {
public:
    // The item and effect are fixed here, so the factory can build it without arguments. The
    // chosen piece becomes a Dice.
    ExtraScore() : ReplaceItem(ItemType::Dice, EffectId::SpinPortal) {}
};

class CreateRocket : public ReplaceItem {
public:
    // The chosen piece always becomes a RocketV; the player has no say in the rocket's kind.
    CreateRocket() : ReplaceItem(ItemType::RocketV, EffectId::Aiming) {}
};

class BlueRedInverse : public GadgetAbility {
public:
    Final final() const override { return Final::Void; }
    StepRoutine ApplyInternal(Point, Point, ItemList&) override { return m_grid->ApplyAbilityBlueRedInverse(*m_view); }
};

class ExtraMove : public GadgetAbility {
public:
    Final final() const override { return Final::Void; }
    StepRoutine ApplyInternal(Point, Point, ItemList&) override { return m_grid->ApplyAbilityExtraMove(*m_view); }
};

// Unlike the other gadgets, its board routine gets no view. It ends with Shapes although it takes
// no target.
class AddStars : public GadgetAbility {
public:
    Final final() const override { return Final::Shapes; }
    StepRoutine ApplyInternal(Point, Point, ItemList&) override { return m_grid->ApplyAbilityAddSkillItems(); }
};

class RemoveItemAndRandom : public HeroAbility {
public:
    Final final() const override { return Final::Shrink; }
    // Wider than PlainTarget: any cell is accepted unless it holds a mine, so special pieces can
    // be chosen too.
    bool HandleInputClick(int x, int y) override { return !m_grid->IsItemTypeAt(x, y, ItemType::Mine); }
    StepRoutine ApplyInternal(Point src, Point, ItemList& collected) override {
        return m_grid->ApplyAbilityRemoveRandom(src.X(), src.Y(), collected, *m_view);
    }
};

// Serves both ThrowBomb and DropBomb, which differ only in their effect. It adds no click rule of
// its own, so the one inherited from HeroAbility applies.
class ExplodeArea : public HeroAbility {
public:
    explicit ExplodeArea(EffectId effect) : m_effectId(effect) {}
    Final final() const override { return Final::Shrink; }
    StepRoutine ApplyInternal(Point src, Point, ItemList& collected) override {
        return m_grid->ApplyAbilityExplodeArea(src.X(), src.Y(), collected, *m_view, m_effectId);
    }

private:
    EffectId m_effectId;
};

// Takes a plain-coloured piece and ends with Shapes, so nothing is handed over as collected.
class FallingDown : public PlainTarget<HeroAbility> {
public:
    Final final() const override { return Final::Shapes; }
    StepRoutine ApplyInternal(Point src, Point, ItemList&) override {
        return m_grid->ApplyAbilityFalling(src.X(), src.Y(), *m_view);
    }
};

// Keeps the inherited click rule. Both coordinates of the chosen cell go to the board, not just
// the row.
class RemoveRow : public HeroAbility {
public:
    Final final() const override { return Final::Shrink; }
    StepRoutine ApplyInternal(Point src, Point, ItemList& collected) override {
        return m_grid->ApplyAbilityRemoveRow(src.X(), src.Y(), collected, *m_view);
    }
};

class Repaint : public PlainTarget<HeroAbility> {
public:
    Final final() const override { return Final::Shapes; }
    StepRoutine ApplyInternal(Point src, Point, ItemList&) override {
        return m_grid->ApplyAbilityRepaint(src.X(), src.Y(), *m_view);
    }
};

// The chosen cell is all the board gets here, with neither a view nor an effect.
class RandomExplosive : public PlainTarget<HeroAbility> {
public:
    Final final() const override { return Final::Shapes; }
    StepRoutine ApplyInternal(Point src, Point, ItemList&) override {
        return m_grid->ApplyAbilityRandomExplosive(src.X(), src.Y());
    }
};

// Serves Replicate with WaveSplash and ReplicateKick with DebrisSplash; the board routine is the
// same for both.
class Replicate : public PlainTarget<HeroAbility> {
public:
    explicit Replicate(EffectId effect) : m_effectId(effect) {}
    Final final() const override { return Final::Shapes; }
    StepRoutine ApplyInternal(Point src, Point, ItemList&) override {
        return m_grid->ApplyAbilityReplicate(src.X(), src.Y(), *m_view, m_effectId);
    }

private:
    EffectId m_effectId;
};

class RemovePairs : public HeroAbility {
public:
    Final final() const override { return Final::Shrink; }
    // The board itself decides whether a cell qualifies, so this check and ApplyAbilityRemovePairs
    // must agree on what they accept.
    bool HandleInputClick(int x, int y) override { return m_grid->CheckAbilityRemovePairs(x, y); }
    StepRoutine ApplyInternal(Point src, Point, ItemList& collected) override {
        return m_grid->ApplyAbilityRemovePairs(src.X(), src.Y(), collected, *m_view);
    }
};

class AutoMoves : public HeroAbility {
public:
    Final final() const override { return Final::Shapes; }
    // As with RemovePairs, the board's own check stands in for the plain-colour rule and has to
    // match the routine below.
    bool HandleInputClick(int x, int y) override { return m_grid->CheckAbilityAutoMoves(x, y); }
    StepRoutine ApplyInternal(Point src, Point, ItemList&) override {
        return m_grid->ApplyAbilityAutoMoves(src.X(), src.Y(), *m_view);
    }
};

// The target must be plain-coloured; the pieces removed are reported through collected, hence
// Shrink.
class RemoveColor : public PlainTarget<HeroAbility> {
public:
    Final final() const override { return Final::Shrink; }
    StepRoutine ApplyInternal(Point src, Point, ItemList& collected) override {
        return m_grid->ApplyAbilityRemoveColor(src.X(), src.Y(), collected, *m_view);
    }
};

// Ends with Shapes and collects nothing, unlike RemoveColor and LinkColor, though all three start
// from a plain-coloured piece.
class ColorCross : public PlainTarget<HeroAbility> {
public:
    Final final() const override { return Final::Shapes; }
    StepRoutine ApplyInternal(Point src, Point, ItemList&) override {
        return m_grid->ApplyAbilityColorCross(src.X(), src.Y(), *m_view);
    }
};

class LinkColor : public PlainTarget<HeroAbility> {
public:
    Final final() const override { return Final::Shrink; }
    StepRoutine ApplyInternal(Point src, Point, ItemList& collected) override {
        return m_grid->ApplyAbilityLinkColor(src.X(), src.Y(), collected, *m_view);
    }
};

}  // namespace Abilities

std::unique_ptr<PlayAbility> PlayAbility::Create(int type) {
    using F = AbilityFactory;
    using namespace Abilities;
    using Creator = std::function<std::unique_ptr<PlayAbility>(int)>;
    // Built once, on the first call, and shared by later ones. Its 23 types map onto 21 classes,
    // since ExplodeArea and Replicate each appear twice with different effects. A new ability type
    // needs an entry here, or Create returns null for it.
    static const std::map<AbilityType, Creator> _MAP_CREATORS = {
        {AbilityType::Shuffle, [](int t) { return F::Make<Abilities::Shuffle>(t); }},
        {AbilityType::ExtraTime, [](int t) { return F::Make<Abilities::ExtraTime>(t); }},
        {AbilityType::DestroyItem, [](int t) { return F::Make<Abilities::DestroyItem>(t); }},
        {AbilityType::SwapAny, [](int t) { return F::Make<ForceSwap>(t); }},
        {AbilityType::ExtraScore, [](int t) { return F::Make<Abilities::ExtraScore>(t); }},
        {AbilityType::BlueRedInverse, [](int t) { return F::Make<Abilities::BlueRedInverse>(t); }},
        {AbilityType::ExtraMove, [](int t) { return F::Make<Abilities::ExtraMove>(t); }},
        {AbilityType::CreateRocket, [](int t) { return F::Make<Abilities::CreateRocket>(t); }},
        {AbilityType::AddStars, [](int t) { return F::Make<Abilities::AddStars>(t); }},
        {AbilityType::RemoveItems, [](int t) { return F::Make<RemoveItemAndRandom>(t); }},
        {AbilityType::ThrowBomb, [](int t) { return F::Make<ExplodeArea>(t, EffectId::ThrowBomb); }},
        {AbilityType::Falling, [](int t) { return F::Make<FallingDown>(t); }},
        {AbilityType::RemoveRow, [](int t) { return F::Make<Abilities::RemoveRow>(t); }},
        {AbilityType::Repaint, [](int t) { return F::Make<Abilities::Repaint>(t); }},
        {AbilityType::ConvertRandom, [](int t) { return F::Make<RandomExplosive>(t); }},
        {AbilityType::Replicate, [](int t) { return F::Make<Abilities::Replicate>(t, EffectId::WaveSplash); }},
        {AbilityType::RemovePairs, [](int t) { return F::Make<Abilities::RemovePairs>(t); }},
        {AbilityType::AutoMoves, [](int t) { return F::Make<Abilities::AutoMoves>(t); }},
        {AbilityType::RemoveColor, [](int t) { return F::Make<Abilities::RemoveColor>(t); }},
        {AbilityType::ColorLines, [](int t) { return F::Make<ColorCross>(t); }},
        {AbilityType::LinkColor, [](int t) { return F::Make<Abilities::LinkColor>(t); }},
        {AbilityType::DropBomb, [](int t) { return F::Make<ExplodeArea>(t, EffectId::DropBomb); }},
        {AbilityType::ReplicateKick, [](int t) { return F::Make<Abilities::Replicate>(t, EffectId::DebrisSplash); }},
    };
    const auto it = _MAP_CREATORS.find(static_cast<AbilityType>(type));
    // An unknown type gives null rather than a default ability, so callers must check the result.
    if (it == _MAP_CREATORS.end()) return nullptr;
    // The number is passed on as it came, and the factory stores it in the ability as its type.
    return it->second(type);
}

}  // namespace sevenfold

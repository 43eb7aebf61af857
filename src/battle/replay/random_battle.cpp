/*
 * Plays a battle of random operations and records each one in a script that can be played again.
 * One seeded generator makes all the choices, first the setup and then an operation for each
 * resting board, so the order of the draws is part of what a seed means. Each operation is picked
 * from the live field and session, written to the script and then handed to the runner, which
 * plays until the board rests again. The board is checked before each operation and once more when
 * the game ends.
 */
#include "battle/replay/random_battle.h"

#include <fmt/core.h>

#include <random>

#include "battle/ability/ability_probe.h"
#include "battle/ability/play_ability.h"
#include "battle/field/play_field.h"
#include "battle/replay/battle_runner.h"
#include "meta/setup/abilities_setup.h"
#include "meta/setup/gadgets_setup.h"
#include "meta/setup/heroes_setup.h"

namespace sevenfold {

namespace {

// A bound on the loop: a battle still going after this many operations is reported as one that did
// not end.
constexpr int OPS_MAX = 2000;
constexpr int SIZE = 7;

/// How often the players do what, in hundredths.
struct Chances {
    // These are separate rolls made one after the other, not shares of 100. The skill roll, for
    // example, happens only when the time-up roll has failed and the skill is charged.
    int timeIsUp = 1;
    int swing = 3;
    int skill = 70;
    int gadget = 12;
    int cancel = 8;
};
constexpr Chances CHANCES{};

// The distribution's mapping is left to the standard library, so the same seed may give another
// battle on another toolchain. The written script does not depend on that.
class Chooser {
public:
    explicit Chooser(uint64_t seed) : m_random(seed) {}
    // Gives 0 to n - 1, so n must be at least 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool Percent(int p) { return Below(100) < p; }

private:
    std::mt19937_64 m_random;
};

PlayOperate::Wire Wire(const PlayOperate& op) { return op.Serialize(); }

BattleScript::Side RandomSide(Chooser& choose) {
    BattleScript::Side side;
    side.hero = std::string(DataSetup::HeroesSetup[static_cast<size_t>(choose.Below(DataSetup::HEROES_COUNT))].uid);
    side.level = 1 + choose.Below(9);
    const int a = choose.Below(DataSetup::GADGETS_COUNT);
    // Draws from one gadget fewer and steps over `a`, so the two always differ and the others stay
    // equally likely. With a = 3, a draw of 2 stays 2 and a draw of 3 becomes 4.
    int b = choose.Below(DataSetup::GADGETS_COUNT - 1);
    if (b >= a) ++b;
    side.gadgets[0] = std::string(DataSetup::GadgetsSetup[static_cast<size_t>(a)].uid);
    side.gadgets[1] = std::string(DataSetup::GadgetsSetup[static_cast<size_t>(b)].uid);
    return side;
}

// Lists the candidates for the ability kind, drops those the rules refuse and picks one of the
// rest. Empty when nothing on the board can be targeted.
std::optional<PlayOperate::Wire> AbilityTarget(Chooser& choose, GridItems& grid, int kind) {
    std::vector<std::pair<Point, Point>> targets;
    if (kind == static_cast<int>(AbilityType::SwapAny)) {
        for (int x = 0; x < SIZE; ++x) {
            for (int y = 0; y < SIZE; ++y) {
                // Pairing each cell only with its next neighbour on x and on y lists every
                // adjacent pair once, 84 on a 7 by 7 board.
                if (x + 1 < SIZE) targets.emplace_back(Point{x, y}, Point{x + 1, y});
                if (y + 1 < SIZE) targets.emplace_back(Point{x, y}, Point{x, y + 1});
            }
        }
    } else if (DataSetup::IsAbilityNoTarget(kind)) {
        // The cell should not matter here, so half the time a random one is sent in place of none.
        targets.emplace_back(choose.Percent(50) ? Point::Undefined : Point{choose.Below(SIZE), choose.Below(SIZE)},
                             Point::Undefined);
    } else {
        for (int x = 0; x < SIZE; ++x) {
            for (int y = 0; y < SIZE; ++y) targets.emplace_back(Point{x, y}, Point::Undefined);
        }
    }
    std::erase_if(targets, [&](const auto& t) { return !IsAbilityApplicable(grid, kind, t.first, t.second); });
    if (targets.empty()) return std::nullopt;
    const auto& [src, dst] = targets[static_cast<size_t>(choose.Below(static_cast<int>(targets.size())))];
    return Wire(PlayOperate(PlayOperate::Action::AbilityApply, src, dst));
}

// An ability already active comes first: it must be applied or cancelled before anything else is
// chosen. Otherwise the rolls go from time-up through skill, gadgets and swing, and end at a plain
// swap.
PlayOperate::Wire NextOperation(Chooser& choose, PlaySession& session, PlayField& field) {
    GridItems& grid = field.grid();
    const PlayHand& hand = *session.handTurn();
    if (const PlayAbility* ability = field.ability()) {
        if (!choose.Percent(CHANCES.cancel)) {
            if (auto target = AbilityTarget(choose, grid, ability->typeId())) return *target;
        }
        // Type -1 cancels the active ability. It is also the way out when no target was found, so
        // such an ability cannot hold up the battle.
        return Wire(PlayOperate(PlayOperate::Action::AbilityActive, -1));
    }
    if (choose.Percent(CHANCES.timeIsUp)) return Wire(PlayOperate(PlayOperate::Action::TimeIsUp));
    if (hand.countSkill() >= 7 && choose.Percent(CHANCES.skill)) {
        return Wire(PlayOperate(PlayOperate::Action::AbilityActive, hand.skillType));
    }
    // Slot 1 gets its roll only if slot 0 was not used, so with both enabled it is picked in about
    // 10.6 of 100 cases, not 12.
    for (int slot = 0; slot < 2; ++slot) {
        if (hand.IsGadgetEnabled(slot) && choose.Percent(CHANCES.gadget)) {
            return Wire(PlayOperate(PlayOperate::Action::AbilityActive, hand.GetGadgetType(slot)));
        }
    }
    if (choose.Percent(CHANCES.swing)) {
        // Looks for a neighbouring pair that is not a valid swap. If 20 tries find none, the turn
        // falls through to a real swap.
        for (int tries = 0; tries < 20; ++tries) {
            const Point a{choose.Below(SIZE - 1), choose.Below(SIZE)};
            const Point b{a.X() + 1, a.Y()};
            if (!grid.IsValidSwap(a.X(), a.Y(), b.X(), b.Y()))
                return Wire(PlayOperate(PlayOperate::Action::Swing, a, b));
        }
    }
    std::vector<GridItems::MoveVariant> moves;
    for (auto variants = grid.EnumMoveVariants(); variants.Next();) moves.push_back(*variants.value());
    const GridItems::MoveVariant& move = moves[static_cast<size_t>(choose.Below(static_cast<int>(moves.size())))];
    Point src{move.aX, move.aY};
    Point dst{move.bX, move.bY};
    // Turns half of the moves around, so swaps are played from either end.
    if (choose.Percent(50)) Point::Swap(src, dst);
    return Wire(PlayOperate(PlayOperate::Action::Swap, src, dst));
}

}  // namespace

bool IsBoardSound(const GridItems& grid) {
    if (!grid.IsFull()) return false;
    for (int x = 0; x < SIZE; ++x) {
        for (int y = 0; y < SIZE; ++y) {
            const int c = grid.GetItemColorAt(x, y);
            // Looking back two cells finds a run at its third cell: one on x = 2, 3, 4 is seen at
            // x = 4.
            if (x >= 2 && grid.GetItemColorAt(x - 1, y) == c && grid.GetItemColorAt(x - 2, y) == c) return false;
            if (y >= 2 && grid.GetItemColorAt(x, y - 1) == c && grid.GetItemColorAt(x, y - 2) == c) return false;
        }
    }
    return grid.IsHaveMove();
}

RandomBattle PlayRandomBattle(uint64_t seed) {
    Chooser choose(seed);
    RandomBattle result;
    BattleScript& script = result.script;
    script.name = fmt::format("random-{}.battle", seed);
    script.mode = choose.Below(8);
    script.seed = static_cast<uint32_t>(choose.Below(1 << 30));
    script.local = choose.Below(2);
    script.first = RandomSide(choose);
    script.second = RandomSide(choose);

    BattleRunner runner(script);
    if (!runner.started()) {
        result.fault = "did not start";
        return result;
    }
    // The game-over callback checks the field noted here, which the loop renews before each
    // operation.
    PlayField* last = runner.field();
    runner.outlets().onGameOver = [&] {
        if (last != nullptr && !IsBoardSound(last->grid())) result.boardsSound = false;
    };
    for (int i = 0; i < OPS_MAX && !runner.over(); ++i) {
        PlayField* field = runner.field();
        last = field;
        if (!IsBoardSound(field->grid())) result.boardsSound = false;
        const PlayOperate::Wire op = NextOperation(choose, runner.session(), *field);
        // Recorded before it is applied, so an operation that fails is still the last one in the
        // script.
        script.ops.push_back(op);
        // A false result once the battle is over is not a fault; the loop then just ends.
        if (!runner.Apply(op) && !runner.over()) {
            result.fault = fmt::format("operation {} was refused or never came to rest", i + 1);
            return result;
        }
    }
    result.ended = runner.over();
    if (!result.ended) result.fault = "did not end";
    return result;
}

}  // namespace sevenfold

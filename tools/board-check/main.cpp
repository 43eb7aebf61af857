// board-check: plays the board rules alone, from fixed seeds, in every battle mode (start boards, swaps with their
// cascades, reshuffles and abilities) and prints every board with the generator's state. Both processors that the
// game runs on must print the same lines; CI compares this program's output on x86-64 and on arm64.
#include <fmt/core.h>

#include <cstdio>

#include "battle/ability/play_ability.h"
#include "battle/board/grid_host.h"
#include "battle/board/null_views.h"
#include "battle/field/mode_pieces.h"
#include "battle/play_random.h"
#include "meta/setup/battles_setup.h"

namespace sevenfold {
namespace {

constexpr int SIZE = 7;
constexpr int SEEDS = 40;
constexpr int STEPS = 30;
// Steps 4, 8 and so on to 28 play an ability, which makes seven abilities and 23 swaps for each
// seed.
constexpr int ABILITY_EVERY = 4;
constexpr int ABILITY_TYPES = 21;
constexpr float FRAME = 1.0f / 60.0f;

// Gives the grid what it asks of a battle: items of the mode, its colours and the side to move.
// Turn, timer and activation callbacks do nothing, so only the board rules act.
class CheckHost final : public GridHost {
public:
    explicit CheckHost(BattleMode mode) : m_mode(mode), grid(*this, PatternOf(mode)) {}

    std::shared_ptr<Item> CreateItemForMode(int x, int y, int color, GridItems::FillMode fill) override {
        return Bind(CreateModeItem(grid, m_mode, BattleModeColorJoin(), x, y, color, fill, 0));
    }
    std::shared_ptr<Item> CreateItemType(int x, int y, int color, ItemType type) override {
        return Bind(Item::CreateInstance(x, y, color, type, 0));
    }
    std::shared_ptr<Item> CreateItemConverted(const Item& item) override {
        // MaxValue marks an item that turns into nothing, and the null result passes that on.
        if (item.convertTo() == ItemType::MaxValue) return nullptr;
        return CreateItemType(item.x, item.y, item.color, item.convertTo());
    }
    int GetSkillChargeColor() const override { return mover; }
    bool IsBattleMode(BattleMode mode) const override { return mode == m_mode; }
    int BattleModeColors() const override { return DataSetup::GetBattleModeColors(m_mode); }
    int BattleModeColorJoin() const override { return DataSetup::GetBattleModeColorJoin(m_mode); }
    void PlayerChargeMove() override {}
    void RechargeTurnTime() override {}
    void OnActivateCell(int, int, float) override {}

    BattleMode mode() const { return m_mode; }

    int mover = 0;
    NullFieldView view;

private:
    static std::optional<CellPattern> PatternOf(BattleMode mode) {
        const auto pattern = DataSetup::GetBattleModePattern(mode);
        return pattern ? std::optional<CellPattern>(*pattern) : std::nullopt;
    }
    // Every item made here gets its view before the grid receives it.
    std::shared_ptr<Item> Bind(std::shared_ptr<Item> item) {
        item->SetView(view.CreateItemView(*item));
        return item;
    }

    BattleMode m_mode;

public:
    // Declared last so that it is constructed after m_mode, mover and view, since its constructor
    // is handed this host and could call back into it.
    GridItems grid;
};

// Plays the board until nothing more matches. With fromShrink set, the first round skips the
// search for shapes and goes straight to dropping items, for abilities that have already removed
// some.
void Cascade(CheckHost& host, bool fromShrink) {
    GridItems& grid = host.grid;
    ItemList collected;
    const int join = host.BattleModeColorJoin();
    bool shrink = fromShrink;
    while (shrink || grid.ProcessShapes(collected, join)) {
        shrink = false;
        // Dropping repeats for as long as ProcessJagged reports a change; only then is the board
        // refilled and searched again.
        do {
            collected.clear();
            grid.Shrink();
        } while (grid.ProcessJagged(collected));
        grid.Fill(grid.GenerateRefillColors(host.mode()), GridItems::FillMode::Refill);
    }
    // A board with no move left is reshuffled, because the next Swap draws from the list of valid
    // swaps.
    if (!grid.IsHaveMove()) grid.Shuffle();
}

// Lists the valid swaps in a fixed scan order and draws one by index, so the same generator state
// picks the same swap everywhere. Looking only at x + 1 and y + 1 lists each neighbouring pair
// once.
void Swap(CheckHost& host) {
    std::vector<std::pair<Point, Point>> swaps;
    for (int x = 0; x < SIZE; ++x) {
        for (int y = 0; y < SIZE; ++y) {
            if (x + 1 < SIZE && host.grid.IsValidSwap(x, y, x + 1, y)) swaps.emplace_back(Point{x, y}, Point{x + 1, y});
            if (y + 1 < SIZE && host.grid.IsValidSwap(x, y, x, y + 1)) swaps.emplace_back(Point{x, y}, Point{x, y + 1});
        }
    }
    const auto& [a, b] = swaps[static_cast<size_t>(PlayRandom::Next(static_cast<int>(swaps.size())))];
    host.grid.MarkActiveSwap(a, b);
    host.grid.Swap(a, b, true, false);
    Cascade(host, false);
}

void Ability(CheckHost& host) {
    const int kind = PlayRandom::Next(ABILITY_TYPES);
    // Braces fix the order of evaluation, so x is drawn before y with every compiler; as ordinary
    // function arguments the two draws could change places.
    const Point src{PlayRandom::Next(SIZE), PlayRandom::Next(SIZE)};
    // The right-hand neighbour, or the left-hand one at the edge: (2, 3) gives (3, 3), and (6, 3)
    // gives (5, 3).
    const Point dst = src.X() + 1 < SIZE ? Point{src.X() + 1, src.Y()} : Point{src.X() - 1, src.Y()};
    std::unique_ptr<PlayAbility> ability = PlayAbility::Create(kind);
    ability->Bind(host.grid, host.view);
    ItemList collected;
    // A refused ability ends the step, but its three draws are spent and show in the printed
    // generator state.
    if (!ability->HandleInputClick(src.X(), src.Y()) || !ability->Apply(src, dst, collected)) return;
    // A fixed frame time keeps the ability's progress independent of the machine's speed.
    host.grid.frameTime(FRAME);
    while (ability->state() == PlayAbility::State::InProgress) ability->Advance();
    // The ability says what the board needs next: nothing but a check for moves, a search for
    // shapes, or a drop first.
    switch (ability->final()) {
        case PlayAbility::Final::Void:
            if (!host.grid.IsHaveMove()) host.grid.Shuffle();
            break;
        case PlayAbility::Final::Shapes: Cascade(host, false); break;
        case PlayAbility::Final::Shrink: Cascade(host, true); break;
    }
}

// One line holds the mode, seed, step and two generator words, then 49 cells with y running
// fastest. An empty cell is a dot, so the number of fields stays the same.
void Print(const CheckHost& host, int mode, int seed, int step) {
    const PlayRandom::State rng = PlayRandom::GetState();
    std::string line =
        fmt::format("{} {} {} {} {}", mode, seed, step, static_cast<uint32_t>(rng[4]), static_cast<uint32_t>(rng[5]));
    for (int x = 0; x < SIZE; ++x) {
        for (int y = 0; y < SIZE; ++y) {
            const Item* item = host.grid.GetItemAt(x, y);
            line += item == nullptr
                        ? " ."
                        : fmt::format(" {}:{}:{}", item->color, static_cast<int>(item->typeId()), item->score());
        }
    }
    std::puts(line.c_str());
}

}  // namespace
}  // namespace sevenfold

int main() {
    using namespace sevenfold;
    for (int mode = 0; mode < static_cast<int>(BattleMode::MaxValue); ++mode) {
        for (int seed = 0; seed < SEEDS; ++seed) {
            // Gives each pair its own sequence as long as there are at most eight modes: seed 2 in
            // mode 3 starts from 19. It is set before the host and the first fill, so the start
            // board depends on it too.
            PlayRandom::SetSeed(static_cast<uint32_t>(seed * 8 + mode));
            CheckHost host(static_cast<BattleMode>(mode));
            host.grid.Fill(host.grid.GenerateStableColors(static_cast<BattleMode>(mode)), GridItems::FillMode::Initial);
            Print(host, mode, seed, 0);
            for (int step = 1; step <= STEPS; ++step) {
                host.mover = step % 2;
                if (step % ABILITY_EVERY == 0) {
                    Ability(host);
                } else {
                    Swap(host);
                }
                Print(host, mode, seed, step);
            }
        }
    }
    return 0;
}

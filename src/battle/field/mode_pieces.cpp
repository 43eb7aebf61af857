/*
 * Picks the class of a new piece from the battle mode, its colour and, in some modes, a random
 * roll. CreateModeItem returns early when a special piece is due, and each case that declines
 * falls out of the switch to the regular piece. The colour is tested before the roll, so a colour
 * that cannot qualify draws no number from the generator.
 */
#include "battle/field/mode_pieces.h"

#include "battle/play_random.h"

namespace sevenfold {

namespace {
constexpr int PERCENT = 100;
constexpr int START_PERCENT = 10;
constexpr int DICE_PERCENT = 30;
constexpr int PUMPKIN_PERCENT = 50;
constexpr int ICED_BOMB_STEP = 25;
constexpr int FIRST_SHARED_COLOR = 2;
constexpr int LAST_PLAIN_COLOR = 5;
constexpr int PUMPKIN_COLOR = 2;
}  // namespace

bool IsCreateWithProbability(const GridItems& grid, int percent, GridItems::FillMode fillmode, ItemType kind) {
    // On the start board `percent` is ignored. With none of the kind present the two rolls
    // together give 1 - 0.9 * 0.9 = 19 %; a refill makes one roll.
    const bool a = PlayRandom::Next(PERCENT) < (fillmode == GridItems::FillMode::Refill ? percent : START_PERCENT);
    if (fillmode == GridItems::FillMode::Initial && !a && !grid.IsItemTypeExist(kind)) {
        return PlayRandom::Next(PERCENT) < START_PERCENT;
    }
    return a;
}

std::shared_ptr<Item> CreateModeItem(const GridItems& grid, BattleMode mode, int colorJoin, int x, int y, int color,
                                     GridItems::FillMode fillmode, int skillColor) {
    switch (mode) {
        case BattleMode::DiceCube:
            if (color >= FIRST_SHARED_COLOR && IsCreateWithProbability(grid, DICE_PERCENT, fillmode, ItemType::Dice)) {
                return std::make_shared<ItemExtraScore>(x, y, color, skillColor);
            }
            break;
        case BattleMode::FireBall:
            if (color > LAST_PLAIN_COLOR) return std::make_shared<ItemJumper>(x, y, color);
            break;
        case BattleMode::DeepBlast:
            if (color > LAST_PLAIN_COLOR) return std::make_shared<ItemDescent>(x, y, color);
            break;
        case BattleMode::GiantSquash:
            if (color == PUMPKIN_COLOR && IsCreateWithProbability(grid, PUMPKIN_PERCENT, fillmode, ItemType::Pumpkin)) {
                return std::make_shared<ItemRemoveRandomItems>(x, y, color);
            }
            break;
        case BattleMode::BoxingPunch:
            if (color >= FIRST_SHARED_COLOR && color == colorJoin) return std::make_shared<ItemColorJoin>(x, y, color);
            break;
        case BattleMode::IceBomb:
            if (color >= FIRST_SHARED_COLOR) {
                const int iced = grid.CountItemTypeExists(ItemType::BombIced);
                // On a refill the chance falls with the iced bombs already present: none gives 100
                // %, two give 50 %, four give 0 %. The start board keeps its own fixed chance,
                // whatever the count.
                if (IsCreateWithProbability(grid, PERCENT - ICED_BOMB_STEP * iced, fillmode, ItemType::BombIced)) {
                    return std::make_shared<ItemTransformer>(x, y, color, skillColor);
                }
            }
            break;
        default: break;
    }
    return std::make_shared<ItemRegular>(x, y, color, skillColor);
}

}  // namespace sevenfold

#pragma once

#include <array>
#include <string_view>

#include "battle/board/item_traits.h"

namespace sevenfold {

/// The battle's fixed numbers and the table of piece kinds. Nothing here changes while the game runs.
struct PlaySetup {
    static constexpr int GridSX = 7;
    static constexpr int GridSY = 7;
    static constexpr int BASECOLORS = 6;
    static constexpr int AFFTY_COLOR_BASE = 2;
    static constexpr int EXTRA_COLOR_POINTS = 2;
    static constexpr int EXTRA_COMBO_POINTS = 10;
    static constexpr int ROUNDS_BASE = 5;
    static constexpr int SKILL_READY = 7;
    static constexpr int TIME_TURN = 25;
    static constexpr int TIME_LONG = 60;
    static constexpr int TIME_FAST = 20;
    static constexpr int TIME_GUIDE = 180;
    static constexpr int TURN_MOVES = 2;
    static constexpr int TIME_EXTRA = 10;
    static constexpr float DELAY_CHAIN = 0.4f;
    static constexpr float DELAY_MOVE = 0.3f;

    static constexpr std::string_view nameTemplateCell = "Items/cell_Base";
    static constexpr std::string_view nameTemplateMark = "Items/cell_Tesla";

    /// One record per kind. The six plain colours come first, in colour order: a plain piece indexes this table by
    /// its colour index directly.
    // clang-format off
    static constexpr std::array<ItemTraits, 17> ItemsTraits = {{
        {.type = ItemType::Star,     .nameTemplate = "Items/item_1",        .effectId = EffectId::ItemRemove_1},
        {.type = ItemType::Rhomb,    .nameTemplate = "Items/item_2",        .effectId = EffectId::ItemRemove_2},
        {.type = ItemType::Triangle, .nameTemplate = "Items/item_3",        .effectId = EffectId::ItemRemove_3},
        {.type = ItemType::Square,   .nameTemplate = "Items/item_4",        .effectId = EffectId::ItemRemove_4},
        {.type = ItemType::Penta,    .nameTemplate = "Items/item_5",        .effectId = EffectId::ItemRemove_5},
        {.type = ItemType::Circle,   .nameTemplate = "Items/item_6",        .effectId = EffectId::ItemRemove_6},
        {.type = ItemType::Ball,     .nameTemplate = "Items/Item_ball",     .effectId = EffectId::GlowBall},
        {.type = ItemType::Boxing,   .nameTemplate = "Items/Item_boxing",   .effectId = EffectId::NozzleFire},
        {.type = ItemType::Mine,     .nameTemplate = "Items/Item_mine",     .effectId = EffectId::MineExplode},
        {.type = ItemType::RocketV,  .nameTemplate = "Items/Item_RocketV",  .effectId = EffectId::ExplodeSide},
        {.type = ItemType::RocketH,  .nameTemplate = "Items/Item_RocketH",  .effectId = EffectId::ExplodeSide},
        {.type = ItemType::Bomb,     .nameTemplate = "Items/Item_Bomb",     .effectId = EffectId::BombExplode},
        {.type = ItemType::Lighting, .nameTemplate = "Items/Item_Lighting", .effectId = EffectId::EnergySplash},
        {.type = ItemType::BombIced, .nameTemplate = "Items/Item_BombIced", .effectId = EffectId::IceBreak},
        {.type = ItemType::Pumpkin,  .nameTemplate = "Items/Item_Pumpkin",  .effectId = EffectId::GlowExplode},
        {.type = ItemType::Dice,     .nameTemplate = "Items/Item_Dice",     .effectId = EffectId::None},
        {.type = ItemType::Skull,    .nameTemplate = "Items/Item_Skull",    .effectId = EffectId::SkullBuff},
    }};
    // clang-format on

    /// The record of a kind, or none for a kind outside the table (`MaxValue`).
    static const ItemTraits* GetTraits(ItemType type);
};

}  // namespace sevenfold

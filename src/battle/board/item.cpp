/*
 * Builds the board pieces and prepares the state that the rules later read from them.
 * Item::CreateInstance turns a kind into a concrete class, whose constructor points traits at the
 * fixed record that typeId() and the removal effects rely on. Tinted kinds work out their overlay
 * while being built and show it once SetView hands them a view. The marks left by run detection
 * and welding steer convertTo, while SetCollected flags a piece and delays its view.
 */
#include "battle/board/item.h"

#include "battle/board/grid_items.h"
#include "battle/play_random.h"
#include "battle/play_setup.h"

namespace sevenfold {

namespace {

constexpr int DICE_FACES = 6;
constexpr int WELD_ROCKET = 4;
constexpr int WELD_BOMB = 5;
// Used as a lower bound, so a welding of 7 also gives Lighting, whereas the rocket and bomb values
// must match exactly.
constexpr int WELD_LIGHTNING = 6;
constexpr int ROW_RUN_ONLY = 1;

const ItemTraits* TraitsOf(ItemType type) { return PlaySetup::GetTraits(type); }

}  // namespace

// Colours 0 and 1 depend on the viewpoint: with skillColor 1, colour 1 gets index 0 and colour 0
// gets index 1. Other colours are their own index.
int ItemColorIndex(int color, int skillColor) {
    if (color == 0 || color == 1) return color == skillColor ? 0 : 1;
    return color;
}

// Leaves traits null although typeId() dereferences it, so each derived constructor has to fill it
// in.
Item::Item(int px, int py, int pcolor) : color(pcolor), x(px), y(py) {}

bool Item::ProcessJagged(GridItems& /*grid*/) { return false; }

void Item::SetView(std::shared_ptr<IItemView> itemView) { view = std::move(itemView); }

void Item::SetCollected(float chain) {
    collect = true;
    // The delay grows with chain: 0 starts at once, 2 waits two DELAY_CHAIN. Without a view the
    // piece still counts as collected.
    if (chain > 0 && view) view->Freeze(chain * PlaySetup::DELAY_CHAIN);
}

std::shared_ptr<Item> Item::CreateInstance(int x, int y, int color, ItemType type, int skillColor) {
    switch (type) {
        case ItemType::Skull: return std::make_shared<ItemColorJoin>(x, y, color);
        case ItemType::BombIced: return std::make_shared<ItemTransformer>(x, y, color, skillColor);
        case ItemType::Ball: return std::make_shared<ItemJumper>(x, y, color);
        case ItemType::Boxing: return std::make_shared<ItemDiagonalThrow>(x, y, color);
        case ItemType::Mine: return std::make_shared<ItemDescent>(x, y, color);
        case ItemType::RocketV: return std::make_shared<ItemColumnRemover>(x, y, color, skillColor);
        case ItemType::RocketH: return std::make_shared<ItemRowRemover>(x, y, color, skillColor);
        case ItemType::Bomb: return std::make_shared<ItemAreaRemover>(x, y, color, skillColor);
        case ItemType::Lighting: return std::make_shared<ItemColorRemover>(x, y, color, skillColor);
        case ItemType::Pumpkin: return std::make_shared<ItemRemoveRandomItems>(x, y, color);
        case ItemType::Dice: return std::make_shared<ItemExtraScore>(x, y, color, skillColor);
        // A kind without its own case lands here and is not passed on: ItemRegular picks its
        // record from the colour alone.
        default: return std::make_shared<ItemRegular>(x, y, color, skillColor);
    }
}

ItemRegular::ItemRegular(int px, int py, int pcolor, int skillColor) : Item(px, py, pcolor) {
    const int index = ItemColorIndex(pcolor, skillColor);
    // Colours outside the plain six have no plain kind; they only come from a malformed request.
    traits = &PlaySetup::ItemsTraits[static_cast<size_t>(index >= 0 && index < 6 ? index : 0)];
}

ItemType ItemRegular::convertTo() const {
    if (welding == WELD_BOMB) return ItemType::Bomb;
    // Flags of exactly 1 mean a row run and give RocketH; a column run (2) or a crossing (3) gives
    // RocketV.
    if (welding == WELD_ROCKET) return shapeFlags == ROW_RUN_ONLY ? ItemType::RocketH : ItemType::RocketV;
    if (welding >= WELD_LIGHTNING) return ItemType::Lighting;
    return ItemType::MaxValue;
}

ItemColorJoin::ItemColorJoin(int px, int py, int pcolor) : Item(px, py, pcolor) { traits = TraitsOf(ItemType::Skull); }

ItemColorized::ItemColorized(int px, int py, int pcolor, int skillColor, ItemType type)
    : Item(px, py, pcolor), m_colorize(ItemTraits::ColorOverlay(ItemColorIndex(pcolor, skillColor))) {
    traits = TraitsOf(type);
}

void ItemColorized::SetView(std::shared_ptr<IItemView> itemView) {
    // The base call takes the pointer over, which leaves the parameter empty, so the tint has to
    // go through the member afterwards.
    Item::SetView(std::move(itemView));
    if (view) view->Colorize(m_colorize);
}

ItemRowRemover::ItemRowRemover(int px, int py, int pcolor, int skillColor)
    : ItemColorized(px, py, pcolor, skillColor, ItemType::RocketH) {}

ItemColumnRemover::ItemColumnRemover(int px, int py, int pcolor, int skillColor)
    : ItemColorized(px, py, pcolor, skillColor, ItemType::RocketV) {}

ItemAreaRemover::ItemAreaRemover(int px, int py, int pcolor, int skillColor)
    : ItemColorized(px, py, pcolor, skillColor, ItemType::Bomb) {}

ItemColorRemover::ItemColorRemover(int px, int py, int pcolor, int skillColor)
    : ItemColorized(px, py, pcolor, skillColor, ItemType::Lighting) {}

// Each dice piece built uses up one draw, so building one more or one fewer shifts the draws that
// follow.
ItemExtraScore::ItemExtraScore(int px, int py, int pcolor, int skillColor)
    : ItemColorized(px, py, pcolor, skillColor, ItemType::Dice), m_score(PlayRandom::Next(DICE_FACES) + 1) {}

ItemTransformer::ItemTransformer(int px, int py, int pcolor, int skillColor)
    : ItemColorized(px, py, pcolor, skillColor, ItemType::BombIced) {}

ItemJumper::ItemJumper(int px, int py, int pcolor) : Item(px, py, pcolor) { traits = TraitsOf(ItemType::Ball); }

ItemDescent::ItemDescent(int px, int py, int pcolor) : Item(px, py, pcolor) { traits = TraitsOf(ItemType::Mine); }

ItemDiagonalThrow::ItemDiagonalThrow(int px, int py, int pcolor) : Item(px, py, pcolor) {
    traits = TraitsOf(ItemType::Boxing);
}

ItemRemoveRandomItems::ItemRemoveRandomItems(int px, int py, int pcolor) : Item(px, py, pcolor) {
    traits = TraitsOf(ItemType::Pumpkin);
}

}  // namespace sevenfold

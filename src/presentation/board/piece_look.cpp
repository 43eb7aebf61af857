/*
 * Colours a piece either by choosing a sprite drawn in that colour or by tinting its image. Apply
 * looks up the tint's index and picks the way; Show builds the sprite path from the registered
 * properties.
 */
#include "presentation/board/piece_look.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "battle/board/item_traits.h"
#include "engine/canvas/image.h"
#include "engine/scene/component_types.h"
#include "engine/scene/object.h"

namespace sevenfold {

namespace {

// The order must match the indices of ItemTraits::ColorOverlay, since ColorIndexOf returns a
// position found there and Show uses it here.
constexpr std::array<std::string_view, 6> COLOR_NAMES{"blue", "red", "amber", "cyan", "green", "magenta"};
constexpr int WORTH_MIN = 1;
constexpr int WORTH_MAX = 6;

}  // namespace

int PieceLook::ColorIndexOf(uint32_t argb) {
    for (int i = 0; i < static_cast<int>(COLOR_NAMES.size()); ++i) {
        if (ItemTraits::ColorOverlay(i) == argb) return i;
    }
    return -1;
}

void PieceLook::Show(int colorIndex, int value) {
    auto* image = GetComponent<engine::SpriteImage>();
    if (!image || base.empty()) return;
    // With base "dice_", index 1 and a worth of 9 the path becomes "dice_red_6", as both numbers
    // are clamped.
    std::string path = base + std::string(COLOR_NAMES[static_cast<size_t>(std::clamp(colorIndex, 0, 5))]);
    if (worth) path += "_" + std::to_string(std::clamp(value, WORTH_MIN, WORTH_MAX));
    if (image->sprite_path() != path) image->sprite(path);
}

void PieceLook::Apply(engine::Object& piece, uint32_t argb, int value) {
    const int index = ColorIndexOf(argb);
    auto* look = piece.GetComponentInChildren<PieceLook>(true);
    // A tint outside the six falls through to tinting, even when the piece has a look.
    if (look && index >= 0) {
        look->Show(index, value);
        return;
    }
    if (auto* image = piece.GetComponentInChildren<engine::SpriteImage>(true)) {
        image->color(engine::Color::FromArgb(argb));
    }
}

void PieceLook::Register() {
    engine::ComponentTypes::Register<PieceLook>("PieceLook")
        .Property("base", &PieceLook::base)
        .Property("worth", &PieceLook::worth);
}

}  // namespace sevenfold

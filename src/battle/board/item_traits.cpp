#include "battle/board/item_traits.h"

namespace sevenfold {

namespace {

constexpr uint32_t Argb(uint32_t red, uint32_t green, uint32_t blue, uint32_t alpha) {
    return (alpha << 24) | (red << 16) | (green << 8) | blue;
}

// clang-format off
// By colour index: the local side's blue, the opponent's red, then the four shared colours.
constexpr std::array<uint32_t, 6> Colorize = {
    Argb(0, 50, 255, 255),   Argb(192, 0, 0, 255), Argb(255, 150, 0, 80),
    Argb(56, 165, 175, 80),  Argb(0, 153, 0, 112), Argb(190, 0, 190, 240),
};
// clang-format on

}  // namespace

uint32_t ItemTraits::ColorOverlay(int colorIndex) {
    if (colorIndex < 0 || colorIndex >= static_cast<int>(Colorize.size())) return 0;
    return Colorize[static_cast<size_t>(colorIndex)];
}

}  // namespace sevenfold

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ids/effect_id.h"
#include "ids/item_type.h"

namespace sevenfold {

/// The fixed record of one piece kind: its object template and the effect its removal plays.
struct ItemTraits {
    ItemType type = ItemType::MaxValue;
    std::string_view nameTemplate;
    EffectId effectId = EffectId::None;

    static constexpr bool IsItemTypeRegular(ItemType type) { return static_cast<int>(type) < 6; }
    static constexpr bool IsItemTypeSpecial(ItemType type) {
        return static_cast<int>(type) >= 6 && static_cast<int>(type) <= 16;
    }

    /// The overlay tint of a colour index 0..5 as ARGB (alpha in bits 24..31).
    static uint32_t ColorOverlay(int colorIndex);
};

}  // namespace sevenfold

/*
 * Searches the table in order and returns a pointer into it, which the caller must not free.
 */
#include "battle/play_setup.h"

namespace sevenfold {

const ItemTraits* PlaySetup::GetTraits(ItemType type) {
    for (const ItemTraits& traits : ItemsTraits) {
        if (traits.type == type) return &traits;
    }
    return nullptr;
}

}  // namespace sevenfold

#pragma once

#include <utility>
#include <vector>

#include "engine/core/host.h"

namespace sevenfold::DataSetup {

/// A whole number in [min, max) from the general random source. The meta-game never draws from the battle's
/// shared generator, so that chests and deals cannot shift a battle's board.
inline int RandomRange(int min, int max) { return engine::Host::current().random().Range(min, max); }

/// A number in [0, 1) from the general random source.
inline float RandomValue() { return engine::Host::current().random().Value(); }

/// Shuffles from the end: for i from n - 1 down to 1, element i changes place with a draw in [0, i].
template <typename T>
void ShuffleFromEnd(std::vector<T>& items) {
    for (int n = static_cast<int>(items.size()); n > 1;) {
        const int k = RandomRange(0, n);
        --n;
        if (k != n) std::swap(items[static_cast<std::size_t>(n)], items[static_cast<std::size_t>(k)]);
    }
}

}  // namespace sevenfold::DataSetup

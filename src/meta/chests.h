#pragma once

#include <vector>

#include "data/save/local_data.h"

namespace sevenfold::DataSetup {

/// A chest's quality: a titan's prize, the daily battle tasks' prize, the crown chest.
enum class RandomRewardRate : int { Low = 1, Normal = 2, High = 3 };

/// One kind of chest content.
enum class UnboxingRewardType : int { Currency = 0, GoldPass = 1, Avatars = 2, Doubler = 3, Power = 4 };

/// Coins and gems: the daily present (`multiply` 1), or the currency chest of a random chest. Restarts the present's
/// timer when asked.
void SetUnboxingCurrency(LocalData& data, bool restartTimer, int multiply);
/// One piece each of two different owned gadgets.
void SetUnboxingGadgets(LocalData& data, bool restartTimer);
/// Opens a random chest; `isCurrency` tells which chest screen shows it.
void SetUnboxingRandomRewards(LocalData& data, RandomRewardRate rate, bool& isCurrency);

/// Draws a random chest's contents: distinct kinds, each applied before the next is drawn, so the options are
/// taken from the state as it is then. `apply` is called with each kind in turn.
template <typename Apply>
void GenerateUnboxingRewards(RandomRewardRate rate, Apply&& apply);

std::vector<UnboxingRewardType> UnboxingOptions();
bool UnboxingIsCurrencyOnly();
int UnboxingCount(RandomRewardRate rate);
int UnboxingDraw(int optionsLeft);

template <typename Apply>
void GenerateUnboxingRewards(RandomRewardRate rate, Apply&& apply) {
    if (UnboxingIsCurrencyOnly()) {
        apply(UnboxingRewardType::Currency);
        return;
    }
    std::vector<UnboxingRewardType> options = UnboxingOptions();
    if (options.empty()) {
        apply(UnboxingRewardType::Currency);
        return;
    }
    const int count = std::min(UnboxingCount(rate), static_cast<int>(options.size()));
    for (int i = 0; i < count; ++i) {
        const int pick = UnboxingDraw(static_cast<int>(options.size()));
        const UnboxingRewardType kind = options[static_cast<std::size_t>(pick)];
        apply(kind);
        options.erase(options.begin() + pick);
    }
}

}  // namespace sevenfold::DataSetup

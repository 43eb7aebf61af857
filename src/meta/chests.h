#pragma once

#include <functional>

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

/// Draws a random chest's contents: distinct kinds, each handed to `apply` before the next is drawn, so that every
/// draw sees the state the earlier ones left.
void GenerateUnboxingRewards(RandomRewardRate rate, const std::function<void(UnboxingRewardType)>& apply);

}  // namespace sevenfold::DataSetup

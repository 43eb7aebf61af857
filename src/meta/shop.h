#pragma once

#include <vector>

#include "data/save/local_data.h"
#include "ids/mode_id.h"
#include "meta/setup/shop_setup.h"

namespace sevenfold::DataSetup {

/// Restores the day's two deals, or draws new ones on a new local day.
void SetupShop(LocalData& data);
void ShopRestoreState(LocalData& data);
/// Draws the day's deals and saves today as their day.
void ShopRestartState(LocalData& data);
void ShopDecideDeals(LocalData& data);
/// Whether a deal may be offered: its epic item is not owned yet.
bool ValidateShopVariant(int index);
/// Shows a deal in a slot; -1 empties it.
void SetShopDealOption(int optionIdx, int place);
/// The deals that may be offered, in random order.
std::vector<int> GetEnabledShopVariants();
/// NO_DEFICIT when the player can pay, else the option's currency.
int ValidateShopOptionFunds(const ShopOption& option);
/// Buys the deal in slot `idx`; MAX_VALUE when nothing was bought.
ModeId OnShopAcquireDeal(int idx, LocalData& data, int& fundsDeficit);
/// Buys shop option `idx`; MAX_VALUE when nothing was bought.
ModeId OnShopAcquireItem(int idx, LocalData& data, int& fundsDeficit);

}  // namespace sevenfold::DataSetup

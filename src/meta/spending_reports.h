#pragma once

#include <functional>
#include <string_view>

namespace sevenfold::DataSetup {

/// Where the meta-game reports what the player spends. The application points these at the analytics service;
/// until it does, reports go to the log only.
struct SpendingReports {
    /// Currency spent: amount, whether in coins, and the item's name ("FightPass", "HeroUpgrade", ...).
    std::function<void(int amount, bool isCoins, std::string_view item)> currencySpent;
    /// An item bought in the shop: cost, the option type's name, and how many.
    std::function<void(int cost, std::string_view item, int count)> itemPurchased;
};

SpendingReports& Reports();

void ReportCurrencySpent(int amount, bool isCoins, std::string_view item);
void ReportItemPurchased(int cost, std::string_view item, int count);

}  // namespace sevenfold::DataSetup

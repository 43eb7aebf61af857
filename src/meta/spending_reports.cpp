/*
 * Logs each spending report, then passes it to the matching callback in one shared object, if that
 * callback is set.
 */
#include "meta/spending_reports.h"

#include "engine/core/log.h"

namespace sevenfold::DataSetup {

SpendingReports& Reports() {
    static SpendingReports reports;
    return reports;
}

void ReportCurrencySpent(int amount, bool isCoins, std::string_view item) {
    engine::LogInfo("Spent {} {} on {}", amount, isCoins ? "coins" : "gems", item);
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (Reports().currencySpent) Reports().currencySpent(amount, isCoins, item);
}

void ReportItemPurchased(int cost, std::string_view item, int count) {
    engine::LogInfo("Bought {} x{} for {}", item, count, cost);
    if (Reports().itemPurchased) Reports().itemPurchased(cost, item, count);
}

}  // namespace sevenfold::DataSetup

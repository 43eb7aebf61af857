#pragma once

#include <string_view>

namespace services {
class AnalyticsClient;
}

namespace sevenfold {

class DataStr;

/// The game's reports to analytics: a shop purchase, spent currency, an error. Each carries the player's backend
/// identifier as it stands when the report is made (empty before the first login). Reports never wait and never
/// fail; before a client is bound they are dropped.
class GameAnalytics {
public:
    /// The client and the value that holds the player's backend identifier, both living longer than the game's use
    /// of this wrapper. The root component binds them before Start; nullptr unbinds.
    static void Bind(services::AnalyticsClient* client, const DataStr* userId);

    static void Start();
    static void OnShopAcquireItem(int cost, std::string_view item, int count);
    static void OnSpentCurrency(int amount, bool isCoins, std::string_view item);
    static void ReportError(std::string_view errorId, std::string_view message);
};

}  // namespace sevenfold

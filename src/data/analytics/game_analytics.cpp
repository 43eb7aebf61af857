/*
 * Forwards game events to the analytics client given to Bind and adds the user id to each
 * purchase, spending and error event. Without a client every call is a no-op, so Bind has to
 * precede Start for the service to be started.
 */
#include "data/analytics/game_analytics.h"

#include <string>

#include "data/values/data_str.h"
#include "engine/core/host.h"
#include "generated/build_settings.h"
#include "services/analytics/analytics_client.h"

namespace sevenfold {
namespace {

// Neither object is owned here; both must stay alive while they are bound.
services::AnalyticsClient* g_client = nullptr;
const DataStr* g_userId = nullptr;

// Read anew for each event, so a changed id is picked up; without a source it is empty.
std::string UserId() { return g_userId ? g_userId->GetValueAsString() : std::string{}; }

}  // namespace

void GameAnalytics::Bind(services::AnalyticsClient* client, const DataStr* userId) {
    g_client = client;
    g_userId = userId;
}

void GameAnalytics::Start() {
    if (!g_client) return;
    // The host's version is preferred, and the build constant covers a missing host or an empty
    // version. exists() is tested before current() is used.
    const std::string version = engine::Host::exists() && !engine::Host::current().app_version().empty()
                                    ? engine::Host::current().app_version()
                                    : std::string(build_settings::VERSION);
    g_client->Start(services::AnalyticsSettings{
        .app_version = version,
        .app_key = std::string(build_settings::ANALYTICS_KEY),
        .crash_reporting = true,
        .detailed_logging = true,
        .in_app_messages = true,
    });
}

void GameAnalytics::OnShopAcquireItem(int cost, std::string_view item, int count) {
    if (g_client) g_client->ItemPurchased(static_cast<double>(cost), std::string(item), count, UserId());
}

void GameAnalytics::OnSpentCurrency(int amount, bool isCoins, std::string_view item) {
    if (g_client) g_client->CreditsSpent(static_cast<double>(amount), isCoins, std::string(item), UserId());
}

void GameAnalytics::ReportError(std::string_view errorId, std::string_view message) {
    if (g_client) g_client->ReportError(std::string(errorId), std::string(message), UserId());
}

}  // namespace sevenfold

#pragma once

#include <nlohmann/json.hpp>

#include <deque>
#include <mutex>

#include "services/analytics/analytics_client.h"
#include "services/net/channel.h"
#include "services/net/credentials.h"

namespace services {

/// The analytics client for a Sevenfold server. Reports wait in a queue of bounded length (the oldest go first when
/// it is full) and travel in batches on the client's own thread; a batch that fails is sent again after a pause.
/// The connection logs in with the device's credentials, so that the server files each report under the player
/// who sent it.
class RemoteAnalytics final : public AnalyticsClient {
public:
    RemoteAnalytics(Endpoint endpoint, Credentials credentials);

    void Start(const AnalyticsSettings& settings) override;
    void ItemPurchased(double total, const std::string& item, int count, const std::string& user_id) override;
    void CreditsSpent(double total, bool soft_currency, const std::string& credit, const std::string& user_id) override;
    void ReportError(const std::string& error_id, const std::string& message, const std::string& user_id) override;

    /// Reports not yet acknowledged by the server.
    std::size_t waiting() const;

private:
    void Queue(nlohmann::json event);
    void SendNext();  // with m_mutex held

    Credentials m_credentials;
    AnalyticsSettings m_settings;

    mutable std::mutex m_mutex;
    std::deque<nlohmann::json> m_events;
    std::size_t m_batch = 0;  // the first events of the queue, sent under m_token and not yet acknowledged
    std::string m_token;      // kept with the same events for every retry, so that a repeat is stored once
    bool m_sending = false;
    bool m_started = false;
    bool m_logged_in = false;

    // Last, so that it goes first: its thread runs the handlers, which use the members above.
    Channel m_channel;
};

}  // namespace services

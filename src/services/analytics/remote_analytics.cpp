/*
 * Queues reports and sends them to the server one message at a time. Each report goes through
 * Queue into m_events; SendNext then logs in if needed, sends a batch and is called again by the
 * reply's handler until the queue is empty. Callers and the channel's thread share this state
 * under m_mutex. The handlers lock it themselves, so they must not run inside the Send call that
 * was made with it held.
 */
#include "services/analytics/remote_analytics.h"

#include <algorithm>
#include <chrono>

#include "services/wire/protocol.h"
#include "services/wire/times.h"

namespace services {
namespace {

using nlohmann::json;

constexpr std::size_t MAX_WAITING = 1000;
constexpr std::chrono::milliseconds RETRY_DELAY{5000};

}  // namespace

RemoteAnalytics::RemoteAnalytics(Endpoint endpoint, Credentials credentials)
    : m_credentials(std::move(credentials)), m_channel(std::move(endpoint), Channel::Delivery::ChannelThread) {}

// Reports made before this call are already queued; m_started holds them back until the settings
// that go with each batch are known.
void RemoteAnalytics::Start(const AnalyticsSettings& settings) {
    const std::lock_guard lock(m_mutex);
    m_settings = settings;
    m_started = true;
    SendNext();
}

void RemoteAnalytics::ItemPurchased(double total, const std::string& item, int count, const std::string& user_id) {
    Queue(json{{"kind", "item_purchased"},
               {"user", user_id},
               {"params", {{"total", total}, {"item", item}, {"count", count}}}});
}

void RemoteAnalytics::CreditsSpent(double total, bool soft_currency, const std::string& credit,
                                   const std::string& user_id) {
    Queue(json{{"kind", "credits_spent"},
               {"user", user_id},
               {"params", {{"total", total}, {"soft", soft_currency}, {"credit", credit}}}});
}

void RemoteAnalytics::ReportError(const std::string& error_id, const std::string& message, const std::string& user_id) {
    Queue(json{{"kind", "error"}, {"user", user_id}, {"params", {{"id", error_id}, {"message", message}}}});
}

std::size_t RemoteAnalytics::waiting() const {
    const std::lock_guard lock(m_mutex);
    return m_events.size();
}

void RemoteAnalytics::Queue(json event) {
    // Stamped on queuing, so a report that waits for a connection keeps the time it was made.
    event["time"] = wire::ToWire(std::chrono::system_clock::now());
    const std::lock_guard lock(m_mutex);
    // Drops the oldest report outside the current batch. With a batch of 50 unacknowledged, index
    // 50 goes and the first 50 stay as they were sent under m_token.
    if (m_events.size() == MAX_WAITING && m_batch < m_events.size()) {
        m_events.erase(m_events.begin() + static_cast<std::ptrdiff_t>(m_batch));
    }
    m_events.push_back(std::move(event));
    SendNext();
}

void RemoteAnalytics::SendNext() {
    if (!m_started || m_sending || m_events.empty()) return;
    const auto retry = [this] {
        m_channel.After(RETRY_DELAY, [this] {
            const std::lock_guard lock(m_mutex);
            SendNext();
        });
    };
    if (!m_logged_in) {
        // A quiet login: reports never create an account, and wait until the game's own login has made one.
        json login{{wire::field::OP, wire::op::LOGIN},
                   {"device", m_credentials.device_id()},
                   {"secret", m_credentials.secret},
                   {"create", false},
                   {"resume", true}};
        m_sending = true;
        m_channel.SendLogin(login, login, [this, retry](Reply reply) {
            const std::lock_guard lock(m_mutex);
            m_sending = false;
            if (!reply.ok) return retry();
            m_logged_in = true;
            SendNext();
        });
        return;
    }
    // Zero means that no batch awaits an acknowledgement. If a batch of 3 fails and 2 more reports
    // arrive, the same 3 go again under the same token, and the 2 follow later under a new one.
    if (m_batch == 0) {
        m_batch = std::min(m_events.size(), wire::MAX_EVENTS_PER_FRAME);
        m_token = NewWriteToken();
    }
    m_sending = true;
    json batch{{wire::field::OP, wire::op::LOG_EVENTS},
               {wire::field::TOKEN, m_token},
               {"version", m_settings.app_version},
               {"events", json::array()}};
    // Copied, not moved: the queue must still hold these events if the batch has to be sent again.
    for (std::size_t i = 0; i < m_batch; ++i) batch["events"].push_back(m_events[i]);
    m_channel.Send(std::move(batch), [this, retry](Reply reply) {
        const std::lock_guard lock(m_mutex);
        m_sending = false;
        if (!reply.ok) return retry();
        // New reports join at the back and drops happen behind the batch, so the first m_batch
        // events are still the ones acknowledged.
        m_events.erase(m_events.begin(), m_events.begin() + static_cast<std::ptrdiff_t>(m_batch));
        m_batch = 0;
        m_token.clear();
        SendNext();
    });
}

}  // namespace services

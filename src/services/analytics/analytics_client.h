#pragma once

#include <string>

namespace services {

struct AnalyticsSettings {
    std::string app_version;
    std::string app_key;
    bool crash_reporting = true;
    bool detailed_logging = true;
    bool in_app_messages = true;
};

/// Where the game's reports go: a purchase, spent currency, an error. Reports are queued and sent in the
/// background; a call never waits and never fails, and reports that cannot be sent yet are kept and sent later.
/// A publisher may put a hosted service behind this interface.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    virtual void Start(const AnalyticsSettings& settings) = 0;
    virtual void ItemPurchased(double total, const std::string& item, int count, const std::string& user_id) = 0;
    virtual void CreditsSpent(double total, bool soft_currency, const std::string& credit,
                              const std::string& user_id) = 0;
    virtual void ReportError(const std::string& error_id, const std::string& message, const std::string& user_id) = 0;
};

}  // namespace services

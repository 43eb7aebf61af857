#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/database.h"

namespace server {

struct Account {
    std::int64_t id = 0;
    /// What others see of the player; the device identifier is never shown.
    std::string public_id;
    std::string name;
    std::string avatar;
    std::optional<std::int64_t> last_login;
};

struct LoginRecord {
    std::optional<Account> account;  // none when the device has no account and none was made
    bool created = false;
    std::optional<std::int64_t> previous_login;
};

struct DataRecord {
    std::string value;
    std::int64_t updated = 0;
};

struct BoardEntry {
    int position = 0;  // from 0
    std::string public_id;
    std::string name;
    std::string avatar;
    std::int64_t points = 0;
};

struct StoredEvent {
    std::int64_t time = 0;
    std::string kind;
    std::string params;  // as JSON text
};

/// The server's records in its database: accounts, their data, the daily boards, offered opponents, the tokens of
/// applied writes and the analytics events. Times are milliseconds since 1970 in UTC. Every operation answers none
/// when the database failed (a full disk, an I/O error), in which case nothing of it was stored.
class Store {
public:
    static std::unique_ptr<Store> Open(const std::filesystem::path& path, std::string& error);

    Database& db() { return *m_db; }

    bool SetTitleData(std::string_view key, std::string_view value);
    std::optional<std::map<std::string, std::string>> TitleData();

    std::optional<LoginRecord> Login(std::string_view device, bool create, bool touch, std::int64_t now);
    /// Stores a new account as a login would; for filling a database in a measurement.
    bool CreateAccount(std::string_view device, std::string_view name, std::int64_t now);

    /// A write's token: true when it is new (and now taken), false when that write was applied before. Call it
    /// inside the write's transaction, so that the token and the write are stored together or not at all.
    std::optional<bool> ClaimToken(std::int64_t player, std::string_view token, std::int64_t now);

    std::optional<std::map<std::string, DataRecord>> UserData(std::int64_t player,
                                                              const std::vector<std::string>& keys);
    bool SetUserData(std::int64_t player, std::string_view key, std::string_view value, std::int64_t now);
    bool SetName(std::int64_t player, std::string_view name);
    bool SetAvatar(std::int64_t player, std::string_view avatar);

    bool AddPoints(std::int64_t board, std::int64_t player, std::int64_t points, std::int64_t now);
    std::optional<std::vector<BoardEntry>> Top(std::int64_t board, int count);
    std::optional<std::vector<BoardEntry>> Around(std::int64_t board, std::int64_t player, int count);
    /// Gives every player with a place on each board before `board` their final rank ("LastRank") and that board's
    /// number ("BoardNum"), once per board, however many boards ended while the server was down.
    bool CloseBoardsBefore(std::int64_t board, std::int64_t now);

    /// Another stored player, drawn at random; none inside when there is no other.
    std::optional<std::optional<Account>> RandomOpponent(std::int64_t player, std::uint64_t draw);
    bool RecordOffer(std::int64_t player, std::int64_t opponent, std::int64_t now);
    /// The offered opponent with that public identifier, whose offer is now used; none inside when that player
    /// was not offered to this one or the offer was used.
    std::optional<std::optional<std::int64_t>> TakeOffer(std::int64_t player, std::string_view opponent);

    bool AddEvent(std::optional<std::int64_t> player, const StoredEvent& event);
    std::optional<std::int64_t> CountEvents();

    /// Forgets tokens and offers older than `before`.
    bool Prune(std::int64_t before);

private:
    explicit Store(std::unique_ptr<Database> db);
    static bool CreateSchema(Database& db);

    std::unique_ptr<Database> m_db;
    // Prepared once: logins and writes are the hot path.
    Statement m_find_device;
    Statement m_insert_player;
    Statement m_touch_login;
    Statement m_claim_token;
    Statement m_get_data;
    Statement m_set_data;
    Statement m_add_points;
};

}  // namespace server

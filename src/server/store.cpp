/*
 * Opens the SQLite database and keeps accounts, title data, user data, write tokens and events in
 * it. Open creates the tables first and then builds the Store, whose constructor prepares the
 * frequent statements; calls share them, so each use begins with Reset and fresh bindings. Step
 * answers false at the end of the rows and on an error alike, so reads that may find no row ask
 * failed() to tell the two apart.
 */
#include "server/store.h"

#include "services/wire/hex_text.h"

namespace server {
namespace {

constexpr std::size_t PUBLIC_ID_BYTES = 8;

// IF NOT EXISTS lets this run at every start, but it also leaves an existing table as it is: a
// column changed here does not reach a database that already has the table. The columns of
// scores_by_rank follow the ranking order, so a board can be read in order without a sort.
constexpr std::string_view SCHEMA = R"sql(
CREATE TABLE IF NOT EXISTS players(
    id INTEGER PRIMARY KEY,
    public_id TEXT NOT NULL UNIQUE,
    device TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL DEFAULT '',
    avatar TEXT NOT NULL DEFAULT '',
    created INTEGER NOT NULL,
    last_login INTEGER);
CREATE TABLE IF NOT EXISTS title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS user_data(
    player INTEGER NOT NULL REFERENCES players(id),
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    updated INTEGER NOT NULL,
    PRIMARY KEY(player, key)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS scores(
    board INTEGER NOT NULL,
    player INTEGER NOT NULL REFERENCES players(id),
    negative_points INTEGER NOT NULL,
    reached INTEGER NOT NULL,
    PRIMARY KEY(board, player)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS scores_by_rank ON scores(board, negative_points, reached, player);
CREATE TABLE IF NOT EXISTS closed_boards(board INTEGER PRIMARY KEY, closed INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS offers(
    player INTEGER NOT NULL REFERENCES players(id),
    opponent INTEGER NOT NULL REFERENCES players(id),
    offered INTEGER NOT NULL,
    PRIMARY KEY(player, opponent)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS writes(
    player INTEGER NOT NULL REFERENCES players(id),
    token TEXT NOT NULL,
    applied INTEGER NOT NULL,
    PRIMARY KEY(player, token)) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS writes_by_age ON writes(applied);
CREATE TABLE IF NOT EXISTS events(
    id INTEGER PRIMARY KEY,
    player INTEGER REFERENCES players(id),
    time INTEGER NOT NULL,
    kind TEXT NOT NULL,
    params TEXT NOT NULL);
)sql";

}  // namespace

std::unique_ptr<Store> Store::Open(const std::filesystem::path& path, std::string& error) {
    auto db = Database::Open(path, error);
    if (!db) return nullptr;
    if (!CreateSchema(*db)) {
        error = db->last_error();
        return nullptr;
    }
    return std::unique_ptr<Store>(new Store(std::move(db)));
}

bool Store::CreateSchema(Database& db) { return db.Execute(SCHEMA); }

// Preparing compiles the SQL against the tables, so they must exist by now. The class declares
// m_db before the statements, which is why it is initialised before they use it.
Store::Store(std::unique_ptr<Database> db)
    : m_db(std::move(db)),
      m_find_device(m_db->Prepare("SELECT id, public_id, name, avatar, last_login FROM players WHERE device = ?1")),
      m_insert_player(m_db->Prepare("INSERT INTO players(public_id, device, name, created) VALUES(?1, ?2, ?3, ?4)")),
      m_touch_login(m_db->Prepare("UPDATE players SET last_login = ?2 WHERE id = ?1")),
      m_claim_token(m_db->Prepare("INSERT OR IGNORE INTO writes(player, token, applied) VALUES(?1, ?2, ?3)")),
      m_get_data(m_db->Prepare("SELECT value, updated FROM user_data WHERE player = ?1 AND key = ?2")),
      m_set_data(m_db->Prepare("INSERT INTO user_data(player, key, value, updated) VALUES(?1, ?2, ?3, ?4) "
                               "ON CONFLICT(player, key) DO UPDATE SET value = ?3, updated = ?4")),
      m_add_points(m_db->Prepare("INSERT INTO scores(board, player, negative_points, reached) VALUES(?1, ?2, ?3, ?4) "
                                 "ON CONFLICT(board, player) DO UPDATE "
                                 "SET negative_points = negative_points + ?3, reached = ?4")) {}

bool Store::SetTitleData(std::string_view key, std::string_view value) {
    auto statement =
        m_db->Prepare("INSERT INTO title_data(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    return statement.Bind(1, key).Bind(2, value).Run();
}

std::optional<std::map<std::string, std::string>> Store::TitleData() {
    auto statement = m_db->Prepare("SELECT key, value FROM title_data");
    std::map<std::string, std::string> data;
    while (statement.Step()) data[statement.Text(0)] = statement.Text(1);
    // A failure midway also ends the loop; without this check a partial map would pass for the
    // whole.
    if (statement.failed()) return std::nullopt;
    return data;
}

// None means that the database failed; a record without an account means that the device is
// unknown and `create` was false. Without `touch` the stored time of the last login stays as it
// was.
std::optional<LoginRecord> Store::Login(std::string_view device, bool create, bool touch, std::int64_t now) {
    LoginRecord record;
    m_find_device.Reset().Bind(1, device);
    if (m_find_device.Step()) {
        record.account = Account{
            .id = m_find_device.Int(0),
            .public_id = m_find_device.Text(1),
            .name = m_find_device.Text(2),
            .avatar = m_find_device.Text(3),
            .last_login = m_find_device.IsNull(4) ? std::nullopt : std::optional(m_find_device.Int(4)),
        };
    }
    if (m_find_device.failed()) return std::nullopt;
    m_find_device.Reset();

    if (!record.account) {
        if (!create) return record;
        std::string public_id = services::wire::UniqueHex(PUBLIC_ID_BYTES);
        m_insert_player.Reset().Bind(1, public_id).Bind(2, device).Bind(3, "").Bind(4, now);
        // Both device and public_id are UNIQUE, so a clash on either fails the insert and the
        // login answers none.
        if (!m_insert_player.Run()) return std::nullopt;
        // The id column is an INTEGER PRIMARY KEY and so the same as the rowid. Read it before
        // another insert on this connection replaces it.
        record.account = Account{.id = sqlite3_last_insert_rowid(m_db->handle()), .public_id = std::move(public_id)};
        record.created = true;
    }
    // Must come before the stamp below: with a last login at 1000 and a touch at 5000,
    // previous_login is 1000 while the account says 5000. For a new account it stays empty.
    record.previous_login = record.account->last_login;
    if (touch) {
        m_touch_login.Reset().Bind(1, record.account->id).Bind(2, now);
        if (!m_touch_login.Run()) return std::nullopt;
        record.account->last_login = now;
    }
    return record;
}

// Leaves last_login NULL, so the first real login on the device reports no previous one. Fails
// when the device already has an account.
bool Store::CreateAccount(std::string_view device, std::string_view name, std::int64_t now) {
    m_insert_player.Reset()
        .Bind(1, services::wire::UniqueHex(PUBLIC_ID_BYTES))
        .Bind(2, device)
        .Bind(3, name)
        .Bind(4, now);
    return m_insert_player.Run();
}

std::optional<bool> Store::ClaimToken(std::int64_t player, std::string_view token, std::int64_t now) {
    m_claim_token.Reset().Bind(1, player).Bind(2, token).Bind(3, now);
    if (!m_claim_token.Run()) return std::nullopt;
    // A token this player used before hits the primary key, and OR IGNORE turns that into a
    // successful run that adds no row, so the answer is false. The key includes the player: two
    // players may use the same token.
    return m_db->changes() == 1;
}

std::optional<std::map<std::string, DataRecord>> Store::UserData(std::int64_t player,
                                                                 const std::vector<std::string>& keys) {
    std::map<std::string, DataRecord> data;
    for (const std::string& key : keys) {
        m_get_data.Reset().Bind(1, player).Bind(2, key);
        // A key without a row is left out of the map, which tells it from a key stored with an
        // empty value.
        if (m_get_data.Step()) data[key] = DataRecord{.value = m_get_data.Text(0), .updated = m_get_data.Int(1)};
        if (m_get_data.failed()) return std::nullopt;
    }
    m_get_data.Reset();
    return data;
}

bool Store::SetUserData(std::int64_t player, std::string_view key, std::string_view value, std::int64_t now) {
    const bool done = m_set_data.Reset().Bind(1, player).Bind(2, key).Bind(3, value).Bind(4, now).Run();
    m_set_data.Reset();
    return done;
}

bool Store::SetName(std::int64_t player, std::string_view name) {
    return m_db->Prepare("UPDATE players SET name = ?2 WHERE id = ?1").Bind(1, player).Bind(2, name).Run();
}

bool Store::SetAvatar(std::int64_t player, std::string_view avatar) {
    return m_db->Prepare("UPDATE players SET avatar = ?2 WHERE id = ?1").Bind(1, player).Bind(2, avatar).Run();
}

bool Store::AddEvent(std::optional<std::int64_t> player, const StoredEvent& event) {
    auto statement = m_db->Prepare("INSERT INTO events(player, time, kind, params) VALUES(?1, ?2, ?3, ?4)");
    if (player) {
        statement.Bind(1, *player);
    } else {
        statement.BindNull(1);
    }
    return statement.Bind(2, event.time).Bind(3, event.kind).Bind(4, event.params).Run();
}

std::optional<std::int64_t> Store::CountEvents() {
    auto statement = m_db->Prepare("SELECT count(*) FROM events");
    // count(*) yields a row even for an empty table, so no row here means a failure.
    if (!statement.Step()) return std::nullopt;
    return statement.Int(0);
}

// A row stamped exactly `before` stays. ClaimToken takes a forgotten token for a new one, so
// `before` must lie further back than any retry that may still arrive.
bool Store::Prune(std::int64_t before) {
    return m_db->Prepare("DELETE FROM writes WHERE applied < ?1").Bind(1, before).Run() &&
           m_db->Prepare("DELETE FROM offers WHERE offered < ?1").Bind(1, before).Run();
}

}  // namespace server

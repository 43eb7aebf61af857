/*
 * Wraps a SQLite connection, its prepared statements and its transactions so that SQLite errors
 * travel as return values and flags. Open yields a Database that owns its handle; a Statement made
 * on that handle is Reset, bound, then stepped, and an error on the way stays in its flag. A
 * Transaction undoes its work unless Commit succeeds.
 */
#include "server/database.h"

namespace server {
namespace {

// A writer waits this long for another connection to the same file (a second server, a backup).
constexpr int BUSY_TIMEOUT_MS = 2000;

}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : m_db(db) {
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &m_statement,
                           nullptr) != SQLITE_OK) {
        // The statement stays null, so each later Bind or Step fails without calling SQLite.
        m_failed = true;
    }
}

Statement::~Statement() { sqlite3_finalize(m_statement); }

Statement& Statement::Reset() {
    if (m_statement) {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
        // Only a prepared statement gets its flag cleared; one that failed to prepare stays failed
        // through a Reset.
        m_failed = false;
    }
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (!m_statement || sqlite3_bind_int64(m_statement, index, value) != SQLITE_OK) m_failed = true;
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the text may go away right after the
    // call.
    if (!m_statement ||
        sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK) {
        m_failed = true;
    }
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (!m_statement || sqlite3_bind_null(m_statement, index) != SQLITE_OK) m_failed = true;
    return *this;
}

bool Statement::Step() {
    // A failed Bind stops the statement here, so it never runs with a value left out. False means
    // the end or an error; failed() tells which.
    if (!m_statement || m_failed) return false;
    const int status = sqlite3_step(m_statement);
    if (status == SQLITE_ROW) return true;
    if (status != SQLITE_DONE) m_failed = true;
    return false;
}

bool Statement::Run() {
    while (Step()) {
    }
    return !m_failed;
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(m_statement, column); }

std::string Statement::Text(int column) const {
    // The text is fetched before its byte count, because fetching may convert the value and change
    // its size. NULL reads as an empty string; IsNull tells the two apart.
    const auto* text = sqlite3_column_text(m_statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                : std::string{};
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(m_statement, column) == SQLITE_NULL; }

std::unique_ptr<Database> Database::Open(const std::filesystem::path& path, std::string& error) {
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &handle, flags, nullptr) != SQLITE_OK) {
        // SQLite may hand out a handle even when opening fails; it carries the message and must
        // still be closed.
        error = handle ? sqlite3_errmsg(handle) : "out of memory";
        sqlite3_close(handle);
        return nullptr;
    }
    std::unique_ptr<Database> db(new Database(handle));
    sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS);
    // NORMAL keeps every committed transaction through a crash of the process; only a power cut may lose the
    // last few, and it costs no sync on each write.
    if (!db->Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;")) {
        error = db->last_error();
        return nullptr;
    }
    return db;
}

// With close_v2 the connection lingers until its last statement is finalized, so a Statement may
// outlive this object.
Database::~Database() { sqlite3_close_v2(m_db); }

bool Database::Execute(std::string_view sql) {
    // sqlite3_exec needs a terminated string, which a view does not promise.
    const std::string text(sql);
    return sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// IMMEDIATE takes the write lock now, so the wait for another writer happens here and not at the
// first write.
Transaction::Transaction(Database& db) : m_db(db) { m_open = m_db.Execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (m_open) m_db.Execute("ROLLBACK");
}

bool Transaction::Commit() {
    if (!m_open) return false;
    // Cleared first, so the destructor does not roll back a second time. A COMMIT that fails can
    // leave the transaction open, hence the ROLLBACK below.
    m_open = false;
    if (m_db.Execute("COMMIT")) return true;
    m_db.Execute("ROLLBACK");
    return false;
}

}  // namespace server

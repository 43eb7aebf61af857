#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// One prepared statement. Values are bound by position from 1; a statement is reset before each use, so a
/// statement kept for the life of the database is reused without preparing it again.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// Resets the statement and clears its bindings, ready for a new use.
    Statement& Reset();
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view text);
    Statement& BindNull(int index);

    /// The next row: true when there is one, false at the end. Errors are remembered in `failed`.
    bool Step();
    /// Runs the statement to its end; false on an error.
    bool Run();

    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

    bool failed() const { return m_failed; }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
    bool m_failed = false;
};

/// The server's SQLite file, in WAL mode: an acknowledged write has reached the log before its reply is sent, so
/// it survives the process being killed; readers never wait for a writer.
class Database {
public:
    /// The database at `path`, created when missing; none when it cannot be opened.
    static std::unique_ptr<Database> Open(const std::filesystem::path& path, std::string& error);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    sqlite3* handle() const { return m_db; }
    /// Runs statements without values (set-up, transactions); false on an error.
    bool Execute(std::string_view sql);
    std::int64_t changes() const { return sqlite3_changes64(m_db); }
    std::string last_error() const { return sqlite3_errmsg(m_db); }

    Statement Prepare(std::string_view sql) const { return Statement(m_db, sql); }

private:
    explicit Database(sqlite3* db) : m_db(db) {}
    sqlite3* m_db;
};

/// A transaction that rolls back unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool began() const { return m_open; }
    bool Commit();

private:
    Database& m_db;
    bool m_open = false;
};

}  // namespace server

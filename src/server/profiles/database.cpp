/*
 * Wraps SQLite so that a failed open, bind or step becomes a `StorageError`. `Database` prepares a
 * statement once and keeps it; a `Query` borrows it for one run, binds values from position 1,
 * steps through the rows and reads columns from 0. When the `Query` goes, the statement is reset
 * for its next use.
 */
#include "server/profiles/database.h"

#include <sqlite3.h>

namespace vendaro::server {
namespace {

void check(int result)
{
    if (result != SQLITE_OK)
        throw StorageError(sqlite3_errstr(result));
}

} // namespace

void Query::bind(int position, std::int64_t value)
{
    check(sqlite3_bind_int64(statement_.get(), position, value));
}

void Query::bind(int position, std::string_view value)
{
    // An empty view may have no address, which SQLite would take for NULL.
    check(sqlite3_bind_text(statement_.get(), position, value.empty() ? "" : value.data(),
                            static_cast<int>(value.size()), SQLITE_TRANSIENT));
}

bool Query::next()
{
    const int result = sqlite3_step(statement_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        check(result);
    return result == SQLITE_ROW;
}

std::int64_t Query::integer(int column) const
{
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Query::text(int column) const
{
    const unsigned char* const bytes = sqlite3_column_text(statement_.get(), column);
    return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

void Query::Reset::operator()(sqlite3_stmt* statement) const
{
    sqlite3_reset(statement);
}

Database::Database(const std::string& path)
{
    sqlite3* connection = nullptr;
    const int result =
        sqlite3_open_v2(path.c_str(), &connection,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands out a connection even when opening fails, and it must be closed, so it
    // gets its owner before `check` can throw.
    connection_.reset(connection);
    check(result);
    // The empty exclusive transaction takes the lock now, so a second process fails here and not
    // at a later write.
    script("PRAGMA locking_mode = EXCLUSIVE;"
           "PRAGMA journal_mode = WAL;"
           "PRAGMA synchronous = FULL;"
           "BEGIN EXCLUSIVE; COMMIT;");
}

void Database::script(const char* sql)
{
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

sqlite3_stmt* Database::prepared(const char* sql)
{
    // The same literal gives the same statement, so a `Query` must be gone before its `sql` is run
    // again.
    auto& statement = statements_[sql];
    if (!statement) {
        sqlite3_stmt* fresh = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &fresh, nullptr));
        statement.reset(fresh);
    }
    return statement.get();
}

void Database::rollBack()
{
    // This fails only when SQLite has rolled back by itself.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Close::operator()(sqlite3* connection) const
{
    // SQLite refuses to close a connection that still has statements. `statements_` is declared
    // after `connection_` and so destroyed first.
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

} // namespace vendaro::server

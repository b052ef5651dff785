#include "saved_games/store/database.h"

#include "saved_games/store/store_error.h"

#include <sqlite3.h>

namespace vendaro {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Database::Row currentRow(sqlite3_stmt* statement)
{
    Database::Row row(static_cast<std::size_t>(sqlite3_column_count(statement)));
    for (int column = 0; std::string & value : row) {
        if (const unsigned char* text = sqlite3_column_text(statement, column))
            value.assign(text, text + sqlite3_column_bytes(statement, column));
        ++column;
    }
    return row;
}

} // namespace

void Database::Closer::operator()(sqlite3* connection) const
{
    sqlite3_close(connection);
}

Database::Database(const std::string& path, std::chrono::milliseconds lockWait)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    connection_.reset(connection);
    check(result);
    // Without it a statement fails at once while another thread or program holds the file.
    check(sqlite3_busy_timeout(connection, static_cast<int>(lockWait.count())));
}

std::vector<Database::Row> Database::run(const std::string& sql,
                                         std::span<const std::string> parameters)
{
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &prepared, nullptr));
    const Statement statement(prepared, sqlite3_finalize);

    for (int position = 0; const std::string& parameter : parameters)
        check(sqlite3_bind_text64(prepared, ++position, parameter.data(), parameter.size(), nullptr,
                                  SQLITE_UTF8));

    std::vector<Row> rows;
    int result = sqlite3_step(prepared);
    for (; result == SQLITE_ROW; result = sqlite3_step(prepared))
        rows.push_back(currentRow(prepared));
    check(result);
    return rows;
}

void Database::inTransaction(const std::function<void()>& work)
{
    // Immediate: of two writes that each began by reading, and so each wait for the other to let
    // go of its read, SQLite would fail one at once instead of letting it wait.
    transaction("begin immediate", work);
}

void Database::inReadTransaction(const std::function<void()>& work)
{
    transaction("begin", work);
}

void Database::transaction(const char* begin, const std::function<void()>& work)
{
    try {
        run(begin);
        work();
        run("commit");
    } catch (...) {
        // Its result is of no use: after some errors SQLite has rolled back by itself.
        sqlite3_exec(connection_.get(), "rollback", nullptr, nullptr, nullptr);
        throw;
    }
}

std::int64_t Database::lastKey() const
{
    return sqlite3_last_insert_rowid(connection_.get());
}

void Database::check(int result) const
{
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB)
        throw DamagedFileError(sqlite3_errmsg(connection_.get()));
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw StoreError(sqlite3_errmsg(connection_.get()));
}

} // namespace vendaro

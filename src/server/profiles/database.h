#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace vendaro::server {

/// The database could not be read or written. What was committed before is intact.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One run of a prepared statement.
class Query {
public:
    explicit Query(sqlite3_stmt* statement) : statement_(statement) {}

    void bind(int position, std::int64_t value);
    void bind(int position, std::string_view value);

    /// Moves to the next row; false when there is none.
    bool next();

    std::int64_t integer(int column) const;
    int number(int column) const { return static_cast<int>(integer(column)); }
    std::string text(int column) const;

private:
    struct Reset {
        void operator()(sqlite3_stmt* statement) const;
    };

    std::unique_ptr<sqlite3_stmt, Reset> statement_;
};

/// An SQLite file that this process alone has open. A commit is on the disk when it returns.
/// Every operation throws StorageError when it fails.
class Database {
public:
    explicit Database(const std::string& path);

    /// Runs statements that take no values.
    void script(const char* sql);

    /// `sql` must be a literal: it is prepared once and remembered by its address.
    template <class... Values>
    Query query(const char* sql, const Values&... values)
    {
        Query query(prepared(sql));
        int position = 0;
        (query.bind(++position, values), ...);
        return query;
    }

    template <class... Values>
    void run(const char* sql, const Values&... values)
    {
        query(sql, values...).next();
    }

    /// Keeps all that `work` does, or nothing if it throws.
    template <class Work>
    void transaction(Work work)
    {
        run("BEGIN");
        try {
            work();
            run("COMMIT");
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(const char* sql);
    void rollBack();

    std::unique_ptr<sqlite3, Close> connection_;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> statements_;
};

} // namespace vendaro::server

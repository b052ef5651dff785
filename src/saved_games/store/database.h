#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct sqlite3;

namespace vendaro {

/// A connection to an SQLite file. Every failure is thrown as a StoreError.
class Database {
public:
    /// The values of one result row as texts; a null is an empty text.
    using Row = std::vector<std::string>;

    /// Opens the file for reading and writing, and creates it if there is none.
    explicit Database(const std::string& path);

    /// Runs one statement with `parameters` bound to its question marks, and gives its rows.
    std::vector<Row> run(const std::string& sql, std::span<const std::string> parameters = {});

    /// Runs `work` so that all of its changes reach the file, or none.
    void inTransaction(const std::function<void()>& work);

    /// The key of the row that was inserted last.
    std::int64_t lastKey() const;

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void check(int result) const;

    std::unique_ptr<sqlite3, Closer> connection_;
};

} // namespace vendaro

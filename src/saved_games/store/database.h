#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct sqlite3;

namespace vendaro {

/// A connection to an SQLite file. Every failure is thrown as a StoreError. Where another
/// connection holds the file, a statement waits for it up to the connection's lock wait, and fails
/// only after that.
class Database {
public:
    /// The values of one result row as texts; a null is an empty text.
    using Row = std::vector<std::string>;

    /// Long enough for any write of a saved game, even on a slow disk.
    static constexpr std::chrono::milliseconds defaultLockWait{5000};

    /// Opens the file for reading and writing, and creates it if there is none.
    explicit Database(const std::string& path,
                      std::chrono::milliseconds lockWait = defaultLockWait);

    /// Runs one statement with `parameters` bound to its question marks, and gives its rows.
    std::vector<Row> run(const std::string& sql, std::span<const std::string> parameters = {});

    /// Runs `work` so that all of its changes reach the file, or none.
    void inTransaction(const std::function<void()>& work);

    /// Runs `work`, which only reads, on one state of the file: other connections may read
    /// meanwhile, and a write waits until it is done.
    void inReadTransaction(const std::function<void()>& work);

    /// The key of the row that was inserted last.
    std::int64_t lastKey() const;

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void check(int result) const;
    void transaction(const char* begin, const std::function<void()>& work);

    std::unique_ptr<sqlite3, Closer> connection_;
};

} // namespace vendaro

#pragma once

#include "server/scheduler.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace vendaro::server {

/// Counts the wrong room codes that each client address tries, so that nobody finds a private
/// room by trying codes one after another, however many connections they open. The same wrong
/// code sent again (checked, then joined) counts once: it brings a guesser no nearer.
class WrongGuesses {
public:
    /// `allowed` wrong codes within `window`; then none until the oldest of them is that old.
    WrongGuesses(int allowed, Duration window) : allowed_(allowed), window_(window) {}

    /// Whether `client` may try a code now.
    bool admits(const std::string& client, Time now);

    void count(const std::string& client, const std::string& code, Time now);

private:
    /// Drops the addresses whose wrong codes are all older than the window.
    void forget(Time now);

    int allowed_;
    Duration window_;
    struct Guess {
        Time at;
        std::string code;
    };
    std::unordered_map<std::string, std::deque<Guess>> recent_; ///< Oldest first.
    Time swept_{};
};

} // namespace vendaro::server
